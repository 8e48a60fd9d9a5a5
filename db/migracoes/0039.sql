CREATE TABLE IF NOT EXISTS comandaautomatica (
  codcomandaautomatica serial NOT NULL,
  CONSTRAINT pkcomandaautomatica PRIMARY KEY (codcomandaautomatica)
);
