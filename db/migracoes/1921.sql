ALTER TABLE configuracao2 ADD COLUMN IF NOT EXISTS ativaregrasreforma boolean DEFAULT false;
