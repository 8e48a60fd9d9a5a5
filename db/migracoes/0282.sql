ALTER TABLE cidade ADD COLUMN IF NOT EXISTS codigomunicipio integer;

UPDATE cidade
   SET regiao = CASE substr(CAST(codigomunicipio AS text), 1, 1)
                  WHEN '1' THEN 'Norte'
                  WHEN '2' THEN 'Nordeste'
                  WHEN '3' THEN 'Sudeste'
                  WHEN '4' THEN 'Sul'
                  WHEN '5' THEN 'Centro-Oeste'
                  ELSE regiao
                END
 WHERE codigomunicipio IS NOT NULL;
