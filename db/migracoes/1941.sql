CREATE TABLE IF NOT EXISTS produtogrupoadicionais (
  codprodutogrupoadicionais serial NOT NULL,
  CONSTRAINT pkprodutogrupoadicionais PRIMARY KEY (codprodutogrupoadicionais)
);
