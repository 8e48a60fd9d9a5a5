ALTER TABLE produto ADD COLUMN IF NOT EXISTS posicao integer;
