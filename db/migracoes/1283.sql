CREATE TABLE IF NOT EXISTS basetinta (
  codbasetinta serial NOT NULL,
  CONSTRAINT pkbasetinta PRIMARY KEY (codbasetinta)
);

CREATE TABLE IF NOT EXISTS tinta (
  codtinta serial NOT NULL,
  CONSTRAINT pktinta PRIMARY KEY (codtinta)
);
