ALTER TABLE funcionario ADD COLUMN IF NOT EXISTS alertacorrecaort boolean DEFAULT true;
