CREATE TABLE IF NOT EXISTS caixas (
  codcaixas serial NOT NULL,
  CONSTRAINT pkcaixas PRIMARY KEY (codcaixas)
);
