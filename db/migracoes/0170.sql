CREATE TABLE IF NOT EXISTS depreciacaoprodutos (
  coddepreciacaoprodutos serial NOT NULL,
  CONSTRAINT pkdepreciacaoprodutos PRIMARY KEY (coddepreciacaoprodutos)
);
