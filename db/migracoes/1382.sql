CREATE TABLE IF NOT EXISTS petcliente (
  codpetcliente serial NOT NULL,
  CONSTRAINT pkpetcliente PRIMARY KEY (codpetcliente)
);
