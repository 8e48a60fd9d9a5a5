ALTER TABLE produto ADD COLUMN IF NOT EXISTS qtdficha integer;
