ALTER TABLE configuracao2 ADD COLUMN IF NOT EXISTS pdv_alerta_tela_cheia boolean DEFAULT false;
