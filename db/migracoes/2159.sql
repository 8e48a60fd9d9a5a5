DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'unificadorm110') THEN
    CREATE TABLE unificadorm110 (
      codunificadorm110 serial NOT NULL,
      CONSTRAINT pkunificadorm110 PRIMARY KEY (codunificadorm110)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'unificadorm115') THEN
    CREATE TABLE unificadorm115 (
      codunificadorm115 serial NOT NULL,
      CONSTRAINT pkunificadorm115 PRIMARY KEY (codunificadorm115)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'unificadorm510') THEN
    CREATE TABLE unificadorm510 (
      codunificadorm510 serial NOT NULL,
      CONSTRAINT pkunificadorm510 PRIMARY KEY (codunificadorm510)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'unificadorm515') THEN
    CREATE TABLE unificadorm515 (
      codunificadorm515 serial NOT NULL,
      CONSTRAINT pkunificadorm515 PRIMARY KEY (codunificadorm515)
    );
  END IF;
END
$$;
