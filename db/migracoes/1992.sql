CREATE TABLE IF NOT EXISTS configuracaoconsultatributaria (
  codconfiguracaoconsultatributaria serial NOT NULL,
  CONSTRAINT pkconfiguracaoconsultatributaria PRIMARY KEY (codconfiguracaoconsultatributaria)
);

CREATE TABLE IF NOT EXISTS consulta_tributaria_retorno_lote (
  codconsulta_tributaria_retorno_lote serial NOT NULL,
  CONSTRAINT pkconsulta_tributaria_retorno_lote PRIMARY KEY (codconsulta_tributaria_retorno_lote)
);
