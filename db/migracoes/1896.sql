CREATE TABLE IF NOT EXISTS grupoacessotipo (
  codgrupoacessotipo serial NOT NULL,
  CONSTRAINT pkgrupoacessotipo PRIMARY KEY (codgrupoacessotipo)
);

CREATE TABLE IF NOT EXISTS tipoacesso (
  codtipoacesso serial NOT NULL,
  CONSTRAINT pktipoacesso PRIMARY KEY (codtipoacesso)
);
