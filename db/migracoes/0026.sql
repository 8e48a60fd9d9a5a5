CREATE TABLE IF NOT EXISTS aliquotacomissao (
  codaliquotacomissao serial NOT NULL,
  CONSTRAINT pkaliquotacomissao PRIMARY KEY (codaliquotacomissao)
);
