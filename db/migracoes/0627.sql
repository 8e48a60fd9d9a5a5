CREATE TABLE IF NOT EXISTS repidentificacao (
  codrepidentificacao serial NOT NULL,
  CONSTRAINT pkrepidentificacao PRIMARY KEY (codrepidentificacao)
);
