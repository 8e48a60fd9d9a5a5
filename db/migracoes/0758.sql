CREATE TABLE IF NOT EXISTS historicomovimentacaoprodutorestaurante (
  codhistoricomovimentacaoprodutorestaurante serial NOT NULL,
  CONSTRAINT pkhistoricomovimentacaoprodutorestaurante PRIMARY KEY (codhistoricomovimentacaoprodutorestaurante)
);
