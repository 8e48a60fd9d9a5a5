CREATE TABLE IF NOT EXISTS debitocreditovendedor (
  coddebitocreditovendedor serial NOT NULL,
  CONSTRAINT pkdebitocreditovendedor PRIMARY KEY (coddebitocreditovendedor)
);
