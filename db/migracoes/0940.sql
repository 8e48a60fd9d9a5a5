CREATE TABLE IF NOT EXISTS produtocomprassemcadastro (
  codprodutocomprassemcadastro serial NOT NULL,
  CONSTRAINT pkprodutocomprassemcadastro PRIMARY KEY (codprodutocomprassemcadastro)
);
