CREATE TABLE IF NOT EXISTS notascompraagrupadas (
  codnotascompraagrupadas serial NOT NULL,
  CONSTRAINT pknotascompraagrupadas PRIMARY KEY (codnotascompraagrupadas)
);
