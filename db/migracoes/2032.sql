DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('coddispositivotr', 'integer')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'dispositivos' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE dispositivos ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'dispositivos' AND constraint_name = 'fk_dispositivos_coddispositivotr') THEN
    ALTER TABLE dispositivos ADD CONSTRAINT fk_dispositivos_coddispositivotr FOREIGN KEY (coddispositivotr) REFERENCES dispositivos (coddispositivos);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'idx_dispositivos_coddispositivotr') THEN
    CREATE INDEX idx_dispositivos_coddispositivotr ON dispositivos USING btree (coddispositivotr);
  END IF;
END
$$;
