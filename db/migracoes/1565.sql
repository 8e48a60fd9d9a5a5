CREATE OR REPLACE FUNCTION atualizar_timestamp()
  RETURNS trigger AS
$BODY$
BEGIN
  NEW.updated_at = date_trunc('second', now());
  RETURN NEW;
END;
$BODY$
  LANGUAGE plpgsql;

ALTER TABLE produto ADD COLUMN IF NOT EXISTS created_at timestamp without time zone DEFAULT date_trunc('second', now());

ALTER TABLE produto ADD COLUMN IF NOT EXISTS updated_at timestamp without time zone DEFAULT date_trunc('second', now());

DROP TRIGGER IF EXISTS tg_atualizar_timestamp_produto ON produto;

CREATE TRIGGER tg_atualizar_timestamp_produto BEFORE UPDATE ON produto FOR EACH ROW EXECUTE PROCEDURE atualizar_timestamp();
