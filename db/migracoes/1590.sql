ALTER TABLE produto ADD COLUMN IF NOT EXISTS unidademedida varchar(10) DEFAULT 'UN';

ALTER TABLE produto ADD COLUMN IF NOT EXISTS tipo varchar(20) DEFAULT 'Normal';

ALTER TABLE produto ADD COLUMN IF NOT EXISTS classificacaoservico varchar(4) DEFAULT '';

ALTER TABLE produto ALTER COLUMN unidademedida SET DEFAULT 'UN';

ALTER TABLE produto ALTER COLUMN tipo SET DEFAULT 'Normal';
