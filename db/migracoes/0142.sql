CREATE TABLE IF NOT EXISTS condutornomdfe (
  codcondutornomdfe serial NOT NULL,
  CONSTRAINT pkcondutornomdfe PRIMARY KEY (codcondutornomdfe)
);

CREATE TABLE IF NOT EXISTS configuracaoformulariolistas (
  configuracaoformulariolistas serial NOT NULL,
  codconfiguracaoformulario    integer,
  nomelista                    varchar(100),
  lista                        bytea,
  tamanhofonte                 integer,
  ordenacao                    varchar(50),
  CONSTRAINT pkconfiguracaoformulariolistas PRIMARY KEY (configuracaoformulariolistas)
);

CREATE TABLE IF NOT EXISTS historicoregistro (
  codhistoricoregistro serial NOT NULL,
  codfuncionario       integer,
  datahora             timestamp without time zone,
  modulo               varchar(100) DEFAULT '',
  tabelabanco          varchar(100) DEFAULT '',
  codregistro          integer,
  sequenciaregistro    integer,
  informacoes          text,
  tipoalteracao        varchar(50) DEFAULT '',
  CONSTRAINT pkhistoricoregistro PRIMARY KEY (codhistoricoregistro)
);

CREATE TABLE IF NOT EXISTS permissaofuncionario (
  codpermissaofuncionario serial NOT NULL,
  CONSTRAINT pkpermissaofuncionario PRIMARY KEY (codpermissaofuncionario)
);

CREATE TABLE IF NOT EXISTS relatorio (
  codrelatorio     serial NOT NULL,
  nomerelatorio    varchar(150),
  modulo           varchar(150) DEFAULT '',
  orientacao       varchar(10) DEFAULT 'Retrato',
  numerorelatorio  integer,
  arquivorelatorio bytea,
  datarelatorio    date,
  tabelamodulo     varchar(150) DEFAULT '',
  tamanhofonte     integer DEFAULT 10,
  zebrado          boolean DEFAULT true,
  CONSTRAINT pkrelatorio PRIMARY KEY (codrelatorio)
);

CREATE TABLE IF NOT EXISTS relatoriocampo (
  codrelatoriocampo serial NOT NULL,
  codrelatorio      integer,
  campo             varchar(150) DEFAULT '',
  caption           varchar(150) DEFAULT '',
  posicao           integer,
  visivel           boolean DEFAULT false,
  largura           double precision DEFAULT 0,
  agrupar           boolean DEFAULT false,
  totalizar         boolean DEFAULT false,
  tipocampo         varchar(30) DEFAULT '',
  alinhamento       varchar(15) DEFAULT 'Esquerda',
  formula           varchar(1000) DEFAULT '',
  formato           varchar(25) DEFAULT 'Nenhuma',
  CONSTRAINT pkrelatoriocampo PRIMARY KEY (codrelatoriocampo)
);

CREATE TABLE IF NOT EXISTS relatoriofiltro (
  codrelatoriofiltro serial NOT NULL,
  codrelatorio       integer,
  filtro             varchar(150) DEFAULT '',
  campo              varchar(150) DEFAULT '',
  caption            varchar(150) DEFAULT '',
  valorpadrao        varchar(150) DEFAULT '',
  posicao            integer,
  tipocampo          varchar(30) DEFAULT '',
  CONSTRAINT pkrelatoriofiltro PRIMARY KEY (codrelatoriofiltro)
);

CREATE TABLE IF NOT EXISTS relatorioordenacao (
  codrelatorioordenacao serial NOT NULL,
  codrelatorio          integer,
  campo                 varchar(150) DEFAULT '',
  caption               varchar(150) DEFAULT '',
  decrescente           boolean DEFAULT false,
  posicao               integer,
  CONSTRAINT pkrelatorioordenacao PRIMARY KEY (codrelatorioordenacao)
);

