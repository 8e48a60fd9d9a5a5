DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'estornodebitodiretoregimeespecial') THEN
    CREATE TABLE estornodebitodiretoregimeespecial (
      codestornodebitodiretoregimeespecial integer NOT NULL,
      CONSTRAINT pkestornodebitodiretoregimeespecial PRIMARY KEY (codestornodebitodiretoregimeespecial)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.sequences
                 WHERE sequence_schema = current_schema() AND sequence_name = 'estornodebitodiretoregimeespecial_seq') THEN
    CREATE SEQUENCE estornodebitodiretoregimeespecial_seq;
  END IF;
END
$$;

ALTER TABLE estornodebitodiretoregimeespecial ALTER COLUMN codestornodebitodiretoregimeespecial SET DEFAULT nextval('estornodebitodiretoregimeespecial_seq'::regclass);

ALTER SEQUENCE estornodebitodiretoregimeespecial_seq OWNED BY estornodebitodiretoregimeespecial.codestornodebitodiretoregimeespecial;
