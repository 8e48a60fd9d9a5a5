CREATE TABLE IF NOT EXISTS precoporquantidadeproduto (
  codprecoporquantidadeproduto serial NOT NULL,
  CONSTRAINT pkprecoporquantidadeproduto PRIMARY KEY (codprecoporquantidadeproduto)
);
