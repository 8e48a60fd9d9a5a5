CREATE TABLE IF NOT EXISTS promocaocliente (
  codpromocaocliente serial NOT NULL,
  CONSTRAINT pkpromocaocliente PRIMARY KEY (codpromocaocliente)
);
