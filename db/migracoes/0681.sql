CREATE TABLE IF NOT EXISTS infodocanterior (
  codinfodocanterior serial NOT NULL,
  CONSTRAINT pkinfodocanterior PRIMARY KEY (codinfodocanterior)
);
