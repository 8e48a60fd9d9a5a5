CREATE TABLE IF NOT EXISTS averbacaoseguro (
  codaverbacaoseguro serial NOT NULL,
  CONSTRAINT pkaverbacaoseguro PRIMARY KEY (codaverbacaoseguro)
);

CREATE TABLE IF NOT EXISTS contratante (
  codcontratante serial NOT NULL,
  CONSTRAINT pkcontratante PRIMARY KEY (codcontratante)
);

CREATE TABLE IF NOT EXISTS ctemdfe (
  codctemdfe serial NOT NULL,
  CONSTRAINT pkctemdfe PRIMARY KEY (codctemdfe)
);

CREATE TABLE IF NOT EXISTS mdfecontratante (
  codmdfecontratante serial NOT NULL,
  CONSTRAINT pkmdfecontratante PRIMARY KEY (codmdfecontratante)
);

CREATE TABLE IF NOT EXISTS seguradora (
  codseguradora serial NOT NULL,
  CONSTRAINT pkseguradora PRIMARY KEY (codseguradora)
);

CREATE TABLE IF NOT EXISTS seguromdfe (
  codseguromdfe serial NOT NULL,
  CONSTRAINT pkseguromdfe PRIMARY KEY (codseguromdfe)
);
