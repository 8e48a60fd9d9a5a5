CREATE TABLE IF NOT EXISTS realtoriovendacomissao (
  codrealtoriovendacomissao serial NOT NULL,
  CONSTRAINT pkrealtoriovendacomissao PRIMARY KEY (codrealtoriovendacomissao)
);
