ALTER TABLE produto ADD COLUMN IF NOT EXISTS ficha boolean;
