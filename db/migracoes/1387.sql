CREATE TABLE IF NOT EXISTS offline_config_scanntech (
  codoffline_config_scanntech serial NOT NULL,
  CONSTRAINT pkoffline_config_scanntech PRIMARY KEY (codoffline_config_scanntech)
);

CREATE TABLE IF NOT EXISTS offline_promocaoscanntech (
  codoffline_promocaoscanntech serial NOT NULL,
  CONSTRAINT pkoffline_promocaoscanntech PRIMARY KEY (codoffline_promocaoscanntech)
);
