CREATE TABLE IF NOT EXISTS unificador0000 (
  codunificador0000 serial NOT NULL,
  CONSTRAINT pkunificador0000 PRIMARY KEY (codunificador0000)
);

CREATE TABLE IF NOT EXISTS unificador0100 (
  codunificador0100 serial NOT NULL,
  CONSTRAINT pkunificador0100 PRIMARY KEY (codunificador0100)
);

CREATE TABLE IF NOT EXISTS unificador0110 (
  codunificador0110 serial NOT NULL,
  CONSTRAINT pkunificador0110 PRIMARY KEY (codunificador0110)
);

CREATE TABLE IF NOT EXISTS unificador0140 (
  codunificador0140 serial NOT NULL,
  CONSTRAINT pkunificador0140 PRIMARY KEY (codunificador0140)
);

CREATE TABLE IF NOT EXISTS unificador0145 (
  codunificador0145 serial NOT NULL,
  CONSTRAINT pkunificador0145 PRIMARY KEY (codunificador0145)
);

CREATE TABLE IF NOT EXISTS unificador0150 (
  codunificador0150 serial NOT NULL,
  CONSTRAINT pkunificador0150 PRIMARY KEY (codunificador0150)
);

CREATE TABLE IF NOT EXISTS unificador0190 (
  codunificador0190 serial NOT NULL,
  CONSTRAINT pkunificador0190 PRIMARY KEY (codunificador0190)
);

CREATE TABLE IF NOT EXISTS unificador0200 (
  codunificador0200 serial NOT NULL,
  CONSTRAINT pkunificador0200 PRIMARY KEY (codunificador0200)
);

CREATE TABLE IF NOT EXISTS unificador0400 (
  codunificador0400 serial NOT NULL,
  CONSTRAINT pkunificador0400 PRIMARY KEY (codunificador0400)
);

CREATE TABLE IF NOT EXISTS unificador0450 (
  codunificador0450 serial NOT NULL,
  CONSTRAINT pkunificador0450 PRIMARY KEY (codunificador0450)
);

CREATE TABLE IF NOT EXISTS unificador0500 (
  codunificador0500 serial NOT NULL,
  CONSTRAINT pkunificador0500 PRIMARY KEY (codunificador0500)
);

CREATE TABLE IF NOT EXISTS unificadora100 (
  codunificadora100 serial NOT NULL,
  CONSTRAINT pkunificadora100 PRIMARY KEY (codunificadora100)
);

CREATE TABLE IF NOT EXISTS unificadora170 (
  codunificadora170 serial NOT NULL,
  CONSTRAINT pkunificadora170 PRIMARY KEY (codunificadora170)
);

CREATE TABLE IF NOT EXISTS unificadorc100 (
  codunificadorc100 serial NOT NULL,
  CONSTRAINT pkunificadorc100 PRIMARY KEY (codunificadorc100)
);

CREATE TABLE IF NOT EXISTS unificadorc110 (
  codunificadorc110 serial NOT NULL,
  CONSTRAINT pkunificadorc110 PRIMARY KEY (codunificadorc110)
);

CREATE TABLE IF NOT EXISTS unificadorc170 (
  codunificadorc170 serial NOT NULL,
  CONSTRAINT pkunificadorc170 PRIMARY KEY (codunificadorc170)
);

CREATE TABLE IF NOT EXISTS unificadorc175 (
  codunificadorc175 serial NOT NULL,
  CONSTRAINT pkunificadorc175 PRIMARY KEY (codunificadorc175)
);

CREATE TABLE IF NOT EXISTS unificadorc500 (
  codunificadorc500 serial NOT NULL,
  CONSTRAINT pkunificadorc500 PRIMARY KEY (codunificadorc500)
);

CREATE TABLE IF NOT EXISTS unificadorc501 (
  codunificadorc501 serial NOT NULL,
  CONSTRAINT pkunificadorc501 PRIMARY KEY (codunificadorc501)
);

CREATE TABLE IF NOT EXISTS unificadorc505 (
  codunificadorc505 serial NOT NULL,
  CONSTRAINT pkunificadorc505 PRIMARY KEY (codunificadorc505)
);

CREATE TABLE IF NOT EXISTS unificadorempresa (
  codunificadorempresa serial NOT NULL,
  CONSTRAINT pkunificadorempresa PRIMARY KEY (codunificadorempresa)
);

