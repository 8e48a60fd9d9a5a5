DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'apolice_seguro') THEN
    CREATE TABLE apolice_seguro (
      codapolice_seguro serial NOT NULL,
      CONSTRAINT pkapolice_seguro PRIMARY KEY (codapolice_seguro)
    );
  END IF;
END
$$;
