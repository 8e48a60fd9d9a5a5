CREATE TABLE IF NOT EXISTS pagamentoprodutopedido (
  codpagamentoprodutopedido serial NOT NULL,
  CONSTRAINT pkpagamentoprodutopedido PRIMARY KEY (codpagamentoprodutopedido)
);
