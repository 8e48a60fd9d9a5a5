DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'integracaodeliverycliente') THEN
    CREATE TABLE integracaodeliverycliente (
      codintegracaodeliverycliente serial NOT NULL,
      CONSTRAINT pkintegracaodeliverycliente PRIMARY KEY (codintegracaodeliverycliente)
    );
  END IF;
END
$$;
