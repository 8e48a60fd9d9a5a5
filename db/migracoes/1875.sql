CREATE TABLE IF NOT EXISTS controleacesso (
  codcontroleacesso serial NOT NULL,
  CONSTRAINT pkcontroleacesso PRIMARY KEY (codcontroleacesso)
);

CREATE TABLE IF NOT EXISTS controleacessolog (
  codcontroleacessolog serial NOT NULL,
  CONSTRAINT pkcontroleacessolog PRIMARY KEY (codcontroleacessolog)
);

CREATE TABLE IF NOT EXISTS grupoacesso (
  codgrupoacesso serial NOT NULL,
  CONSTRAINT pkgrupoacesso PRIMARY KEY (codgrupoacesso)
);

CREATE TABLE IF NOT EXISTS grupoacessoleitor (
  codgrupoacessoleitor serial NOT NULL,
  CONSTRAINT pkgrupoacessoleitor PRIMARY KEY (codgrupoacessoleitor)
);

CREATE TABLE IF NOT EXISTS leitorfacial (
  codleitorfacial serial NOT NULL,
  CONSTRAINT pkleitorfacial PRIMARY KEY (codleitorfacial)
);
