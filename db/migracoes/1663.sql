ALTER TABLE emitente ADD COLUMN IF NOT EXISTS mei boolean DEFAULT false;

ALTER TABLE regimetributario ADD COLUMN IF NOT EXISTS nomeregime varchar(41);

CREATE OR REPLACE VIEW vcrtemitente AS
SELECT e.codemitente,
       CASE
         WHEN rt.nomeregime LIKE '%Simples%' AND COALESCE(e.excessofaturamento, false) = false AND COALESCE(e.mei, false) = false THEN 1
         WHEN rt.nomeregime LIKE '%Simples%' AND COALESCE(e.excessofaturamento, false) = true AND COALESCE(e.mei, false) = false THEN 2
         WHEN rt.nomeregime LIKE '%Simples%' AND COALESCE(e.excessofaturamento, false) = false AND COALESCE(e.mei, false) = true THEN 4
         ELSE 3
       END AS crt
  FROM emitente e
  JOIN regimetributario rt ON rt.codregime = e.codregime;
