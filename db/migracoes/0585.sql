CREATE TABLE IF NOT EXISTS extratovenda (
  codextratovenda serial NOT NULL,
  CONSTRAINT pkextratovenda PRIMARY KEY (codextratovenda)
);
