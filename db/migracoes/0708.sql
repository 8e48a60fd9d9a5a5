CREATE TABLE IF NOT EXISTS repdiafalta (
  codrepdiafalta serial NOT NULL,
  CONSTRAINT pkrepdiafalta PRIMARY KEY (codrepdiafalta)
);
