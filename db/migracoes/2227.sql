DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'configuracao_googledrive') THEN
    CREATE TABLE configuracao_googledrive (
      codconfiguracao_googledrive serial NOT NULL,
      CONSTRAINT pkconfiguracao_googledrive PRIMARY KEY (codconfiguracao_googledrive)
    );
  END IF;
END
$$;
