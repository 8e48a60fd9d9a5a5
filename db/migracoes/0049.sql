CREATE TABLE IF NOT EXISTS calcularprecoproduto (
  codcalcularprecoproduto serial NOT NULL,
  CONSTRAINT pkcalcularprecoproduto PRIMARY KEY (codcalcularprecoproduto)
);
