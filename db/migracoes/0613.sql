CREATE TABLE IF NOT EXISTS produtorodizio (
  codprodutorodizio serial NOT NULL,
  CONSTRAINT pkprodutorodizio PRIMARY KEY (codprodutorodizio)
);
