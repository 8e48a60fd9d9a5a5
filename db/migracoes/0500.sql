CREATE TABLE IF NOT EXISTS biometriacliente (
  codbiometriacliente serial NOT NULL,
  CONSTRAINT pkbiometriacliente PRIMARY KEY (codbiometriacliente)
);
