DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('marcador'           , 'boolean DEFAULT false'),
      ('marcadoretiqueta'   , 'boolean DEFAULT false'),
      ('marcadortabelapreco', 'boolean DEFAULT false'),
      ('imagemmigrada'      , 'boolean DEFAULT false')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'produto' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE produto ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

CREATE OR REPLACE FUNCTION atualizar_timestamp_produto()
  RETURNS trigger AS
$BODY$
BEGIN
  IF (to_jsonb(NEW) - '{marcador,marcadoretiqueta,marcadortabelapreco,imagemmigrada,updated_at}'::text[]) IS DISTINCT FROM (to_jsonb(OLD) - '{marcador,marcadoretiqueta,marcadortabelapreco,imagemmigrada,updated_at}'::text[]) THEN
    NEW.updated_at = date_trunc('second', now());
  END IF;
  RETURN NEW;
END;
$BODY$
  LANGUAGE plpgsql;

DROP TRIGGER IF EXISTS tg_atualizar_timestamp_produto ON produto;

CREATE TRIGGER tg_atualizar_timestamp_produto BEFORE UPDATE ON produto FOR EACH ROW EXECUTE PROCEDURE atualizar_timestamp_produto();
