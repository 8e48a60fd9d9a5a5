DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'manifestacaocte') THEN
    CREATE TABLE manifestacaocte (
      codmanifestacaocte serial NOT NULL,
      CONSTRAINT pkmanifestacaocte PRIMARY KEY (codmanifestacaocte)
    );
  END IF;
END
$$;
