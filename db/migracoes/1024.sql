CREATE TABLE IF NOT EXISTS grupodedescontoporquantidade (
  codgrupodedescontoporquantidade serial NOT NULL,
  CONSTRAINT pkgrupodedescontoporquantidade PRIMARY KEY (codgrupodedescontoporquantidade)
);

CREATE TABLE IF NOT EXISTS produtosdescontoporquantidade (
  codprodutosdescontoporquantidade serial NOT NULL,
  CONSTRAINT pkprodutosdescontoporquantidade PRIMARY KEY (codprodutosdescontoporquantidade)
);
