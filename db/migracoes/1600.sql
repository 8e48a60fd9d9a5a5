DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM information_schema.columns c
             WHERE c.table_schema = current_schema() AND c.table_name = 'produto' AND c.column_name = 'codalternativoa'
               AND (c.data_type = 'character varying' AND c.character_maximum_length < 50)) THEN
    ALTER TABLE produto ALTER COLUMN codalternativoa TYPE varchar(50);
  END IF;
END
$$;

ALTER TABLE configuracao2 ADD COLUMN IF NOT EXISTS ultimaexportacaoimportacaoapi timestamp without time zone DEFAULT NULL;
