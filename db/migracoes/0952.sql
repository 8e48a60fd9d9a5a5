CREATE TABLE IF NOT EXISTS alteracaodeprecocompra (
  codalteracaodeprecocompra serial NOT NULL,
  CONSTRAINT pkalteracaodeprecocompra PRIMARY KEY (codalteracaodeprecocompra)
);
