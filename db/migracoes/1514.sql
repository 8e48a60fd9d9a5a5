CREATE TABLE IF NOT EXISTS apuracaoregimeespecial (
  codapuracaoregimeespecial serial NOT NULL,
  CONSTRAINT pkapuracaoregimeespecial PRIMARY KEY (codapuracaoregimeespecial)
);

CREATE TABLE IF NOT EXISTS regimeespecial (
  codregimeespecial serial NOT NULL,
  CONSTRAINT pkregimeespecial PRIMARY KEY (codregimeespecial)
);
