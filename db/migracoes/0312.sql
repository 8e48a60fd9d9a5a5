CREATE TABLE IF NOT EXISTS xmlvenda (
  codxmlvenda serial NOT NULL,
  CONSTRAINT pkxmlvenda PRIMARY KEY (codxmlvenda)
);