CREATE TABLE IF NOT EXISTS xmlmdfe (
  codxmlmdfe serial NOT NULL,
  CONSTRAINT pkxmlmdfe PRIMARY KEY (codxmlmdfe)
);

CREATE SEQUENCE IF NOT EXISTS configuracaomdfe_codconfiguracaomdfe_seq;

ALTER TABLE configuracaomdfe ALTER COLUMN codconfiguracaomdfe SET DEFAULT nextval('configuracaomdfe_codconfiguracaomdfe_seq'::regclass);

ALTER SEQUENCE configuracaomdfe_codconfiguracaomdfe_seq OWNED BY configuracaomdfe.codconfiguracaomdfe;

CREATE SEQUENCE IF NOT EXISTS veiculonomdfe_codveiculonomdfe_seq;

ALTER TABLE veiculonomdfe ALTER COLUMN codveiculonomdfe SET DEFAULT nextval('veiculonomdfe_codveiculonomdfe_seq'::regclass);

ALTER SEQUENCE veiculonomdfe_codveiculonomdfe_seq OWNED BY veiculonomdfe.codveiculonomdfe;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'funcionario' AND constraint_type = 'PRIMARY KEY') THEN
    ALTER TABLE funcionario ADD CONSTRAINT pkfuncionario PRIMARY KEY (codfuncionario);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'historicoregistro' AND constraint_name = 'fk_historicoregistro_funcionario') THEN
    ALTER TABLE historicoregistro ADD CONSTRAINT fk_historicoregistro_funcionario FOREIGN KEY (codfuncionario) REFERENCES funcionario (codfuncionario);
  END IF;
END
$$;

CREATE INDEX IF NOT EXISTS idx_historicoregistro_codregistro ON historicoregistro USING btree (codregistro);

CREATE INDEX IF NOT EXISTS idx_historicoregistro_codfuncionario ON historicoregistro USING btree (codfuncionario);

CREATE INDEX IF NOT EXISTS idx_historicoregistro_modulo ON historicoregistro USING btree (modulo);

CREATE INDEX IF NOT EXISTS idx_historicoregistro_sequenciaregistro ON historicoregistro USING btree (sequenciaregistro);

CREATE INDEX IF NOT EXISTS idx_historicoregistro_tabelabanco ON historicoregistro USING btree (tabelabanco);

CREATE INDEX IF NOT EXISTS idx_historicoregistro_tipoalteracao ON historicoregistro USING btree (tipoalteracao);

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'configuracaoformulariolistas' AND constraint_name = 'fk_configuracaoformulariolistas_configuracaoformulario') THEN
    ALTER TABLE configuracaoformulariolistas ADD CONSTRAINT fk_configuracaoformulariolistas_configuracaoformulario FOREIGN KEY (codconfiguracaoformulario) REFERENCES configuracaoformulario (codconfiguracaoformulario);
  END IF;
END
$$;

CREATE INDEX IF NOT EXISTS idxrelatoriocodrelatorio ON relatorio USING btree (codrelatorio);

CREATE INDEX IF NOT EXISTS idxrelatoriomodulo ON relatorio USING btree (modulo);

CREATE INDEX IF NOT EXISTS idxrelatoriocampocodrelatorio ON relatoriocampo USING btree (codrelatorio);

CREATE INDEX IF NOT EXISTS idxrelatoriocampocodrelatoriocampo ON relatoriocampo USING btree (codrelatoriocampo);

CREATE INDEX IF NOT EXISTS idxrelatoriofiltrocodrelatorio ON relatoriofiltro USING btree (codrelatorio);

CREATE INDEX IF NOT EXISTS idxrelatoriofiltrocodrelatoriofiltro ON relatoriofiltro USING btree (codrelatoriofiltro);

CREATE INDEX IF NOT EXISTS idxrelatorioordenacaocodrelatorio ON relatorioordenacao USING btree (codrelatorio);

CREATE INDEX IF NOT EXISTS idxrelatorioordenacaocodrelatorioordenacao ON relatorioordenacao USING btree (codrelatorioordenacao);
