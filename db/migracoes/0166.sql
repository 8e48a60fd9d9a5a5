CREATE TABLE IF NOT EXISTS desmembrarxml (
  coddesmembrarxml serial NOT NULL,
  CONSTRAINT pkdesmembrarxml PRIMARY KEY (coddesmembrarxml)
);
