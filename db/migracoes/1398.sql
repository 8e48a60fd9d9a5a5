CREATE TABLE IF NOT EXISTS formapagamentocliente (
  codformapagamentocliente serial NOT NULL,
  CONSTRAINT pkformapagamentocliente PRIMARY KEY (codformapagamentocliente)
);
