CREATE TABLE IF NOT EXISTS autorizadoacomprar (
  codautorizadoacomprar serial NOT NULL,
  CONSTRAINT pkautorizadoacomprar PRIMARY KEY (codautorizadoacomprar)
);
