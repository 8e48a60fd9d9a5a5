CREATE TABLE IF NOT EXISTS codigobarraporpeso (
  codcodigobarraporpeso serial NOT NULL,
  CONSTRAINT pkcodigobarraporpeso PRIMARY KEY (codcodigobarraporpeso)
);

CREATE TABLE IF NOT EXISTS estoquetemporarioproduto (
  codestoquetemporarioproduto serial NOT NULL,
  CONSTRAINT pkestoquetemporarioproduto PRIMARY KEY (codestoquetemporarioproduto)
);
