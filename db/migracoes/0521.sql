CREATE TABLE IF NOT EXISTS detalheordemservico (
  coddetalheordemservico serial NOT NULL,
  CONSTRAINT pkdetalheordemservico PRIMARY KEY (coddetalheordemservico)
);
