CREATE TABLE IF NOT EXISTS listaprodutosproducaorestaurante (
  codlistaprodutosproducaorestaurante serial NOT NULL,
  CONSTRAINT pklistaprodutosproducaorestaurante PRIMARY KEY (codlistaprodutosproducaorestaurante)
);
