CREATE TABLE IF NOT EXISTS app_update (
  codapp_update serial NOT NULL,
  codigo        integer,
  tabela        varchar(100),
  created_at    timestamp without time zone DEFAULT date_trunc('second', now()),
  CONSTRAINT pkapp_update PRIMARY KEY (codapp_update)
);

CREATE OR REPLACE FUNCTION app_produto()
  RETURNS trigger AS
$BODY$
BEGIN
  IF NEW.quantidade IS DISTINCT FROM OLD.quantidade THEN
    INSERT INTO app_update (codigo, tabela) VALUES (NEW.codproduto, 'produto');
  END IF;
  RETURN NEW;
END;
$BODY$
  LANGUAGE plpgsql;

DROP TRIGGER IF EXISTS tg_app_produto ON produto;

CREATE TRIGGER tg_app_produto AFTER UPDATE ON produto FOR EACH ROW EXECUTE PROCEDURE app_produto();

CREATE INDEX IF NOT EXISTS idx_app_update_tabela ON app_update USING btree (tabela, codigo);
