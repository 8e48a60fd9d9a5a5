-- colunas_cadastros.sql: colunas de cidades, clientes, funcionários, emitente, caixas e formas de pagamento
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('nomecidade', 'varchar(41)'),
      ('uf'        , 'varchar(2)')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'cidade' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE cidade ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('aliquota', 'double precision DEFAULT 0')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'regimetributario' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE regimetributario ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('razaosocial'               , 'varchar(60)'),
      ('nomefantasia'              , 'varchar(41)'),
      ('app_rep'                   , 'boolean DEFAULT false'),
      ('app_pix'                   , 'boolean DEFAULT false'),
      ('app_pedido'                , 'boolean DEFAULT false'),
      ('app_restaurante'           , 'boolean DEFAULT false'),
      ('app_cliente'               , 'boolean DEFAULT false'),
      ('app_consultaproduto'       , 'boolean DEFAULT false'),
      ('app_solicitacaoproduto'    , 'boolean DEFAULT false'),
      ('app_coleta'                , 'boolean DEFAULT false'),
      ('app_conferenciaentrada'    , 'boolean DEFAULT false'),
      ('app_pdv'                   , 'boolean DEFAULT false'),
      ('app_ficha'                 , 'boolean DEFAULT false'),
      ('app_ingresso'              , 'boolean DEFAULT false'),
      ('telefone'                  , 'varchar(14)'),
      ('email'                     , 'varchar(50)'),
      ('app_receber'               , 'boolean DEFAULT false'),
      ('cep'                       , 'text'),
      ('app_exporta_contasareceber', 'boolean DEFAULT false'),
      ('responsavel'               , 'varchar(60)'),
      ('logradouro'                , 'varchar(60)'),
      ('numero'                    , 'varchar(20)'),
      ('complemento'               , 'varchar(60)'),
      ('bairro'                    , 'varchar(60)'),
      ('fax'                       , 'varchar(14)'),
      ('celular'                   , 'varchar(14)'),
      ('inscricaoestadualrg'       , 'varchar(20)'),
      ('inscricaomunicipal'        , 'varchar(20)'),
      ('site'                      , 'varchar(100)'),
      ('cnaeprimario'              , 'varchar(10)'),
      ('cnaesecundario'            , 'varchar(10)'),
      ('versaosistema'             , 'varchar(20)'),
      ('versaosintegra'            , 'varchar(20)'),
      ('versaospedicms'            , 'varchar(20)'),
      ('versaospedpiscofins'       , 'varchar(20)'),
      ('versaoquorvanepdv'         , 'varchar(20)'),
      ('cpfresponsavel'            , 'varchar(14)'),
      ('cei'                       , 'varchar(20)'),
      ('farmacia'                  , 'boolean DEFAULT false'),
      ('industria'                 , 'boolean DEFAULT false'),
      ('atividadepreponderante'    , 'varchar(100)')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'emitente' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE emitente ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('codvendedor'        , 'integer'),
      ('nomefantasia'       , 'varchar(41)'),
      ('contato'            , 'varchar(30)'),
      ('cep'                , 'varchar(9)'),
      ('telefone'           , 'varchar(14)'),
      ('fax'                , 'varchar(14)'),
      ('celular'            , 'varchar(14)'),
      ('inscricaoestadualrg', 'varchar(20)'),
      ('inscricaomunicipal' , 'varchar(10)'),
      ('rt_indfinal'        , 'varchar(40)'),
      ('rt_tpentegov'       , 'varchar(40)'),
      ('email'              , 'varchar(1000)'),
      ('cnpjcpf'            , 'varchar(18)'),
      ('tipopreco'          , 'varchar(15)'),
      ('exibirnodispositivo', 'boolean DEFAULT false'),
      ('inativo'            , 'boolean DEFAULT false'),
      ('acrescimoindividual', 'double precision'),
      ('pedidocomst'        , 'boolean DEFAULT false'),
      ('codcidade'          , 'integer'),
      ('created_at'         , 'timestamp without time zone DEFAULT date_trunc(''second'', now())'),
      ('updated_at'         , 'timestamp without time zone DEFAULT date_trunc(''second'', now())'),
      ('idapp'              , 'integer DEFAULT null'),
      ('imei'               , 'varchar(200) DEFAULT null'),
      ('codigooriginal'     , 'integer'),
      ('tipoassinante'      , 'varchar(30)'),
      ('codtabelapreco'     , 'integer DEFAULT 0'),
      ('pontoreferencia'    , 'varchar(41)'),
      ('anotaai_phone'      , 'varchar(100)'),
      ('dataalvara'         , 'date'),
      ('entrega_cnpjcpf'    , 'varchar(14)'),
      ('entrega_xnome'      , 'varchar(60)'),
      ('entrega_logradouro' , 'varchar(60)'),
      ('entrega_numero'     , 'varchar(60)'),
      ('entrega_complemento', 'varchar(60)'),
      ('entrega_bairro'     , 'varchar(60)'),
      ('entrega_codcidade'  , 'integer'),
      ('entrega_cep'        , 'varchar(8)'),
      ('entrega_telefone'   , 'varchar(14)'),
      ('entrega_email'      , 'varchar(60)'),
      ('entrega_ie'         , 'varchar(14)'),
      ('codrota'            , 'integer')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'cliente' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE cliente ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('nomerota', 'varchar(60)')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'rota' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE rota ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('nome'                                         , 'varchar(41)'),
      ('usuario'                                      , 'varchar(20)'),
      ('senha'                                        , 'varchar(20)'),
      ('app_cardapio'                                 , 'boolean DEFAULT false'),
      ('app_codmesa'                                  , 'integer DEFAULT null'),
      ('app_cliente'                                  , 'boolean DEFAULT false'),
      ('app_consultaproduto'                          , 'boolean DEFAULT false'),
      ('app_solicitacaoproduto'                       , 'boolean DEFAULT false'),
      ('app_coleta'                                   , 'boolean DEFAULT false'),
      ('app_rep'                                      , 'boolean DEFAULT false'),
      ('app_conferenciaentrada'                       , 'boolean DEFAULT false'),
      ('app_pedido'                                   , 'boolean DEFAULT false'),
      ('app_pdv'                                      , 'boolean DEFAULT false'),
      ('app_ficha'                                    , 'boolean DEFAULT false'),
      ('app_mesa'                                     , 'boolean DEFAULT false'),
      ('app_entrega'                                  , 'boolean DEFAULT false'),
      ('app_balcao'                                   , 'boolean DEFAULT false'),
      ('app_ingresso'                                 , 'boolean DEFAULT false'),
      ('app_ativo'                                    , 'boolean DEFAULT true'),
      ('app_exibir_fp_restrita'                       , 'boolean DEFAULT false NOT NULL'),
      ('codcidade'                                    , 'integer'),
      ('app_receber'                                  , 'boolean DEFAULT false'),
      ('app_alterarquantidadeproduto'                 , 'boolean DEFAULT false'),
      ('rest_rel_fechamento_listamesa'                , 'boolean DEFAULT true'),
      ('rest_rel_fechamento_listaentrega'             , 'boolean DEFAULT true'),
      ('rest_rel_fechamento_totalizadores'            , 'boolean DEFAULT true'),
      ('rest_rel_fechamento_totalizadoresporpagamento', 'boolean DEFAULT true'),
      ('rest_rel_fechamento_pagamentoportipo'         , 'boolean DEFAULT true'),
      ('rest_rel_fechamento_movimentocaixa'           , 'boolean DEFAULT true'),
      ('rest_rel_fechamento_comissao'                 , 'boolean DEFAULT true'),
      ('rest_rel_fechamento_vendaporvendedor'         , 'boolean DEFAULT true'),
      ('rest_rel_fechamento_produtos'                 , 'boolean DEFAULT true'),
      ('rest_rel_fechamento_cancelamentos'            , 'boolean DEFAULT true'),
      ('rest_rel_fechamento_produtocancelado'         , 'boolean DEFAULT true'),
      ('rest_rel_fechamento_pagamentodetalhado'       , 'boolean DEFAULT true'),
      ('rest_cancelamentoproduto'                     , 'boolean DEFAULT false'),
      ('rest_cancelamentomesa'                        , 'boolean DEFAULT false'),
      ('rest_cancelamentoentrega'                     , 'boolean DEFAULT false'),
      ('rest_rel_fechamento'                          , 'boolean DEFAULT false'),
      ('rest_rel_entrega'                             , 'boolean DEFAULT false'),
      ('rest_rel_curvaabc'                            , 'boolean DEFAULT false'),
      ('rest_rel_mensalista'                          , 'boolean DEFAULT false'),
      ('rest_rel_produtos'                            , 'boolean DEFAULT false'),
      ('rest_rel_ajusteformapagamento'                , 'boolean DEFAULT false'),
      ('rest_rel_fechamento_horas_maximo_intervalo'   , 'integer DEFAULT 0'),
      ('rest_permitir_zerarcomissao'                  , 'boolean DEFAULT false'),
      ('rest_rel_fechamento_comissaozerada'           , 'boolean DEFAULT true'),
      ('app_validaficha_ingresso'                     , 'boolean DEFAULT false'),
      ('app_producao'                                 , 'boolean DEFAULT false'),
      ('app_pagamentoavulso'                          , 'boolean DEFAULT false NOT NULL'),
      ('app_alterar_produto_bloqueado'                , 'boolean DEFAULT false'),
      ('entregador'                                   , 'boolean DEFAULT false'),
      ('app_alterar_foto_produto'                     , 'boolean DEFAULT false'),
      ('respvisor'                                    , 'boolean DEFAULT false NOT NULL'),
      ('cpf'                                          , 'varchar(14)'),
      ('rg'                                           , 'varchar(20)'),
      ('logradouro'                                   , 'varchar(60)'),
      ('numero'                                       , 'varchar(20)'),
      ('bairro'                                       , 'varchar(60)'),
      ('cep'                                          , 'varchar(9)'),
      ('telefone'                                     , 'varchar(14)'),
      ('celular'                                      , 'varchar(14)'),
      ('email'                                        , 'varchar(100)'),
      ('datanascimento'                               , 'date')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'funcionario' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE funcionario ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('ultilizarmultiplosprecostabelapreco', 'boolean DEFAULT false'),
      ('valormaxdesconto'                   , 'numeric(10,2)'),
      ('inativo'                            , 'boolean DEFAULT false'),
      ('saldo_dc'                           , 'double precision DEFAULT 0'),
      ('nome'                               , 'varchar(41)')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'vendedor' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE vendedor ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('codmovimentoacumulado'           , 'integer'),
      ('controlacaixa'                   , 'boolean DEFAULT false'),
      ('ns'                              , 'varchar(100)'),
      ('created_at'                      , 'timestamp without time zone DEFAULT date_trunc(''second'', now())'),
      ('updated_at'                      , 'timestamp without time zone DEFAULT date_trunc(''second'', now())'),
      ('online'                          , 'boolean DEFAULT false'),
      ('usaterminalrecebimento'          , 'boolean DEFAULT false'),
      ('imprimirnoterminalrecebimento'   , 'boolean DEFAULT false'),
      ('wsv2'                            , 'boolean DEFAULT false'),
      ('autoatendimento_modalidade'      , 'varchar(20)'),
      ('autoatendimento_destino'         , 'varchar(20)'),
      ('autoatendimento_pergunta_consumo', 'boolean DEFAULT false'),
      ('autoatendimento_pede_cpf'        , 'boolean DEFAULT false'),
      ('app_cardapiodigital_modalidade'  , 'varchar(30)')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'dispositivos' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE dispositivos ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('emcontigencia'             , 'boolean DEFAULT false'),
      ('datahoraentradacontigencia', 'timestamp without time zone'),
      ('qtdemcontigencia'          , 'integer DEFAULT 0'),
      ('atualizarcontigencia'      , 'boolean DEFAULT false'),
      ('codmodeloserie'            , 'integer'),
      ('codvenda'                  , 'varchar(15)'),
      ('status'                    , 'varchar(50) DEFAULT ''Livre'''),
      ('numerocaixa'               , 'varchar(4)'),
      ('codmovimentoacumulado'     , 'integer'),
      ('codfuncionarioaberturadia' , 'integer'),
      ('pdvcomandatouch'           , 'boolean DEFAULT false'),
      ('portapinpad'               , 'varchar(10)'),
      ('sequenciadiaria'           , 'integer'),
      ('mp_ativo'                  , 'boolean DEFAULT false'),
      ('mp_caixa'                  , 'text DEFAULT '''''),
      ('mp_qrcode'                 , 'text DEFAULT '''''),
      ('autoatendimento'           , 'boolean DEFAULT false'),
      ('operadoraberto'            , 'boolean DEFAULT false'),
      ('datadiaaberto'             , 'timestamp without time zone'),
      ('controlacaixa'             , 'boolean DEFAULT true'),
      ('restaurante'               , 'boolean DEFAULT false')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'caixa' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE caixa ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('codcaixa'      , 'integer'),
      ('codfuncionario', 'integer'),
      ('datainicial'   , 'timestamp without time zone'),
      ('datafinal'     , 'timestamp without time zone'),
      ('imei'          , 'varchar(200)'),
      ('codapp'        , 'integer'),
      ('uuid'          , 'varchar(36) DEFAULT ''''')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'movimentoacumulado' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE movimentoacumulado ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('nprot'              , 'varchar(20)'),
      ('recibo'             , 'varchar(20)'),
      ('chnfe'              , 'varchar(44)'),
      ('status'             , 'varchar(20)'),
      ('cstat'              , 'varchar(5)'),
      ('xmotivo'            , 'varchar(255)'),
      ('dhrecibo'           , 'timestamp without time zone'),
      ('dthoraretransmissao', 'timestamp without time zone'),
      ('datanfce'           , 'date DEFAULT current_date'),
      ('statusanterior'     , 'varchar(20)'),
      ('naoconfirmada'      , 'boolean DEFAULT false'),
      ('xmotivoanterior'    , 'varchar(255)'),
      ('cont_dhcont'        , 'timestamp without time zone'),
      ('cont_xjust'         , 'varchar(50)'),
      ('cont_iddest'        , 'varchar(15)'),
      ('cont_tpemis'        , 'varchar(15)'),
      ('cont_finnfe'        , 'varchar(13)'),
      ('cont_indfinal'      , 'varchar(20)'),
      ('cont_indpres'       , 'varchar(12)'),
      ('xmlnfc'             , 'bytea'),
      ('xmlcancelamento'    , 'bytea'),
      ('xmlinutilizacao'    , 'bytea')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'nfce' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE nfce ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('posicao'                     , 'integer'),
      ('app_restrita'                , 'boolean DEFAULT false'),
      ('ferivonpaytipo'              , 'varchar(20)'),
      ('chavepix'                    , 'varchar(100)'),
      ('updated_at'                  , 'timestamp without time zone DEFAULT date_trunc(''second'', now())'),
      ('created_at'                  , 'timestamp without time zone DEFAULT date_trunc(''second'', now())'),
      ('exibirnoapp'                 , 'boolean DEFAULT false'),
      ('app_autoatendimento'         , 'boolean DEFAULT false'),
      ('qtdparcelasaprazo'           , 'integer'),
      ('porcentagemacrescimo'        , 'double precision'),
      ('porcentagemdesconto'         , 'double precision'),
      ('baixarlimite'                , 'boolean DEFAULT false'),
      ('pdvcontasareceberdireto'     , 'boolean DEFAULT false'),
      ('obrigatorioselecionarcliente', 'boolean DEFAULT false'),
      ('cartaopos'                   , 'boolean DEFAULT false'),
      ('exibirqrcodenatela'          , 'boolean DEFAULT false'),
      ('valorminimo'                 , 'double precision'),
      ('tef_tipo'                    , 'text'),
      ('tef_tipo_parcelamento'       , 'text'),
      ('tef_parcelas'                , 'integer'),
      ('troca'                       , 'boolean DEFAULT false'),
      ('tipopreco'                   , 'text'),
      ('cashback'                    , 'double precision'),
      ('utilizarcashback'            , 'boolean DEFAULT false'),
      ('abrirgaveta'                 , 'boolean DEFAULT false'),
      ('app_valor_minimo_pedido'     , 'double precision'),
      ('tipo_picpay'                 , 'text'),
      ('modo'                        , 'varchar(16)'),
      ('parcelas_maximas'            , 'integer'),
      ('modalidade_credito_padrao'   , 'varchar(32)'),
      ('subtipo_voucher'             , 'varchar(16)'),
      ('restlivrocaixa'              , 'boolean DEFAULT false'),
      ('pdvlivrocaixa'               , 'boolean DEFAULT false')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'formapagamento' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE formapagamento ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('codigo'          , 'integer'),
      ('nomecfop'        , 'varchar(80)'),
      ('codplanoconta'   , 'integer'),
      ('devolucao'       , 'boolean DEFAULT false'),
      ('tipopreco'       , 'varchar(1)'),
      ('naoalteraestoque', 'boolean DEFAULT false'),
      ('transferencia'   , 'boolean DEFAULT false'),
      ('eh_venda'        , 'boolean DEFAULT false'),
      ('eh_compra'       , 'boolean DEFAULT false'),
      ('eh_gerencial'    , 'boolean DEFAULT false'),
      ('eh_entrada'      , 'boolean DEFAULT false'),
      ('eh_saida'        , 'boolean DEFAULT false')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'cfop' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE cfop ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('modelo', 'varchar(5)'),
      ('serie' , 'varchar(5)')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'modeloserie' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE modeloserie ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('versao', 'varchar(20)')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'dadospaf' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE dadospaf ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DROP TRIGGER IF EXISTS tg_atualizar_timestamp_cliente ON cliente;

CREATE TRIGGER tg_atualizar_timestamp_cliente BEFORE UPDATE ON cliente FOR EACH ROW EXECUTE PROCEDURE atualizar_timestamp();

DROP TRIGGER IF EXISTS tg_atualizar_timestamp_formapagamento ON formapagamento;

CREATE TRIGGER tg_atualizar_timestamp_formapagamento BEFORE UPDATE ON formapagamento FOR EACH ROW EXECUTE PROCEDURE atualizar_timestamp();

DROP TRIGGER IF EXISTS tg_atualizar_timestamp_dispositivos ON dispositivos;

CREATE TRIGGER tg_atualizar_timestamp_dispositivos BEFORE UPDATE ON dispositivos FOR EACH ROW EXECUTE PROCEDURE atualizar_timestamp();

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'idx_movimentoacumulado_uuid') THEN
    CREATE INDEX idx_movimentoacumulado_uuid ON movimentoacumulado USING btree (uuid);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'idx_cidade') THEN
    CREATE INDEX idx_cidade ON cidade USING btree (nomecidade);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'idx_cliente') THEN
    CREATE INDEX idx_cliente ON cliente USING btree (razaosocialnome);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'index_cliente_cnpjcpf') THEN
    CREATE INDEX index_cliente_cnpjcpf ON cliente USING btree (cnpjcpf);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'index_cliente_codigooriginal') THEN
    CREATE INDEX index_cliente_codigooriginal ON cliente USING btree (codigooriginal);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'idx_nfce_chnfe') THEN
    CREATE INDEX idx_nfce_chnfe ON nfce USING btree (chnfe);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'idx_nfce_status') THEN
    CREATE INDEX idx_nfce_status ON nfce USING btree (status);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'cliente' AND constraint_name = 'fk_cliente_entrega_codcidade') THEN
    ALTER TABLE cliente ADD CONSTRAINT fk_cliente_entrega_codcidade FOREIGN KEY (entrega_codcidade) REFERENCES cidade (codcidade);
  END IF;
END
$$;

-- config: '' como padrão das partes da chave e do conteúdo, e os índices por chave e por chave e nome.
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES ('chave'), ('nome'), ('identificador'), ('conteudo')) AS v(coluna) LOOP
    IF EXISTS (SELECT 1 FROM information_schema.columns
               WHERE table_schema = current_schema() AND table_name = 'config' AND column_name = r.coluna
                 AND column_default IS NULL) THEN
      EXECUTE 'ALTER TABLE config ALTER COLUMN ' || r.coluna || ' SET DEFAULT ''''';
    END IF;
  END LOOP;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'idx_config_so_chave') THEN
    CREATE INDEX idx_config_so_chave ON config USING btree (chave);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'idx_config_chave_nome') THEN
    CREATE INDEX idx_config_chave_nome ON config USING btree (chave, nome);
  END IF;
