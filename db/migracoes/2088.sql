DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('evento_local'         , 'varchar(80) NOT NULL DEFAULT '''''),
      ('evento_horario'       , 'varchar(20) NOT NULL DEFAULT '''''),
      ('evento_setor'         , 'varchar(60) NOT NULL DEFAULT '''''),
      ('evento_codigo_prefixo', 'varchar(8) NOT NULL DEFAULT '''''),
      ('evento_data'          , 'date')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'produto' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE produto ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;
