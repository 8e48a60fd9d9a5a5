ALTER TABLE produto ADD COLUMN IF NOT EXISTS exportar boolean DEFAULT false;
