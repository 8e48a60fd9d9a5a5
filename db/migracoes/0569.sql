CREATE TABLE IF NOT EXISTS producaodevolucao (
  codproducaodevolucao serial NOT NULL,
  CONSTRAINT pkproducaodevolucao PRIMARY KEY (codproducaodevolucao)
);
