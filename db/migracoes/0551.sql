CREATE TABLE IF NOT EXISTS imprimiretiquetamobile (
  codimprimiretiquetamobile serial NOT NULL,
  CONSTRAINT pkimprimiretiquetamobile PRIMARY KEY (codimprimiretiquetamobile)
);
