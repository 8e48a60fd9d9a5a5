CREATE TABLE IF NOT EXISTS fcpproduto (
  codfcpproduto serial NOT NULL,
  CONSTRAINT pkfcpproduto PRIMARY KEY (codfcpproduto)
);
