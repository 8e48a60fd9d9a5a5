CREATE TABLE IF NOT EXISTS configuracao2 (
  codconfiguracao serial NOT NULL,
  CONSTRAINT pkconfiguracao2 PRIMARY KEY (codconfiguracao)
);

INSERT INTO configuracao2 (codconfiguracao)
SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM configuracao2);

DO $$
BEGIN
  IF pg_get_serial_sequence('configuracao2', 'codconfiguracao') IS NOT NULL THEN
    PERFORM setval(pg_get_serial_sequence('configuracao2', 'codconfiguracao'), COALESCE((SELECT max(codconfiguracao) FROM configuracao2), 0) + 1, false);
  END IF;
END
$$;
