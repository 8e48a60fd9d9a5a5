CREATE TABLE IF NOT EXISTS roteirofabricao (
  codroteirofabricao serial NOT NULL,
  CONSTRAINT pkroteirofabricao PRIMARY KEY (codroteirofabricao)
);

CREATE TABLE IF NOT EXISTS roteiroinspecao (
  codroteiroinspecao serial NOT NULL,
  CONSTRAINT pkroteiroinspecao PRIMARY KEY (codroteiroinspecao)
);
