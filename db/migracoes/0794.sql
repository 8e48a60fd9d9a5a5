CREATE TABLE IF NOT EXISTS gradefaccao (
  codgradefaccao serial NOT NULL,
  CONSTRAINT pkgradefaccao PRIMARY KEY (codgradefaccao)
);

CREATE TABLE IF NOT EXISTS pedidofaccao (
  codpedidofaccao serial NOT NULL,
  CONSTRAINT pkpedidofaccao PRIMARY KEY (codpedidofaccao)
);

CREATE TABLE IF NOT EXISTS produtopedidofaccao (
  codprodutopedidofaccao serial NOT NULL,
  CONSTRAINT pkprodutopedidofaccao PRIMARY KEY (codprodutopedidofaccao)
);
