ALTER TABLE grupo ADD COLUMN IF NOT EXISTS exibirgrupotablet boolean DEFAULT true;
