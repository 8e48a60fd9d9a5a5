CREATE TABLE IF NOT EXISTS informacoesnutricionais (
  codinformacoesnutricionais serial NOT NULL,
  CONSTRAINT pkinformacoesnutricionais PRIMARY KEY (codinformacoesnutricionais)
);
