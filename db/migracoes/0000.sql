CREATE TABLE IF NOT EXISTS atualizar (
  codatualizar serial NOT NULL,
  CONSTRAINT pkatualizar PRIMARY KEY (codatualizar)
);

CREATE TABLE IF NOT EXISTS buscapreco (
  codbuscapreco serial NOT NULL,
  CONSTRAINT pkbuscapreco PRIMARY KEY (codbuscapreco)
);

CREATE TABLE IF NOT EXISTS codigobarravenda (
  codcodigobarravenda serial NOT NULL,
  CONSTRAINT pkcodigobarravenda PRIMARY KEY (codcodigobarravenda)
);

CREATE TABLE IF NOT EXISTS curva_abc (
  codcurva_abc serial NOT NULL,
  CONSTRAINT pkcurva_abc PRIMARY KEY (codcurva_abc)
);

CREATE TABLE IF NOT EXISTS historicoproduto (
  codhistoricoproduto serial NOT NULL,
  CONSTRAINT pkhistoricoproduto PRIMARY KEY (codhistoricoproduto)
);

CREATE TABLE IF NOT EXISTS impressorasfiscais (
  codimpressorasfiscais serial NOT NULL,
  CONSTRAINT pkimpressorasfiscais PRIMARY KEY (codimpressorasfiscais)
);

CREATE TABLE IF NOT EXISTS imprimeetiqueta (
  codimprimeetiqueta serial NOT NULL,
  CONSTRAINT pkimprimeetiqueta PRIMARY KEY (codimprimeetiqueta)
);

CREATE TABLE IF NOT EXISTS precosiguais (
  codprecosiguais serial NOT NULL,
  CONSTRAINT pkprecosiguais PRIMARY KEY (codprecosiguais)
);

CREATE TABLE IF NOT EXISTS registro60i (
  codregistro60i serial NOT NULL,
  CONSTRAINT pkregistro60i PRIMARY KEY (codregistro60i)
);

CREATE TABLE IF NOT EXISTS sugestaocompra (
  codsugestaocompra serial NOT NULL,
  CONSTRAINT pksugestaocompra PRIMARY KEY (codsugestaocompra)
);

CREATE TABLE IF NOT EXISTS vinculacfop (
  codvinculacfop serial NOT NULL,
  CONSTRAINT pkvinculacfop PRIMARY KEY (codvinculacfop)
);

DROP VIEW IF EXISTS relprodutovenda;

DROP VIEW IF EXISTS relprodutocompra;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS versaobanco varchar(20);

ALTER TABLE emitente ADD COLUMN IF NOT EXISTS codcidade integer;

ALTER TABLE emitente ADD COLUMN IF NOT EXISTS cnpjcpf varchar(18);

ALTER TABLE emitente ADD COLUMN IF NOT EXISTS codregime integer;

ALTER TABLE emitente ADD COLUMN IF NOT EXISTS versaobanco varchar(20);

ALTER TABLE funcionario ADD COLUMN IF NOT EXISTS administrador boolean;

ALTER TABLE produto ADD COLUMN IF NOT EXISTS classe varchar(30);
