DROP VIEW IF EXISTS prod_barras;

CREATE VIEW prod_barras AS
SELECT cb.codproduto, string_agg(DISTINCT cb.codigobarra || ' ', ', ') AS codbarras
  FROM codigobarra cb
 WHERE cb.codproduto > 0
   AND COALESCE(cb.codigobarra, '') <> ''
 GROUP BY cb.codproduto;
