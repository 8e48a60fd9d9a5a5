DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'tag_pedagio') THEN
    CREATE TABLE tag_pedagio (
      codtag_pedagio serial NOT NULL,
      CONSTRAINT pktag_pedagio PRIMARY KEY (codtag_pedagio)
    );
  END IF;
END
$$;
