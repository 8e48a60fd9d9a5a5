CREATE TABLE IF NOT EXISTS alertasonoro (
  codalertasonoro serial NOT NULL,
  CONSTRAINT pkalertasonoro PRIMARY KEY (codalertasonoro)
);
