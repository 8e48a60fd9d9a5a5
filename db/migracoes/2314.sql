DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'imagem') THEN
    CREATE TABLE imagem (
      codimagem serial NOT NULL,
      CONSTRAINT pkimagem PRIMARY KEY (codimagem)
    );
  END IF;
END
$$;
