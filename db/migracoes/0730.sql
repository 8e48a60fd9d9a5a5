CREATE TABLE IF NOT EXISTS acrescimoproduto (
  codacrescimoproduto serial NOT NULL,
  CONSTRAINT pkacrescimoproduto PRIMARY KEY (codacrescimoproduto)
);
