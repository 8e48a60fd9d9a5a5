CREATE TABLE IF NOT EXISTS custopersonalizado (
  codcustopersonalizado serial NOT NULL,
  CONSTRAINT pkcustopersonalizado PRIMARY KEY (codcustopersonalizado)
);

CREATE TABLE IF NOT EXISTS estilocliente (
  codestilocliente serial NOT NULL,
  CONSTRAINT pkestilocliente PRIMARY KEY (codestilocliente)
);

CREATE TABLE IF NOT EXISTS tipocliente (
  codtipocliente serial NOT NULL,
  CONSTRAINT pktipocliente PRIMARY KEY (codtipocliente)
);

ALTER TABLE configuracaoformulariolistas ADD COLUMN IF NOT EXISTS negrito boolean DEFAULT false;
