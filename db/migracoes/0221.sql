CREATE TABLE IF NOT EXISTS rep (
  codrep serial NOT NULL,
  CONSTRAINT pkrep PRIMARY KEY (codrep)
);

CREATE TABLE IF NOT EXISTS repafdregistro1 (
  codrepafdregistro1 serial NOT NULL,
  CONSTRAINT pkrepafdregistro1 PRIMARY KEY (codrepafdregistro1)
);

CREATE TABLE IF NOT EXISTS repafdregistro2 (
  codrepafdregistro2 serial NOT NULL,
  CONSTRAINT pkrepafdregistro2 PRIMARY KEY (codrepafdregistro2)
);

CREATE TABLE IF NOT EXISTS repafdregistro3 (
  codrepafdregistro3 serial NOT NULL,
  CONSTRAINT pkrepafdregistro3 PRIMARY KEY (codrepafdregistro3)
);

CREATE TABLE IF NOT EXISTS repafdregistro4 (
  codrepafdregistro4 serial NOT NULL,
  CONSTRAINT pkrepafdregistro4 PRIMARY KEY (codrepafdregistro4)
);

CREATE TABLE IF NOT EXISTS repafdregistro5 (
  codrepafdregistro5 serial NOT NULL,
  CONSTRAINT pkrepafdregistro5 PRIMARY KEY (codrepafdregistro5)
);

CREATE TABLE IF NOT EXISTS repafdt (
  codrepafdt serial NOT NULL,
  CONSTRAINT pkrepafdt PRIMARY KEY (codrepafdt)
);

CREATE TABLE IF NOT EXISTS repbancodehoras (
  codrepbancodehoras serial NOT NULL,
  CONSTRAINT pkrepbancodehoras PRIMARY KEY (codrepbancodehoras)
);

CREATE TABLE IF NOT EXISTS repbiometriafuncionario (
  codrepbiometriafuncionario serial NOT NULL,
  CONSTRAINT pkrepbiometriafuncionario PRIMARY KEY (codrepbiometriafuncionario)
);

CREATE TABLE IF NOT EXISTS repcargo (
  codrepcargo serial NOT NULL,
  CONSTRAINT pkrepcargo PRIMARY KEY (codrepcargo)
);

CREATE TABLE IF NOT EXISTS repdepartamento (
  codrepdepartamento serial NOT NULL,
  CONSTRAINT pkrepdepartamento PRIMARY KEY (codrepdepartamento)
);

CREATE TABLE IF NOT EXISTS repescalonamento (
  codrepescalonamento serial NOT NULL,
  CONSTRAINT pkrepescalonamento PRIMARY KEY (codrepescalonamento)
);

CREATE TABLE IF NOT EXISTS repeventos (
  codrepeventos serial NOT NULL,
  CONSTRAINT pkrepeventos PRIMARY KEY (codrepeventos)
);

CREATE TABLE IF NOT EXISTS repfaltajustificada (
  codrepfaltajustificada serial NOT NULL,
  CONSTRAINT pkrepfaltajustificada PRIMARY KEY (codrepfaltajustificada)
);

CREATE TABLE IF NOT EXISTS repferiado (
  codrepferiado serial NOT NULL,
  descricao     varchar(100),
  dia           integer,
  mes           integer,
  CONSTRAINT pkrepferiado PRIMARY KEY (codrepferiado)
);

CREATE TABLE IF NOT EXISTS repferias (
  codrepferias serial NOT NULL,
  CONSTRAINT pkrepferias PRIMARY KEY (codrepferias)
);

CREATE TABLE IF NOT EXISTS repfuncionario (
  codrepfuncionario serial NOT NULL,
  CONSTRAINT pkrepfuncionario PRIMARY KEY (codrepfuncionario)
);

CREATE TABLE IF NOT EXISTS repgerenciamentodeponto (
  codrepgerenciamentodeponto serial NOT NULL,
  CONSTRAINT pkrepgerenciamentodeponto PRIMARY KEY (codrepgerenciamentodeponto)
);

CREATE TABLE IF NOT EXISTS rephorario (
  codrephorario serial NOT NULL,
  CONSTRAINT pkrephorario PRIMARY KEY (codrephorario)
);

CREATE TABLE IF NOT EXISTS repjustificativas (
  codrepjustificativas serial NOT NULL,
  CONSTRAINT pkrepjustificativas PRIMARY KEY (codrepjustificativas)
);

CREATE TABLE IF NOT EXISTS repmotivo (
  codrepmotivo serial NOT NULL,
  CONSTRAINT pkrepmotivo PRIMARY KEY (codrepmotivo)
);

CREATE TABLE IF NOT EXISTS repmotivoponto (
  codrepmotivoponto serial NOT NULL,
  CONSTRAINT pkrepmotivoponto PRIMARY KEY (codrepmotivoponto)
);

CREATE TABLE IF NOT EXISTS repparametros (
  codrepparametros serial NOT NULL,
  CONSTRAINT pkrepparametros PRIMARY KEY (codrepparametros)
);

CREATE TABLE IF NOT EXISTS reprelapuracaoponto (
  codreprelapuracaoponto serial NOT NULL,
  CONSTRAINT pkreprelapuracaoponto PRIMARY KEY (codreprelapuracaoponto)
);

CREATE TABLE IF NOT EXISTS reprelportaria1510 (
  codreprelportaria1510 serial NOT NULL,
  CONSTRAINT pkreprelportaria1510 PRIMARY KEY (codreprelportaria1510)
);

CREATE TABLE IF NOT EXISTS vinculorepfuncionario (
  codvinculorepfuncionario serial NOT NULL,
  CONSTRAINT pkvinculorepfuncionario PRIMARY KEY (codvinculorepfuncionario)
);
