CREATE TABLE IF NOT EXISTS controlepesagem (
  codcontrolepesagem serial NOT NULL,
  CONSTRAINT pkcontrolepesagem PRIMARY KEY (codcontrolepesagem)
);
