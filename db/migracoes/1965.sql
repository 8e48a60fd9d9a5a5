ALTER TABLE produto ADD COLUMN IF NOT EXISTS app_ingresso_dt_inicial date;

ALTER TABLE produto ADD COLUMN IF NOT EXISTS app_ingresso_dt_final date;
