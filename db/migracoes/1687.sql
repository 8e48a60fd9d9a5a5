ALTER TABLE produto ADD COLUMN IF NOT EXISTS descricao varchar(120);

DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM information_schema.columns c
             WHERE c.table_schema = current_schema() AND c.table_name = 'produto' AND c.column_name = 'descricao'
               AND (c.data_type = 'character varying' AND c.character_maximum_length < 120)) THEN
    ALTER TABLE produto ALTER COLUMN descricao TYPE varchar(120);
  END IF;
END
$$;

ALTER TABLE produto ADD COLUMN IF NOT EXISTS ipiporunidade boolean DEFAULT false;
