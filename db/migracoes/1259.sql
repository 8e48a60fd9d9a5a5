CREATE TABLE IF NOT EXISTS quarto (
  codquarto serial NOT NULL,
  CONSTRAINT pkquarto PRIMARY KEY (codquarto)
);
