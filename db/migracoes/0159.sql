CREATE TABLE IF NOT EXISTS tamanhoprodutocliente (
  codtamanhoprodutocliente serial NOT NULL,
  CONSTRAINT pktamanhoprodutocliente PRIMARY KEY (codtamanhoprodutocliente)
);
