DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'integracaodeliverycardapio') THEN
    CREATE TABLE integracaodeliverycardapio (
      codintegracaodeliverycardapio serial NOT NULL,
      CONSTRAINT pkintegracaodeliverycardapio PRIMARY KEY (codintegracaodeliverycardapio)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'integracaodeliverylog') THEN
    CREATE TABLE integracaodeliverylog (
      codintegracaodeliverylog serial NOT NULL,
      CONSTRAINT pkintegracaodeliverylog PRIMARY KEY (codintegracaodeliverylog)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'integracaodeliveryloja') THEN
    CREATE TABLE integracaodeliveryloja (
      codintegracaodeliveryloja serial NOT NULL,
      CONSTRAINT pkintegracaodeliveryloja PRIMARY KEY (codintegracaodeliveryloja)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'integracaodeliverypedido') THEN
    CREATE TABLE integracaodeliverypedido (
      codintegracaodeliverypedido serial NOT NULL,
      CONSTRAINT pkintegracaodeliverypedido PRIMARY KEY (codintegracaodeliverypedido)
    );
  END IF;
END
$$;
