CREATE TABLE IF NOT EXISTS transfmesaimpressao (
  codtransfmesaimpressao serial NOT NULL,
  CONSTRAINT pktransfmesaimpressao PRIMARY KEY (codtransfmesaimpressao)
);
