CREATE TABLE IF NOT EXISTS config (
  codconfig     serial NOT NULL,
  chave         varchar(255),
  nome          varchar(255),
  identificador varchar(255) DEFAULT '',
  conteudo      text,
  created_at    timestamp without time zone DEFAULT date_trunc('second', now()),
  updated_at    timestamp without time zone DEFAULT date_trunc('second', now()),
  CONSTRAINT pkconfig PRIMARY KEY (codconfig)
);

DROP TRIGGER IF EXISTS tg_atualizar_timestamp_config ON config;

CREATE TRIGGER tg_atualizar_timestamp_config BEFORE UPDATE ON config FOR EACH ROW EXECUTE PROCEDURE atualizar_timestamp();

CREATE INDEX IF NOT EXISTS idx_config_chave ON config USING btree (chave, nome, identificador);
