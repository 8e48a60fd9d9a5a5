CREATE TABLE IF NOT EXISTS precofaccao (
  codprecofaccao serial NOT NULL,
  CONSTRAINT pkprecofaccao PRIMARY KEY (codprecofaccao)
);
