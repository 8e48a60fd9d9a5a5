CREATE TABLE IF NOT EXISTS restocrboleto (
  codrestocrboleto serial NOT NULL,
  CONSTRAINT pkrestocrboleto PRIMARY KEY (codrestocrboleto)
);

CREATE TABLE IF NOT EXISTS vinculocrboleto (
  codvinculocrboleto serial NOT NULL,
  CONSTRAINT pkvinculocrboleto PRIMARY KEY (codvinculocrboleto)
);
