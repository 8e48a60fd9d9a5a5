CREATE TABLE IF NOT EXISTS produtopadraocomanda (
  codprodutopadraocomanda serial NOT NULL,
  CONSTRAINT pkprodutopadraocomanda PRIMARY KEY (codprodutopadraocomanda)
);
