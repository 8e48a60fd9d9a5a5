CREATE TABLE IF NOT EXISTS descontovalorpedido (
  coddescontovalorpedido serial NOT NULL,
  CONSTRAINT pkdescontovalorpedido PRIMARY KEY (coddescontovalorpedido)
);

CREATE TABLE IF NOT EXISTS produtotrocadopedido (
  codprodutotrocadopedido serial NOT NULL,
  CONSTRAINT pkprodutotrocadopedido PRIMARY KEY (codprodutotrocadopedido)
);
