CREATE TABLE IF NOT EXISTS produtomanualcotacao (
  codprodutomanualcotacao serial NOT NULL,
  CONSTRAINT pkprodutomanualcotacao PRIMARY KEY (codprodutomanualcotacao)
);
