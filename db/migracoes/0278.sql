CREATE TABLE IF NOT EXISTS tabelaprecovendedor (
  codtabelaprecovendedor serial NOT NULL,
  CONSTRAINT pktabelaprecovendedor PRIMARY KEY (codtabelaprecovendedor)
);
