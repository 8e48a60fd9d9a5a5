CREATE TABLE IF NOT EXISTS faixainutilizacao (
  codfaixainutilizacao serial NOT NULL,
  CONSTRAINT pkfaixainutilizacao PRIMARY KEY (codfaixainutilizacao)
);
