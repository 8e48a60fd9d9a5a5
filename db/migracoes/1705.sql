CREATE TABLE IF NOT EXISTS anotaaipedido (
  codanotaaipedido         serial NOT NULL,
  id                       text,
  _check                   text,
  _from                    text,
  saleschannel             text,
  updatedat                text,
  createdat                timestamp without time zone,
  numeropedido             integer,
  status                   varchar(100),
  tipo                     varchar(100),
  valortotal               double precision,
  cliente                  text,
  endereco                 text,
  pedido                   text,
  codentrega               integer,
  aceito                   boolean DEFAULT false,
  dataaceito               timestamp without time zone,
  erroimportacao           text,
  preparationstartdatetime timestamp without time zone,
  time_max                 timestamp without time zone,
  telefone                 varchar(20),
  descicaopagamento        varchar(100),
  CONSTRAINT pkanotaaipedido PRIMARY KEY (codanotaaipedido)
);

CREATE INDEX IF NOT EXISTS idx_anotaaipedido_id ON anotaaipedido USING btree (id);

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'anotaaipedido' AND constraint_name = 'fkentrega') THEN
    ALTER TABLE anotaaipedido ADD CONSTRAINT fkentrega FOREIGN KEY (codentrega) REFERENCES entrega (codentrega);
  END IF;
END
$$;

ALTER TABLE cliente ADD COLUMN IF NOT EXISTS anotaai_id text;
