CREATE TABLE IF NOT EXISTS retornoprodutopedido (
  codretornoprodutopedido serial NOT NULL,
  CONSTRAINT pkretornoprodutopedido PRIMARY KEY (codretornoprodutopedido)
);
