CREATE TABLE IF NOT EXISTS grupoopcoes (
  codgrupoopcoes serial NOT NULL,
  CONSTRAINT pkgrupoopcoes PRIMARY KEY (codgrupoopcoes)
);

CREATE TABLE IF NOT EXISTS opcoesitens (
  codopcoesitens serial NOT NULL,
  CONSTRAINT pkopcoesitens PRIMARY KEY (codopcoesitens)
);

ALTER TABLE produto ADD COLUMN IF NOT EXISTS qtdopcoes integer;

ALTER TABLE produto ADD COLUMN IF NOT EXISTS codgrupoopcoes integer;

ALTER TABLE opcoesitens ADD COLUMN IF NOT EXISTS codgrupoopcoes integer;
