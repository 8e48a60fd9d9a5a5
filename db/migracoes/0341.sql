CREATE TABLE IF NOT EXISTS fechamentoacumulativo (
  codfechamentoacumulativo serial NOT NULL,
  CONSTRAINT pkfechamentoacumulativo PRIMARY KEY (codfechamentoacumulativo)
);
