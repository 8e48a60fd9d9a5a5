CREATE TABLE IF NOT EXISTS gruporenegociacao (
  codgruporenegociacao serial NOT NULL,
  CONSTRAINT pkgruporenegociacao PRIMARY KEY (codgruporenegociacao)
);

CREATE TABLE IF NOT EXISTS parcelarenegociacao (
  codparcelarenegociacao serial NOT NULL,
  CONSTRAINT pkparcelarenegociacao PRIMARY KEY (codparcelarenegociacao)
);

CREATE TABLE IF NOT EXISTS renegociacao (
  codrenegociacao serial NOT NULL,
  CONSTRAINT pkrenegociacao PRIMARY KEY (codrenegociacao)
);
