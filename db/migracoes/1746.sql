CREATE TABLE IF NOT EXISTS destinoetiqueta (
  coddestinoetiqueta serial NOT NULL,
  CONSTRAINT pkdestinoetiqueta PRIMARY KEY (coddestinoetiqueta)
);
