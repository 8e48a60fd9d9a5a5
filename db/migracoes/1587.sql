CREATE TABLE IF NOT EXISTS pagamento (
  codpagamento serial NOT NULL,
  CONSTRAINT pkpagamento PRIMARY KEY (codpagamento)
);
