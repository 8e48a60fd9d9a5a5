DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'idx_produto_codgrupo') THEN
    CREATE INDEX idx_produto_codgrupo ON produto USING btree (codgrupo);
  END IF;
END
$$;
