CREATE TABLE IF NOT EXISTS logquorvane (
  codlogquorvane serial NOT NULL,
  CONSTRAINT pklogquorvane PRIMARY KEY (codlogquorvane)
);
