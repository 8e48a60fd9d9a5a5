CREATE TABLE IF NOT EXISTS programacao (
  codprogramacao serial NOT NULL,
  CONSTRAINT pkprogramacao PRIMARY KEY (codprogramacao)
);

CREATE TABLE IF NOT EXISTS programacaoimagem (
  codprogramacaoimagem serial NOT NULL,
  CONSTRAINT pkprogramacaoimagem PRIMARY KEY (codprogramacaoimagem)
);
