CREATE TABLE IF NOT EXISTS parcelastef (
  codparcelastef serial NOT NULL,
  CONSTRAINT pkparcelastef PRIMARY KEY (codparcelastef)
);

CREATE TABLE IF NOT EXISTS respostatef (
  codrespostatef serial NOT NULL,
  CONSTRAINT pkrespostatef PRIMARY KEY (codrespostatef)
);
