DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'ifood_loja') THEN
    CREATE TABLE ifood_loja (
      codifoodloja serial NOT NULL,
      merchantid   varchar(100) NOT NULL,
      nome         varchar(150),
      razaosocial  varchar(150),
      selecionada  boolean DEFAULT false,
      created_at   timestamp without time zone DEFAULT now(),
      updated_at   timestamp without time zone DEFAULT now(),
      CONSTRAINT pk_ifood_loja PRIMARY KEY (codifoodloja)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'uk_ifood_loja_merchantid') THEN
    CREATE UNIQUE INDEX uk_ifood_loja_merchantid ON ifood_loja USING btree (merchantid);
  END IF;
END
$$;

DROP TRIGGER IF EXISTS tg_atualizar_timestamp_ifood_loja ON ifood_loja;

CREATE TRIGGER tg_atualizar_timestamp_ifood_loja BEFORE UPDATE ON ifood_loja FOR EACH ROW EXECUTE PROCEDURE atualizar_timestamp();

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('merchantid', 'varchar(100)')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'polling' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE polling ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;
