CREATE TABLE IF NOT EXISTS grupoacessosubtipo (
  codgrupoacessosubtipo serial NOT NULL,
  CONSTRAINT pkgrupoacessosubtipo PRIMARY KEY (codgrupoacessosubtipo)
);
