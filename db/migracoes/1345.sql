CREATE TABLE IF NOT EXISTS leadscliente (
  codleadscliente serial NOT NULL,
  CONSTRAINT pkleadscliente PRIMARY KEY (codleadscliente)
);

CREATE TABLE IF NOT EXISTS leadstextos (
  codleadstextos serial NOT NULL,
  CONSTRAINT pkleadstextos PRIMARY KEY (codleadstextos)
);

CREATE TABLE IF NOT EXISTS statuslead (
  codstatuslead serial NOT NULL,
  CONSTRAINT pkstatuslead PRIMARY KEY (codstatuslead)
);
