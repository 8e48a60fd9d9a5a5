DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'integracaodeliveryformapagamento') THEN
    CREATE TABLE integracaodeliveryformapagamento (
      codintegracaodeliveryformapagamento serial NOT NULL,
      CONSTRAINT pkintegracaodeliveryformapagamento PRIMARY KEY (codintegracaodeliveryformapagamento)
    );
  END IF;
END
$$;
