ALTER TABLE produto ADD COLUMN IF NOT EXISTS nomeimagemapi varchar(150) DEFAULT '';
