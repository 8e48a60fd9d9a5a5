CREATE TABLE IF NOT EXISTS rt_anexo (
  codrt_anexo serial NOT NULL,
  anexo       integer,
  descricao   varchar(500),
  CONSTRAINT pkrt_anexo PRIMARY KEY (codrt_anexo)
);

CREATE TABLE IF NOT EXISTS rt_cclasstrib (
  codrt_cclasstrib                     serial NOT NULL,
  cclasstrib                           varchar(6),
  cst                                  varchar(3),
  descricao                            varchar(1000),
  predibs                              numeric(15,4) DEFAULT 0,
  predcbs                              numeric(15,4) DEFAULT 0,
  indtribregular                       boolean DEFAULT false,
  indcredpresoper                      boolean DEFAULT false,
  indestornocred                       boolean DEFAULT false,
  monofasiapadrao                      boolean DEFAULT false,
  monofasiaretidaant                   boolean DEFAULT false,
  monofasiasujeitaretencao             boolean DEFAULT false,
  indpercentualdiferencabiocombustivel boolean DEFAULT false,
  tipoaliquota                         varchar(30),
  anexo                                integer,
  CONSTRAINT pkrt_cclasstrib PRIMARY KEY (codrt_cclasstrib)
);

CREATE TABLE IF NOT EXISTS rt_cst (
  codrt_cst         serial NOT NULL,
  cst               varchar(3),
  descricao         varchar(500),
  indibscbs         boolean DEFAULT false,
  indredbc          boolean DEFAULT false,
  indredaliq        boolean DEFAULT false,
  indtransfcred     boolean DEFAULT false,
  inddif            boolean DEFAULT false,
  indajustecompet   boolean DEFAULT false,
  indibscbsmono     boolean DEFAULT false,
  indcredpresibszfm boolean DEFAULT false,
  CONSTRAINT pkrt_cst PRIMARY KEY (codrt_cst)
);

CREATE INDEX IF NOT EXISTS idx_rt_cst_cst ON rt_cst USING btree (cst);

CREATE INDEX IF NOT EXISTS idx_rt_cclasstrib_cclasstrib ON rt_cclasstrib USING btree (cclasstrib);
