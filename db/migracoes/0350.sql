CREATE TABLE IF NOT EXISTS quebraproduto (
  codquebraproduto serial NOT NULL,
  CONSTRAINT pkquebraproduto PRIMARY KEY (codquebraproduto)
);
