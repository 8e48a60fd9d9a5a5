ALTER TABLE produto ADD COLUMN IF NOT EXISTS exibirnoappcliente boolean DEFAULT true;