CREATE TABLE IF NOT EXISTS unificadorm100 (
  codunificadorm100 serial NOT NULL,
  CONSTRAINT pkunificadorm100 PRIMARY KEY (codunificadorm100)
);

CREATE TABLE IF NOT EXISTS unificadorm105 (
  codunificadorm105 serial NOT NULL,
  CONSTRAINT pkunificadorm105 PRIMARY KEY (codunificadorm105)
);

CREATE TABLE IF NOT EXISTS unificadorm200 (
  codunificadorm200 serial NOT NULL,
  CONSTRAINT pkunificadorm200 PRIMARY KEY (codunificadorm200)
);

CREATE TABLE IF NOT EXISTS unificadorm205 (
  codunificadorm205 serial NOT NULL,
  CONSTRAINT pkunificadorm205 PRIMARY KEY (codunificadorm205)
);

CREATE TABLE IF NOT EXISTS unificadorm210 (
  codunificadorm210 serial NOT NULL,
  CONSTRAINT pkunificadorm210 PRIMARY KEY (codunificadorm210)
);

CREATE TABLE IF NOT EXISTS unificadorm220 (
  codunificadorm220 serial NOT NULL,
  CONSTRAINT pkunificadorm220 PRIMARY KEY (codunificadorm220)
);

CREATE TABLE IF NOT EXISTS unificadorm225 (
  codunificadorm225 serial NOT NULL,
  CONSTRAINT pkunificadorm225 PRIMARY KEY (codunificadorm225)
);

CREATE TABLE IF NOT EXISTS unificadorm400 (
  codunificadorm400 serial NOT NULL,
  CONSTRAINT pkunificadorm400 PRIMARY KEY (codunificadorm400)
);

CREATE TABLE IF NOT EXISTS unificadorm410 (
  codunificadorm410 serial NOT NULL,
  CONSTRAINT pkunificadorm410 PRIMARY KEY (codunificadorm410)
);

CREATE TABLE IF NOT EXISTS unificadorm500 (
  codunificadorm500 serial NOT NULL,
  CONSTRAINT pkunificadorm500 PRIMARY KEY (codunificadorm500)
);

CREATE TABLE IF NOT EXISTS unificadorm505 (
  codunificadorm505 serial NOT NULL,
  CONSTRAINT pkunificadorm505 PRIMARY KEY (codunificadorm505)
);

CREATE TABLE IF NOT EXISTS unificadorm600 (
  codunificadorm600 serial NOT NULL,
  CONSTRAINT pkunificadorm600 PRIMARY KEY (codunificadorm600)
);

CREATE TABLE IF NOT EXISTS unificadorm605 (
  codunificadorm605 serial NOT NULL,
  CONSTRAINT pkunificadorm605 PRIMARY KEY (codunificadorm605)
);

CREATE TABLE IF NOT EXISTS unificadorm610 (
  codunificadorm610 serial NOT NULL,
  CONSTRAINT pkunificadorm610 PRIMARY KEY (codunificadorm610)
);

CREATE TABLE IF NOT EXISTS unificadorm620 (
  codunificadorm620 serial NOT NULL,
  CONSTRAINT pkunificadorm620 PRIMARY KEY (codunificadorm620)
);

CREATE TABLE IF NOT EXISTS unificadorm625 (
  codunificadorm625 serial NOT NULL,
  CONSTRAINT pkunificadorm625 PRIMARY KEY (codunificadorm625)
);

CREATE TABLE IF NOT EXISTS unificadorm800 (
  codunificadorm800 serial NOT NULL,
  CONSTRAINT pkunificadorm800 PRIMARY KEY (codunificadorm800)
);

CREATE TABLE IF NOT EXISTS unificadorm810 (
  codunificadorm810 serial NOT NULL,
  CONSTRAINT pkunificadorm810 PRIMARY KEY (codunificadorm810)
);

CREATE TABLE IF NOT EXISTS unificadorp010 (
  codunificadorp010 serial NOT NULL,
  CONSTRAINT pkunificadorp010 PRIMARY KEY (codunificadorp010)
);

CREATE TABLE IF NOT EXISTS unificadorp100 (
  codunificadorp100 serial NOT NULL,
  CONSTRAINT pkunificadorp100 PRIMARY KEY (codunificadorp100)
);

CREATE TABLE IF NOT EXISTS unificadorp200 (
  codunificadorp200 serial NOT NULL,
  CONSTRAINT pkunificadorp200 PRIMARY KEY (codunificadorp200)
);
