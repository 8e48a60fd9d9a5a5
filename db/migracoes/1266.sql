CREATE TABLE IF NOT EXISTS ajustepagamentorest (
  codajustepagamentorest serial NOT NULL,
  CONSTRAINT pkajustepagamentorest PRIMARY KEY (codajustepagamentorest)
);
