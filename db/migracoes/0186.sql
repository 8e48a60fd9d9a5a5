CREATE TABLE IF NOT EXISTS controleveiculotransporte (
  codcontroleveiculotransporte serial NOT NULL,
  CONSTRAINT pkcontroleveiculotransporte PRIMARY KEY (codcontroleveiculotransporte)
);

CREATE TABLE IF NOT EXISTS veiculotransporte (
  codveiculotransporte serial NOT NULL,
  CONSTRAINT pkveiculotransporte PRIMARY KEY (codveiculotransporte)
);
