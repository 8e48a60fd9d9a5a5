ALTER TABLE bloqueiadelete ADD COLUMN IF NOT EXISTS sequenciaprodutopedido integer;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'bloqueiadelete' AND constraint_name = 'fk_bloqueiadelete_produtopedido') THEN
    ALTER TABLE bloqueiadelete ADD CONSTRAINT fk_bloqueiadelete_produtopedido FOREIGN KEY (sequenciaprodutopedido) REFERENCES produtopedido (sequencia);
  END IF;
END
$$;

CREATE INDEX IF NOT EXISTS idx_bloqueiadelete_sequenciaprodutopedido ON bloqueiadelete USING btree (sequenciaprodutopedido);

CREATE OR REPLACE FUNCTION bloqueio()
  RETURNS trigger AS
$BODY$
BEGIN
  INSERT INTO bloqueiadelete (tabela, sequenciaprodutopedido) VALUES ('produtopedido', NEW.sequencia);
  RETURN NEW;
END;
$BODY$
  LANGUAGE plpgsql;

DROP TRIGGER IF EXISTS tg_bloqueio_produtopedido ON produtopedido;

CREATE TRIGGER tg_bloqueio_produtopedido AFTER INSERT ON produtopedido FOR EACH ROW EXECUTE PROCEDURE bloqueio();
