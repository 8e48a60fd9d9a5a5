DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'configuracaonfcom') THEN
    CREATE TABLE configuracaonfcom (
      codconfiguracaonfcom serial NOT NULL,
      CONSTRAINT pkconfiguracaonfcom PRIMARY KEY (codconfiguracaonfcom)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'nfcom') THEN
    CREATE TABLE nfcom (
      codnfcom serial NOT NULL,
      CONSTRAINT pknfcom PRIMARY KEY (codnfcom)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'nfcom_assinante') THEN
    CREATE TABLE nfcom_assinante (
      codnfcom_assinante serial NOT NULL,
      CONSTRAINT pknfcom_assinante PRIMARY KEY (codnfcom_assinante)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'nfcom_assinante_terminal') THEN
    CREATE TABLE nfcom_assinante_terminal (
      codnfcom_assinante_terminal serial NOT NULL,
      CONSTRAINT pknfcom_assinante_terminal PRIMARY KEY (codnfcom_assinante_terminal)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'nfcom_cclass') THEN
    CREATE TABLE nfcom_cclass (
      codnfcom_cclass serial NOT NULL,
      CONSTRAINT pknfcom_cclass PRIMARY KEY (codnfcom_cclass)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'nfcom_item') THEN
    CREATE TABLE nfcom_item (
      codnfcom_item serial NOT NULL,
      CONSTRAINT pknfcom_item PRIMARY KEY (codnfcom_item)
    );
  END IF;
END
$$;
