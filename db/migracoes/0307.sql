ALTER TABLE produto ADD COLUMN IF NOT EXISTS fotonobanco bytea;
