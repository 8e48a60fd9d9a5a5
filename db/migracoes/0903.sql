CREATE TABLE IF NOT EXISTS estamparia (
  codestamparia serial NOT NULL,
  CONSTRAINT pkestamparia PRIMARY KEY (codestamparia)
);

CREATE TABLE IF NOT EXISTS pedidoestamparia (
  codpedidoestamparia serial NOT NULL,
  CONSTRAINT pkpedidoestamparia PRIMARY KEY (codpedidoestamparia)
);

CREATE TABLE IF NOT EXISTS produtopedidoestamparia (
  codprodutopedidoestamparia serial NOT NULL,
  CONSTRAINT pkprodutopedidoestamparia PRIMARY KEY (codprodutopedidoestamparia)
);
