CREATE TABLE IF NOT EXISTS recargacelular (
  codrecargacelular serial NOT NULL,
  CONSTRAINT pkrecargacelular PRIMARY KEY (codrecargacelular)
);
