CREATE TABLE IF NOT EXISTS precadastroservico (
  codprecadastroservico serial NOT NULL,
  CONSTRAINT pkprecadastroservico PRIMARY KEY (codprecadastroservico)
);
