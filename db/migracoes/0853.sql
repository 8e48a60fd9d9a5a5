CREATE TABLE IF NOT EXISTS grupocorte (
  codgrupocorte serial NOT NULL,
  CONSTRAINT pkgrupocorte PRIMARY KEY (codgrupocorte)
);
