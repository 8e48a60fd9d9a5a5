ALTER TABLE cidade ADD COLUMN IF NOT EXISTS regiao varchar(50);
