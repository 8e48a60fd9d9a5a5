CREATE TABLE IF NOT EXISTS receitaagronomica (
  codreceitaagronomica serial NOT NULL,
  CONSTRAINT pkreceitaagronomica PRIMARY KEY (codreceitaagronomica)
);
