ALTER TABLE grupo ADD COLUMN IF NOT EXISTS ingresso boolean DEFAULT false;
