ALTER TABLE produto ADD COLUMN IF NOT EXISTS codgrupo integer;

CREATE INDEX IF NOT EXISTS idx_produto_codgrupo ON produto USING btree (codgrupo);
