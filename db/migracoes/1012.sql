CREATE TABLE IF NOT EXISTS anuncio (
  codanuncio serial NOT NULL,
  CONSTRAINT pkanuncio PRIMARY KEY (codanuncio)
);
