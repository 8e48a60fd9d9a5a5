ALTER TABLE configuracao2 ADD COLUMN IF NOT EXISTS rest_quebrarlinhaobsitens boolean DEFAULT false;
