ALTER TABLE produto ADD COLUMN IF NOT EXISTS quantidade double precision;

ALTER TABLE produto ADD COLUMN IF NOT EXISTS preco numeric(10,4);

ALTER TABLE produto ADD COLUMN IF NOT EXISTS precorevenda numeric(10,4);

DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM information_schema.columns c
             WHERE c.table_schema = current_schema() AND c.table_name = 'produto' AND c.column_name = 'quantidade'
               AND (c.data_type NOT IN ('double precision'))) THEN
    ALTER TABLE produto ALTER COLUMN quantidade TYPE double precision;
  END IF;
END
$$;

DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM information_schema.columns c
             WHERE c.table_schema = current_schema() AND c.table_name = 'produto' AND c.column_name = 'preco'
               AND (c.data_type <> 'numeric')) THEN
    ALTER TABLE produto ALTER COLUMN preco TYPE numeric(10,4);
  END IF;
END
$$;

DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM information_schema.columns c
             WHERE c.table_schema = current_schema() AND c.table_name = 'produto' AND c.column_name = 'precorevenda'
               AND (c.data_type <> 'numeric')) THEN
    ALTER TABLE produto ALTER COLUMN precorevenda TYPE numeric(10,4);
  END IF;
END
$$;

ALTER TABLE dispositivos ADD COLUMN IF NOT EXISTS ativo boolean DEFAULT true;
