CREATE TABLE IF NOT EXISTS referenciaentrada (
  codreferenciaentrada serial NOT NULL,
  CONSTRAINT pkreferenciaentrada PRIMARY KEY (codreferenciaentrada)
);
