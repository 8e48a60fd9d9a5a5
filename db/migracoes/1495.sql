CREATE TABLE IF NOT EXISTS configuracaonfse (
  codconfiguracaonfse serial NOT NULL,
  CONSTRAINT pkconfiguracaonfse PRIMARY KEY (codconfiguracaonfse)
);

CREATE TABLE IF NOT EXISTS nfse (
  codnfse serial NOT NULL,
  CONSTRAINT pknfse PRIMARY KEY (codnfse)
);

CREATE TABLE IF NOT EXISTS obra (
  codobra serial NOT NULL,
  CONSTRAINT pkobra PRIMARY KEY (codobra)
);

CREATE TABLE IF NOT EXISTS servicoatividade (
  codservicoatividade serial NOT NULL,
  CONSTRAINT pkservicoatividade PRIMARY KEY (codservicoatividade)
);
