ALTER TABLE produto ADD COLUMN IF NOT EXISTS altura double precision;

ALTER TABLE produto ADD COLUMN IF NOT EXISTS largura double precision;

ALTER TABLE produto ADD COLUMN IF NOT EXISTS profundidade double precision;
