CREATE TABLE IF NOT EXISTS faltafuncionario (
  codfaltafuncionario serial NOT NULL,
  CONSTRAINT pkfaltafuncionario PRIMARY KEY (codfaltafuncionario)
);
