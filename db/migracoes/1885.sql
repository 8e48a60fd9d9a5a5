CREATE TABLE IF NOT EXISTS mdfe_comp (
  codmdfe_comp serial NOT NULL,
  CONSTRAINT pkmdfe_comp PRIMARY KEY (codmdfe_comp)
);

CREATE TABLE IF NOT EXISTS mdfe_infpag (
  codmdfe_infpag serial NOT NULL,
  CONSTRAINT pkmdfe_infpag PRIMARY KEY (codmdfe_infpag)
);

CREATE TABLE IF NOT EXISTS mdfe_infprazo (
  codmdfe_infprazo serial NOT NULL,
  CONSTRAINT pkmdfe_infprazo PRIMARY KEY (codmdfe_infprazo)
);
