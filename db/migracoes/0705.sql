CREATE TABLE IF NOT EXISTS produtoentregador (
  codprodutoentregador serial NOT NULL,
  CONSTRAINT pkprodutoentregador PRIMARY KEY (codprodutoentregador)
);
