CREATE TABLE IF NOT EXISTS movimentoacumulado (
  codmovimentoacumulado serial NOT NULL,
  CONSTRAINT pkmovimentoacumulado PRIMARY KEY (codmovimentoacumulado)
);

CREATE INDEX IF NOT EXISTS idx_movimentoacumulado_codmovimentoacumulado ON movimentoacumulado USING btree (codmovimentoacumulado);
