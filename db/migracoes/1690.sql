CREATE TABLE IF NOT EXISTS encerramentoexpedicao (
  codencerramentoexpedicao serial NOT NULL,
  CONSTRAINT pkencerramentoexpedicao PRIMARY KEY (codencerramentoexpedicao)
);
