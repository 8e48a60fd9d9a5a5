CREATE TABLE IF NOT EXISTS expedicao (
  codexpedicao serial NOT NULL,
  CONSTRAINT pkexpedicao PRIMARY KEY (codexpedicao)
);

CREATE TABLE IF NOT EXISTS itemexpedicao (
  coditemexpedicao serial NOT NULL,
  CONSTRAINT pkitemexpedicao PRIMARY KEY (coditemexpedicao)
);
