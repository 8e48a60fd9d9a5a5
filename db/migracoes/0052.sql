CREATE TABLE IF NOT EXISTS boleto (
  codboleto serial NOT NULL,
  CONSTRAINT pkboleto PRIMARY KEY (codboleto)
);
