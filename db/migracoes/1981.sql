CREATE TABLE IF NOT EXISTS vinculotribmunicipal (
  codvinculotribmunicipal serial NOT NULL,
  CONSTRAINT pkvinculotribmunicipal PRIMARY KEY (codvinculotribmunicipal)
);
