ALTER TABLE produto ADD COLUMN IF NOT EXISTS app_pdv_solicitartotal boolean;
