ALTER TABLE configuracao2 ADD COLUMN IF NOT EXISTS ativourtautomatico boolean DEFAULT false;
