CREATE TABLE IF NOT EXISTS operacaoadm (
  codoperacaoadm serial NOT NULL,
  formulario     varchar(50),
  codusuario     integer,
  dataoperacao   timestamp without time zone,
  tipooperacao   varchar(150),
  CONSTRAINT pkoperacaoadm PRIMARY KEY (codoperacaoadm)
);
