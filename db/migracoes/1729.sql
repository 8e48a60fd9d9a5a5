CREATE TABLE IF NOT EXISTS cupomdesconto (
  codcupomdesconto serial NOT NULL,
  CONSTRAINT pkcupomdesconto PRIMARY KEY (codcupomdesconto)
);

ALTER TABLE dispositivos ADD COLUMN IF NOT EXISTS modalidadeapp varchar(50) DEFAULT 'Geral';

ALTER TABLE dispositivos ADD COLUMN IF NOT EXISTS codcaixa integer;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'dispositivos' AND constraint_name = 'fk_dispositivos_caixa') THEN
    ALTER TABLE dispositivos ADD CONSTRAINT fk_dispositivos_caixa FOREIGN KEY (codcaixa) REFERENCES caixa (codcaixa);
  END IF;
END
$$;

ALTER TABLE produto ADD COLUMN IF NOT EXISTS cst varchar(3);

ALTER TABLE produto ADD COLUMN IF NOT EXISTS csosn varchar(4);

ALTER TABLE produto ADD COLUMN IF NOT EXISTS aliquotaicms double precision;

ALTER TABLE produto ADD COLUMN IF NOT EXISTS codcfop integer;

ALTER TABLE produto ADD COLUMN IF NOT EXISTS ncm varchar(10);

ALTER TABLE produto ADD COLUMN IF NOT EXISTS cti varchar(3);

ALTER TABLE produto ADD COLUMN IF NOT EXISTS cest varchar(7);

ALTER TABLE aliquotaecf ADD COLUMN IF NOT EXISTS cti varchar(3);

ALTER TABLE aliquotaecf ADD COLUMN IF NOT EXISTS aliquota double precision;

ALTER TABLE aliquotaecf ADD COLUMN IF NOT EXISTS codcfopsaida integer;

ALTER TABLE cfop ADD COLUMN IF NOT EXISTS codcfop integer;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS contingenciaforcada boolean DEFAULT false;

DROP VIEW IF EXISTS vtribprodutopdv;

CREATE VIEW vtribprodutopdv AS
SELECT p.codproduto,
       CASE WHEN cr.crt IN (1, 4) THEN p.csosn ELSE p.cst END AS cstcsosn,
       CASE WHEN cr.crt IN (1, 4) THEN 0 ELSE COALESCE(p.aliquotaicms, 0) END AS aliquotaicms,
       cf.codcfop AS codcfopsaida,
       trim(p.ncm) AS ncm,
       trim(p.cti) AS cti,
       trim(p.cest) AS cest,
       trim(n.ncm) AS ncmcorreto,
       c.contingenciaforcada
  FROM produto p
  JOIN cfop cf ON cf.codcfop = CASE WHEN COALESCE(p.codcfop, 0) > 0 THEN p.codcfop
                                    ELSE (SELECT a.codcfopsaida FROM aliquotaecf a
                                           WHERE a.cti = p.cti AND a.aliquota = p.aliquotaicms
                                           LIMIT 1) END
  CROSS JOIN (SELECT crt FROM vcrtemitente LIMIT 1) cr
  CROSS JOIN (SELECT contingenciaforcada FROM configuracao LIMIT 1) c
  LEFT JOIN (SELECT DISTINCT ncm FROM ncm) n ON trim(n.ncm) = trim(p.ncm);
