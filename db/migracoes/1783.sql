CREATE TABLE IF NOT EXISTS movimentacaogerada (
  codmovimentacaogerada serial NOT NULL,
  CONSTRAINT pkmovimentacaogerada PRIMARY KEY (codmovimentacaogerada)
);
