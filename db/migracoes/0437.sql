CREATE TABLE IF NOT EXISTS repextraacumulado (
  codrepextraacumulado serial NOT NULL,
  CONSTRAINT pkrepextraacumulado PRIMARY KEY (codrepextraacumulado)
);
