CREATE TABLE IF NOT EXISTS offline_corcaixa (
  codoffline_corcaixa serial NOT NULL,
  CONSTRAINT pkoffline_corcaixa PRIMARY KEY (codoffline_corcaixa)
);
