CREATE TABLE IF NOT EXISTS produtosselecionadosetiqueta (
  codprodutosselecionadosetiqueta serial NOT NULL,
  CONSTRAINT pkprodutosselecionadosetiqueta PRIMARY KEY (codprodutosselecionadosetiqueta)
);
