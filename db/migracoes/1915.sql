CREATE TABLE IF NOT EXISTS tipooperacao (
  id serial NOT NULL,
  CONSTRAINT pktipooperacao PRIMARY KEY (id)
);

CREATE TABLE IF NOT EXISTS tipooperacao_produto (
  codtipooperacao_produto serial NOT NULL,
  CONSTRAINT pktipooperacao_produto PRIMARY KEY (codtipooperacao_produto)
);
