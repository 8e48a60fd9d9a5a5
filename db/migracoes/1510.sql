CREATE TABLE IF NOT EXISTS registroc197saida (
  codregistroc197saida serial NOT NULL,
  CONSTRAINT pkregistroc197saida PRIMARY KEY (codregistroc197saida)
);
