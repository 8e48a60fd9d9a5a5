DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'rt_aliquota') THEN
    CREATE TABLE rt_aliquota (
      codrt_aliquota serial NOT NULL,
      datainicio     date,
      datafim        date,
      uf             varchar(2),
      codmunicipio   varchar(7),
      pcbs           numeric(15,4) DEFAULT 0,
      pibsuf         numeric(15,4) DEFAULT 0,
      pibsmun        numeric(15,4) DEFAULT 0,
      pis            numeric(15,4) DEFAULT 0,
      CONSTRAINT pkrt_aliquota PRIMARY KEY (codrt_aliquota)
    );
  END IF;
END
$$;
