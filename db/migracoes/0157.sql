CREATE TABLE IF NOT EXISTS produtoxml (
  codprodutoxml serial NOT NULL,
  CONSTRAINT pkprodutoxml PRIMARY KEY (codprodutoxml)
);
