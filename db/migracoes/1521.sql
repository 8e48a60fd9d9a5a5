CREATE TABLE IF NOT EXISTS solicitacao (
  codsolicitacao serial NOT NULL,
  CONSTRAINT pksolicitacao PRIMARY KEY (codsolicitacao)
);

CREATE TABLE IF NOT EXISTS solicitacaoproduto (
  codsolicitacaoproduto serial NOT NULL,
  CONSTRAINT pksolicitacaoproduto PRIMARY KEY (codsolicitacaoproduto)
);

ALTER TABLE compra ADD COLUMN IF NOT EXISTS codcompra integer;

ALTER TABLE compra ADD COLUMN IF NOT EXISTS emtransito boolean DEFAULT false;

ALTER TABLE produtocompra ADD COLUMN IF NOT EXISTS codcompra integer;

ALTER TABLE produtocompra ADD COLUMN IF NOT EXISTS codproduto integer;

ALTER TABLE produtocompra ADD COLUMN IF NOT EXISTS quantidade double precision;

ALTER TABLE vendadevolucao ADD COLUMN IF NOT EXISTS status varchar(20);

ALTER TABLE vendadevolucao ADD COLUMN IF NOT EXISTS tiposaida varchar(30);

ALTER TABLE vendadevolucaoproduto ADD COLUMN IF NOT EXISTS codvendadevolucao integer;

ALTER TABLE vendadevolucaoproduto ADD COLUMN IF NOT EXISTS codproduto integer;

ALTER TABLE vendadevolucaoproduto ADD COLUMN IF NOT EXISTS quantidade double precision;

ALTER TABLE codigobarra ADD COLUMN IF NOT EXISTS codproduto integer;

ALTER TABLE codigobarra ADD COLUMN IF NOT EXISTS codigobarra varchar(50);

CREATE OR REPLACE VIEW prod_em_transito AS
SELECT pc.codproduto, sum(pc.quantidade) AS emtransito
  FROM produtocompra pc
  JOIN compra c ON c.codcompra = pc.codcompra
 WHERE c.emtransito = true
 GROUP BY pc.codproduto;

CREATE OR REPLACE VIEW prod_controle_saida AS
SELECT vp.codproduto,
       sum(CASE WHEN v.tiposaida = 'Perda' THEN vp.quantidade ELSE 0 END) AS perda,
       sum(CASE WHEN v.tiposaida = 'Devolução' THEN vp.quantidade ELSE 0 END) AS devolucao,
       sum(CASE WHEN v.tiposaida = 'Uso/Consumo' THEN vp.quantidade ELSE 0 END) AS uso
  FROM vendadevolucaoproduto vp
  JOIN vendadevolucao v ON v.codvendadevolucao = vp.codvendadevolucao
 WHERE v.status = 'Aberta'
 GROUP BY vp.codproduto;

DROP VIEW IF EXISTS prod_barras;

CREATE VIEW prod_barras AS
SELECT cb.codproduto, string_agg(DISTINCT cb.codigobarra, ', ') AS codbarras
  FROM codigobarra cb
 GROUP BY cb.codproduto;
