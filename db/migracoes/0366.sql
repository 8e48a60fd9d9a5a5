CREATE TABLE IF NOT EXISTS hist (
  codhist serial NOT NULL,
  CONSTRAINT pkhist PRIMARY KEY (codhist)
);
