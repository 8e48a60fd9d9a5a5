CREATE TABLE IF NOT EXISTS produtoatualizacaonuvem (
  codprodutoatualizacaonuvem serial NOT NULL,
  CONSTRAINT pkprodutoatualizacaonuvem PRIMARY KEY (codprodutoatualizacaonuvem)
);
