DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('tefsmartpos', 'boolean NOT NULL DEFAULT false')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'configuracao2' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE configuracao2 ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;
