CREATE TABLE IF NOT EXISTS tabelaprecounidademedida (
  codtabelaprecounidademedida serial NOT NULL,
  CONSTRAINT pktabelaprecounidademedida PRIMARY KEY (codtabelaprecounidademedida)
);
