DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'rt_ccredpres') THEN
    CREATE TABLE rt_ccredpres (
      codrt_ccredpres serial NOT NULL,
      CONSTRAINT pkrt_ccredpres PRIMARY KEY (codrt_ccredpres)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'rt_indoper') THEN
    CREATE TABLE rt_indoper (
      codrt_indoper serial NOT NULL,
      CONSTRAINT pkrt_indoper PRIMARY KEY (codrt_indoper)
    );
  END IF;
END
$$;
