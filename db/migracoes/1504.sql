CREATE TABLE IF NOT EXISTS promocaopagamento (
  codpromocaopagamento serial NOT NULL,
  CONSTRAINT pkpromocaopagamento PRIMARY KEY (codpromocaopagamento)
);
