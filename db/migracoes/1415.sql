ALTER TABLE produto ADD COLUMN IF NOT EXISTS preco numeric(21,10);

DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM information_schema.columns c
             WHERE c.table_schema = current_schema() AND c.table_name = 'produto' AND c.column_name = 'preco'
               AND (c.data_type <> 'numeric' OR c.numeric_precision IS DISTINCT FROM 21 OR c.numeric_scale IS DISTINCT FROM 10)) THEN
    ALTER TABLE produto ALTER COLUMN preco TYPE numeric(21,10);
  END IF;
END
$$;
