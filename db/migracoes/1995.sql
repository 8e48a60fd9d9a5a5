CREATE TABLE IF NOT EXISTS dashboard_movimento (
  id                      serial NOT NULL,
  chave_integracao        varchar(255) NOT NULL,
  origem                  varchar(60) NOT NULL,
  operacao                varchar(60) NOT NULL,
  tipo                    varchar(60) NOT NULL,
  status_movimento        varchar(60) NOT NULL,
  cnpj_emitente           varchar(18) NOT NULL,
  imei                    varchar(255) NOT NULL,
  cod_movimento_app       integer,
  cod_movimento_acumulado integer,
  cod_caixa               integer,
  ecf                     varchar(20),
  cod_funcionario         integer,
  funcionario             varchar(255),
  cod_cliente             integer,
  cliente                 varchar(255),
  cod_movimento_local     varchar(120),
  cod_movimento_servidor  varchar(120),
  cod_venda               integer,
  cod_mesa                integer,
  cod_pedido              integer,
  sequencia               integer,
  data_abertura           timestamp without time zone,
  data_fechamento         timestamp without time zone,
  data_cancelamento       timestamp without time zone,
  data_snapshot           timestamp without time zone,
  total_produtos          numeric(18,4),
  taxa_entrega            numeric(18,4),
  acrescimo               numeric(18,4),
  desconto                numeric(18,4),
  total_geral             numeric(18,4),
  troco                   numeric(18,4),
  cancelado               boolean,
  fechado                 boolean,
  observacoes             text,
  extras                  text,
  status_fila             varchar(20) NOT NULL DEFAULT 'PENDENTE',
  tentativas              integer NOT NULL DEFAULT 0,
  ultima_tentativa_em     timestamp without time zone,
  proxima_tentativa_em    timestamp without time zone,
  enviado_em              timestamp without time zone,
  ultimo_erro             text,
  payload_json            text NOT NULL,
  created_at              timestamp without time zone NOT NULL DEFAULT now(),
  updated_at              timestamp without time zone NOT NULL DEFAULT now(),
  CONSTRAINT pk_dashboard_movimento PRIMARY KEY (id)
);

CREATE TABLE IF NOT EXISTS dashboard_movimento_item (
  id                     serial NOT NULL,
  dashboard_movimento_id integer NOT NULL,
  sequencia              integer,
  cod_produto            integer,
  descricao              varchar(255),
  quantidade             numeric(18,4),
  valor_unitario         numeric(18,4),
  valor_total            numeric(18,4),
  desconto               numeric(18,4),
  acrescimo              numeric(18,4),
  observacao             text,
  situacao               varchar(60),
  cancelado              boolean,
  imei                   varchar(255),
  unidade                varchar(20),
  extras                 text,
  created_at             timestamp without time zone NOT NULL DEFAULT now(),
  updated_at             timestamp without time zone NOT NULL DEFAULT now(),
  CONSTRAINT pk_dashboard_movimento_item PRIMARY KEY (id)
);

CREATE TABLE IF NOT EXISTS dashboard_movimento_pgto (
  id                        serial NOT NULL,
  dashboard_movimento_id    integer NOT NULL,
  sequencia                 integer,
  cod_forma_pagamento       integer,
  descricao_forma_pagamento varchar(255),
  valor_pago                numeric(18,4),
  troco                     numeric(18,4),
  data_pagamento            timestamp without time zone,
  cancelado                 boolean,
  imei                      varchar(255),
  nome_pagador              varchar(255),
  nsu                       varchar(120),
  bandeira                  varchar(120),
  tipo_operacao             varchar(120),
  documento_vinculado       varchar(255),
  tef                       boolean,
  numero_parcela            integer,
  data_vencimento           timestamp without time zone,
  extras                    text,
  created_at                timestamp without time zone NOT NULL DEFAULT now(),
  updated_at                timestamp without time zone NOT NULL DEFAULT now(),
  CONSTRAINT pk_dashboard_movimento_pgto PRIMARY KEY (id)
);

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'dashboard_movimento' AND constraint_name = 'uq_dashboard_movimento_chave') THEN
    ALTER TABLE dashboard_movimento ADD CONSTRAINT uq_dashboard_movimento_chave UNIQUE (chave_integracao);
  END IF;
END
$$;

CREATE INDEX IF NOT EXISTS idx_dashboard_movimento_fila ON dashboard_movimento USING btree (status_fila, proxima_tentativa_em, created_at);

CREATE INDEX IF NOT EXISTS idx_dashboard_movimento_tipo ON dashboard_movimento USING btree (origem, tipo, created_at);

CREATE INDEX IF NOT EXISTS idx_dashboard_movimento_entrega_identidade ON dashboard_movimento USING btree (cnpj_emitente, origem, cod_movimento_app, cod_movimento_servidor);

CREATE INDEX IF NOT EXISTS idx_dashboard_movimento_mesa_identidade ON dashboard_movimento USING btree (cnpj_emitente, origem, cod_mesa, cod_pedido);

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'dashboard_movimento_item' AND constraint_name = 'fk_dashboard_movimento_item_movimento') THEN
    ALTER TABLE dashboard_movimento_item ADD CONSTRAINT fk_dashboard_movimento_item_movimento FOREIGN KEY (dashboard_movimento_id) REFERENCES dashboard_movimento (id) ON DELETE CASCADE;
  END IF;
END
$$;

CREATE INDEX IF NOT EXISTS idx_dashboard_movimento_item_movimento ON dashboard_movimento_item USING btree (dashboard_movimento_id);

ALTER TABLE dashboard_movimento_item ADD COLUMN IF NOT EXISTS cod_funcionario integer;

ALTER TABLE dashboard_movimento_item ADD COLUMN IF NOT EXISTS funcionario varchar(255);

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'dashboard_movimento_pgto' AND constraint_name = 'fk_dashboard_movimento_pgto_movimento') THEN
    ALTER TABLE dashboard_movimento_pgto ADD CONSTRAINT fk_dashboard_movimento_pgto_movimento FOREIGN KEY (dashboard_movimento_id) REFERENCES dashboard_movimento (id) ON DELETE CASCADE;
  END IF;
END
$$;

CREATE INDEX IF NOT EXISTS idx_dashboard_movimento_pgto_movimento ON dashboard_movimento_pgto USING btree (dashboard_movimento_id);

ALTER TABLE dashboard_movimento_pgto ADD COLUMN IF NOT EXISTS cod_funcionario integer;

ALTER TABLE dashboard_movimento_pgto ADD COLUMN IF NOT EXISTS funcionario varchar(255);
