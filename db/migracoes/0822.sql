CREATE TABLE IF NOT EXISTS historicoprecocusto (
  codhistoricoprecocusto serial NOT NULL,
  CONSTRAINT pkhistoricoprecocusto PRIMARY KEY (codhistoricoprecocusto)
);
