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
       c.contingenciaforcada,
       p.unidademedida,
       p.cclasstrib_nfce
  FROM produto p
  JOIN cfop cf ON cf.codcfop = CASE WHEN COALESCE(p.codcfop, 0) > 0 THEN p.codcfop
                                    ELSE (SELECT a.codcfopsaida FROM aliquotaecf a
                                           WHERE a.cti = p.cti AND a.aliquota = p.aliquotaicms
                                           LIMIT 1) END
  CROSS JOIN (SELECT crt FROM vcrtemitente LIMIT 1) cr
  CROSS JOIN (SELECT contingenciaforcada FROM configuracao LIMIT 1) c
  LEFT JOIN (SELECT DISTINCT ncm FROM ncm) n ON trim(n.ncm) = trim(p.ncm);
