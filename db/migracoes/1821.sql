ALTER TABLE produto ADD COLUMN IF NOT EXISTS proporcaocalculopreco double precision;

ALTER TABLE produto ADD COLUMN IF NOT EXISTS unidadeproporcional varchar(10);
