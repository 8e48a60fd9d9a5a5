CREATE TABLE IF NOT EXISTS folhapagamentofuncionario (
  codfolhapagamentofuncionario serial NOT NULL,
  CONSTRAINT pkfolhapagamentofuncionario PRIMARY KEY (codfolhapagamentofuncionario)
);
