CREATE TABLE IF NOT EXISTS repsaldodehoras (
  codrepsaldodehoras serial NOT NULL,
  CONSTRAINT pkrepsaldodehoras PRIMARY KEY (codrepsaldodehoras)
);
