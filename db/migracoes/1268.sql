CREATE TABLE IF NOT EXISTS config_scanntech (
  codconfig_scanntech serial NOT NULL,
  CONSTRAINT pkconfig_scanntech PRIMARY KEY (codconfig_scanntech)
);

CREATE TABLE IF NOT EXISTS logst (
  codlogst serial NOT NULL,
  CONSTRAINT pklogst PRIMARY KEY (codlogst)
);

CREATE TABLE IF NOT EXISTS promocaoscanntech (
  codpromocaoscanntech serial NOT NULL,
  CONSTRAINT pkpromocaoscanntech PRIMARY KEY (codpromocaoscanntech)
);
