DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'categoriaecommerce') THEN
    CREATE TABLE categoriaecommerce (
      codcategoriaecommerce serial NOT NULL,
      CONSTRAINT pkcategoriaecommerce PRIMARY KEY (codcategoriaecommerce)
    );
  END IF;
END
$$;
