CREATE TABLE IF NOT EXISTS configuracaosat (
  codconfiguracaosat serial NOT NULL,
  CONSTRAINT pkconfiguracaosat PRIMARY KEY (codconfiguracaosat)
);

CREATE TABLE IF NOT EXISTS xmlsat (
  codxmlsat serial NOT NULL,
  CONSTRAINT pkxmlsat PRIMARY KEY (codxmlsat)
);

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvlogodanfe bytea;
