CREATE TABLE IF NOT EXISTS correcaotributacao (
  codcorrecaotributacao serial NOT NULL,
  CONSTRAINT pkcorrecaotributacao PRIMARY KEY (codcorrecaotributacao)
);
