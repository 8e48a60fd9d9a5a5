CREATE TABLE IF NOT EXISTS origcomb (
  codorigcomb serial NOT NULL,
  CONSTRAINT pkorigcomb PRIMARY KEY (codorigcomb)
);
