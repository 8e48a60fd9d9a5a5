CREATE TABLE IF NOT EXISTS produtocompagamentoetiqueta (
  codprodutocompagamentoetiqueta serial NOT NULL,
  CONSTRAINT pkprodutocompagamentoetiqueta PRIMARY KEY (codprodutocompagamentoetiqueta)
);
