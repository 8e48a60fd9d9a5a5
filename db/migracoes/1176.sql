CREATE TABLE IF NOT EXISTS previnculo (
  codprevinculo serial NOT NULL,
  CONSTRAINT pkprevinculo PRIMARY KEY (codprevinculo)
);
