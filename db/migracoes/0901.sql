CREATE TABLE IF NOT EXISTS entregador (
  codentregador serial NOT NULL,
  CONSTRAINT pkentregador PRIMARY KEY (codentregador)
);
