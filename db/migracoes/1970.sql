CREATE TABLE IF NOT EXISTS aluno (
  codaluno serial NOT NULL,
  CONSTRAINT pkaluno PRIMARY KEY (codaluno)
);

CREATE TABLE IF NOT EXISTS turma (
  codturma serial NOT NULL,
  CONSTRAINT pkturma PRIMARY KEY (codturma)
);
