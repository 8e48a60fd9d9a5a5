ALTER TABLE produto ADD COLUMN IF NOT EXISTS app_perc_desconto_maximo numeric(5,2);

ALTER TABLE produto ADD COLUMN IF NOT EXISTS app_perc_acrescimo_maximo numeric(5,2);

ALTER TABLE produto ADD COLUMN IF NOT EXISTS app_fracao_incrementar_preco numeric(10,2);
