DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'beneficiolc224') THEN
    CREATE TABLE beneficiolc224 (
      codbeneficiolc224 serial NOT NULL,
      CONSTRAINT pkbeneficiolc224 PRIMARY KEY (codbeneficiolc224)
    );
  END IF;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('codbeneficiolc224', 'integer')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'produto' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE produto ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;
