CREATE TABLE IF NOT EXISTS codigonatureza (
  codcodigonatureza serial NOT NULL,
  codigo            varchar(10),
  descricao         varchar(500),
  CONSTRAINT pkcodigonatureza PRIMARY KEY (codcodigonatureza)
);
