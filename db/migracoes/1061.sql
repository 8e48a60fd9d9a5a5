CREATE TABLE IF NOT EXISTS loteitemxml (
  codloteitemxml serial NOT NULL,
  CONSTRAINT pkloteitemxml PRIMARY KEY (codloteitemxml)
);
