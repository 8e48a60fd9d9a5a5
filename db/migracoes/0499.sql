CREATE TABLE IF NOT EXISTS repconfiguracao (
  codrepconfiguracao serial NOT NULL,
  CONSTRAINT pkrepconfiguracao PRIMARY KEY (codrepconfiguracao)
);
