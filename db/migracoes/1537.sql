CREATE TABLE IF NOT EXISTS coleta (
  codcoleta serial NOT NULL,
  CONSTRAINT pkcoleta PRIMARY KEY (codcoleta)
);

CREATE TABLE IF NOT EXISTS coletaproduto (
  codcoletaproduto serial NOT NULL,
  CONSTRAINT pkcoletaproduto PRIMARY KEY (codcoletaproduto)
);

CREATE TABLE IF NOT EXISTS solicitacaostatus (
  codsolicitacaostatus serial NOT NULL,
  CONSTRAINT pksolicitacaostatus PRIMARY KEY (codsolicitacaostatus)
);

CREATE TABLE IF NOT EXISTS solicitacaotipo (
  codsolicitacaotipo serial NOT NULL,
  CONSTRAINT pksolicitacaotipo PRIMARY KEY (codsolicitacaotipo)
);

DROP VIEW IF EXISTS prod_barras;

CREATE VIEW prod_barras AS
SELECT cb.codproduto, string_agg(DISTINCT cb.codigobarra, ', ') AS codbarras
  FROM codigobarra cb
 WHERE COALESCE(cb.codigobarra, '') <> ''
 GROUP BY cb.codproduto;
