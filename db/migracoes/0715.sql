CREATE TABLE IF NOT EXISTS whatsappmensagens (
  codwhatsappmensagens serial NOT NULL,
  CONSTRAINT pkwhatsappmensagens PRIMARY KEY (codwhatsappmensagens)
);
