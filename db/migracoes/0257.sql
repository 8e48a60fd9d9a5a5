CREATE TABLE IF NOT EXISTS pgtocontasareceber (
  codpgtocontasareceber serial NOT NULL,
  CONSTRAINT pkpgtocontasareceber PRIMARY KEY (codpgtocontasareceber)
);
