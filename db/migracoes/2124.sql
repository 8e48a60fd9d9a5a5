CREATE OR REPLACE FUNCTION atualizar_timestamp_produto()
  RETURNS trigger AS
$BODY$
BEGIN
  IF (to_jsonb(NEW) - '{marcador,marcadoretiqueta,marcadortabelapreco,imagemmigrada,updated_at}'::text[]) IS DISTINCT FROM (to_jsonb(OLD) - '{marcador,marcadoretiqueta,marcadortabelapreco,imagemmigrada,updated_at}'::text[]) THEN
    NEW.updated_at = date_trunc('second', now());
  ELSE
    NEW.updated_at = OLD.updated_at;
  END IF;
  RETURN NEW;
END;
$BODY$
  LANGUAGE plpgsql;

DROP TRIGGER IF EXISTS tg_atualizar_timestamp_produto ON produto;

CREATE TRIGGER tg_atualizar_timestamp_produto BEFORE UPDATE ON produto FOR EACH ROW EXECUTE PROCEDURE atualizar_timestamp_produto();
