INSERT INTO regimetributario (codregime, nomeregime)
SELECT 4, 'MEI' WHERE NOT EXISTS (SELECT 1 FROM regimetributario WHERE codregime = 4);

DO $$
BEGIN
  IF pg_get_serial_sequence('regimetributario', 'codregime') IS NOT NULL THEN
    PERFORM setval(pg_get_serial_sequence('regimetributario', 'codregime'), COALESCE((SELECT max(codregime) FROM regimetributario), 0) + 1, false);
  END IF;
END
$$;
