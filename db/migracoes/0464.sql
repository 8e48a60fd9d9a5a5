CREATE TABLE IF NOT EXISTS grupocheque (
  codgrupocheque serial NOT NULL,
  CONSTRAINT pkgrupocheque PRIMARY KEY (codgrupocheque)
);
