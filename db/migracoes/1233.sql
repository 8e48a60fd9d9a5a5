CREATE TABLE IF NOT EXISTS catraca (
  codcatraca serial NOT NULL,
  CONSTRAINT pkcatraca PRIMARY KEY (codcatraca)
);
