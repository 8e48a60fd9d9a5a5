DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'ciot') THEN
    CREATE TABLE ciot (
      codciot serial NOT NULL,
      CONSTRAINT pkciot PRIMARY KEY (codciot)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'ciot_configuracao') THEN
    CREATE TABLE ciot_configuracao (
      codciotconfiguracao serial NOT NULL,
      CONSTRAINT pkciot_configuracao PRIMARY KEY (codciotconfiguracao)
    );
  END IF;
END
$$;
