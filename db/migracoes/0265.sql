CREATE TABLE IF NOT EXISTS devolucaodefeito (
  coddevolucaodefeito serial NOT NULL,
  CONSTRAINT pkdevolucaodefeito PRIMARY KEY (coddevolucaodefeito)
);

CREATE TABLE IF NOT EXISTS devolucaoprodutodefeito (
  coddevolucaoprodutodefeito serial NOT NULL,
  CONSTRAINT pkdevolucaoprodutodefeito PRIMARY KEY (coddevolucaoprodutodefeito)
);
