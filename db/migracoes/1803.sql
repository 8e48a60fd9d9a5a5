CREATE TABLE IF NOT EXISTS cashback_acumulado (
  codcashback_acumulado serial NOT NULL,
  CONSTRAINT pkcashback_acumulado PRIMARY KEY (codcashback_acumulado)
);

CREATE TABLE IF NOT EXISTS cashback_utilizado (
  codcashback_utilizado serial NOT NULL,
  CONSTRAINT pkcashback_utilizado PRIMARY KEY (codcashback_utilizado)
);

CREATE TABLE IF NOT EXISTS cashback_utilizado_detalhe (
  codcashback_utilizado_detalhe serial NOT NULL,
  CONSTRAINT pkcashback_utilizado_detalhe PRIMARY KEY (codcashback_utilizado_detalhe)
);
