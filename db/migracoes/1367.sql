CREATE TABLE IF NOT EXISTS lembretevendas (
  codlembretevendas serial NOT NULL,
  CONSTRAINT pklembretevendas PRIMARY KEY (codlembretevendas)
);
