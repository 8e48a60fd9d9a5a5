CREATE TABLE IF NOT EXISTS informacoescelular (
  codinformacoescelular serial NOT NULL,
  CONSTRAINT pkinformacoescelular PRIMARY KEY (codinformacoescelular)
);
