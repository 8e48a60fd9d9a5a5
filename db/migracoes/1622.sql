CREATE TABLE IF NOT EXISTS registrodeletado (
  codregistrodeletado serial NOT NULL,
  CONSTRAINT pkregistrodeletado PRIMARY KEY (codregistrodeletado)
);

ALTER TABLE configuracao2 ADD COLUMN IF NOT EXISTS app_codcaixa integer;
