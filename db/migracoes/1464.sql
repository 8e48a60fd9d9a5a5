ALTER TABLE configuracao2 ADD COLUMN IF NOT EXISTS modelocatraca varchar(100);

ALTER TABLE configuracao2 ADD COLUMN IF NOT EXISTS caminhoarquivocatraca varchar(200);
