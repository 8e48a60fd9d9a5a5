CREATE TABLE IF NOT EXISTS cabecalhoxml (
  codcabecalhoxml serial NOT NULL,
  CONSTRAINT pkcabecalhoxml PRIMARY KEY (codcabecalhoxml)
);

CREATE TABLE IF NOT EXISTS itemxml (
  coditemxml serial NOT NULL,
  CONSTRAINT pkitemxml PRIMARY KEY (coditemxml)
);
