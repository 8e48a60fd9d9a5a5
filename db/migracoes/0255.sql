CREATE TABLE IF NOT EXISTS receitastporuf (
  codreceitastporuf serial NOT NULL,
  CONSTRAINT pkreceitastporuf PRIMARY KEY (codreceitastporuf)
);
