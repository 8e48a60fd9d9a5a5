ALTER TABLE produto ADD COLUMN IF NOT EXISTS oferecerobs boolean DEFAULT true;
