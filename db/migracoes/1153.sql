CREATE TABLE IF NOT EXISTS duplicataxml (
  codduplicataxml serial NOT NULL,
  CONSTRAINT pkduplicataxml PRIMARY KEY (codduplicataxml)
);
