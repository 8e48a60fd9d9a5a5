ALTER TABLE dashboard_movimento_item ADD COLUMN IF NOT EXISTS cod_grupo integer;

ALTER TABLE dashboard_movimento_item ADD COLUMN IF NOT EXISTS grupo varchar(120);

CREATE INDEX IF NOT EXISTS idx_dashboard_movimento_item_cod_grupo ON dashboard_movimento_item USING btree (cod_grupo);