END
$$;

-- emitente: cidade e regime obrigatórios; enquanto uma linha ainda não os tem, a regra espera por ela.
DO $$
DECLARE
  r record;
  nulos boolean;
BEGIN
  FOR r IN SELECT * FROM (VALUES ('codcidade'), ('codregime')) AS v(coluna) LOOP
    IF EXISTS (SELECT 1 FROM information_schema.columns
               WHERE table_schema = current_schema() AND table_name = 'emitente' AND column_name = r.coluna
                 AND is_nullable = 'YES') THEN
      EXECUTE 'SELECT EXISTS (SELECT 1 FROM emitente WHERE ' || r.coluna || ' IS NULL)' INTO nulos;
      IF NOT nulos THEN
        EXECUTE 'ALTER TABLE emitente ALTER COLUMN ' || r.coluna || ' SET NOT NULL';
      END IF;
    END IF;
  END LOOP;
END
$$;

-- movimentoacumulado: saldo final e marcas que os outros programas da família gravam.
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('saldofinal'             , 'double precision DEFAULT 0'),
      ('supervisor'             , 'boolean DEFAULT false'),
      ('exportado'              , 'boolean DEFAULT false'),
      ('scanntech_enviado'      , 'boolean DEFAULT false'),
      ('scanntech_promocaoativa', 'boolean DEFAULT false'),
      ('retaguarda'             , 'boolean DEFAULT false')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'movimentoacumulado' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE movimentoacumulado ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;
