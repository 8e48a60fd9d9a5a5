CREATE TABLE IF NOT EXISTS boletomensal (
  codboletomensal serial NOT NULL,
  CONSTRAINT pkboletomensal PRIMARY KEY (codboletomensal)
);
