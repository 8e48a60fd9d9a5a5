CREATE TABLE IF NOT EXISTS previsaodivida (
  codprevisaodivida serial NOT NULL,
  CONSTRAINT pkprevisaodivida PRIMARY KEY (codprevisaodivida)
);
