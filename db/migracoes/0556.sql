ALTER TABLE emitente ADD COLUMN IF NOT EXISTS excessofaturamento boolean DEFAULT false;
