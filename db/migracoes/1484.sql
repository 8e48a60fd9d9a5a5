CREATE TABLE IF NOT EXISTS configuracaopix (
  codconfiguracaopix serial NOT NULL,
  CONSTRAINT pkconfiguracaopix PRIMARY KEY (codconfiguracaopix)
);
