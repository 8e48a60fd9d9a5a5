CREATE TABLE IF NOT EXISTS receitaproducaomaquina (
  codreceitaproducaomaquina serial NOT NULL,
  CONSTRAINT pkreceitaproducaomaquina PRIMARY KEY (codreceitaproducaomaquina)
);
