CREATE TABLE IF NOT EXISTS itensdevolvidospedido (
  coditensdevolvidospedido serial NOT NULL,
  CONSTRAINT pkitensdevolvidospedido PRIMARY KEY (coditensdevolvidospedido)
);
