CREATE TABLE IF NOT EXISTS relimpressaoetiqueta (
  codrelimpressaoetiqueta serial NOT NULL,
  CONSTRAINT pkrelimpressaoetiqueta PRIMARY KEY (codrelimpressaoetiqueta)
);
