CREATE TABLE IF NOT EXISTS integracao (
  codintegracao                serial NOT NULL,
  if_usercode                  varchar(50),
  if_authorizationcodeverifier varchar(200),
  if_authorizationcode         varchar(200),
  if_accesstoken               varchar(2000),
  if_refreshtoken              varchar(2000),
  if_expiresin                 timestamp without time zone,
  if_merchantid                varchar(100),
  if_nomeloja                  varchar(150),
  statusloja                   text,
  CONSTRAINT pkintegracao PRIMARY KEY (codintegracao)
);

CREATE TABLE IF NOT EXISTS polling (
  codpolling          serial NOT NULL,
  codentrega          integer,
  code                varchar(30),
  fullcode            varchar(30),
  orderid             varchar(100),
  pedido              text,
  displayid           varchar(100),
  datahorapedido      timestamp without time zone,
  tipo                varchar(30),
  agendado            boolean DEFAULT false,
  datahoraagendamento timestamp without time zone,
  previsaoentrega     timestamp without time zone,
  status              varchar(30),
  CONSTRAINT pkpolling PRIMARY KEY (codpolling)
);

ALTER TABLE configuracao2 ADD COLUMN IF NOT EXISTS integracaoifood boolean DEFAULT false;

ALTER TABLE configuracao2 ADD COLUMN IF NOT EXISTS integracao_online integer;

ALTER TABLE configuracao2 ADD COLUMN IF NOT EXISTS integracao_credito integer;

ALTER TABLE configuracao2 ADD COLUMN IF NOT EXISTS integracao_debito integer;

ALTER TABLE entrega ADD COLUMN IF NOT EXISTS codpolling integer;

CREATE INDEX IF NOT EXISTS idx_polling_orderid ON polling USING btree (orderid);
