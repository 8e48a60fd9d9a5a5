ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS datanascimentoobrigatorio BOOLEAN DEFAULT FALSE;
