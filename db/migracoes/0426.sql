CREATE TABLE IF NOT EXISTS pagamentoprodutor (
  codpagamentoprodutor serial NOT NULL,
  CONSTRAINT pkpagamentoprodutor PRIMARY KEY (codpagamentoprodutor)
);
