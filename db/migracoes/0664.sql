CREATE TABLE IF NOT EXISTS creditodevolucaopedido (
  codcreditodevolucaopedido serial NOT NULL,
  CONSTRAINT pkcreditodevolucaopedido PRIMARY KEY (codcreditodevolucaopedido)
);
