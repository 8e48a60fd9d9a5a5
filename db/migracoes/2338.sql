-- colunas_produtos_pedidos.sql: colunas de produtos, estoque, mesas, pedidos e entregas
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('nomegrupo', 'varchar(120)')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'grupo' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE grupo ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('nomenclatura', 'varchar(10)')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'unidademedida' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE unidademedida ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('inativo'                              , 'boolean DEFAULT false'),
      ('aplicacao'                            , 'varchar(255)'),
      ('promocao'                             , 'boolean DEFAULT false'),
      ('cstpis'                               , 'varchar(3)'),
      ('cstcofins'                            , 'varchar(3)'),
      ('peso'                                 , 'double precision'),
      ('mva'                                  , 'double precision'),
      ('ipi'                                  , 'double precision'),
      ('validade'                             , 'integer'),
      ('registraritenscompostoindividualmente', 'boolean DEFAULT false'),
      ('naocobrartaxa'                        , 'boolean DEFAULT false'),
      ('unidademedidatrib'                    , 'varchar(10)'),
      ('codigoanp'                            , 'varchar(20)'),
      ('descanp'                              , 'varchar(100)'),
      ('percentualglpderivadopetroleo'        , 'double precision'),
      ('percentualgasnatual'                  , 'double precision'),
      ('percentualgastnaturalimportado'       , 'double precision'),
      ('valorpartilhaglp'                     , 'double precision'),
      ('registroms'                           , 'varchar(20)'),
      ('motivoisencao'                        , 'varchar(100)'),
      ('custodecompra'                        , 'double precision'),
      ('custoreal'                            , 'double precision')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'produto' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE produto ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('quantidade'                , 'double precision'),
      ('registraritem'             , 'boolean DEFAULT false'),
      ('descontarpreco'            , 'boolean DEFAULT false'),
      ('precoreceita'              , 'double precision DEFAULT 0'),
      ('percentualpreco'           , 'double precision DEFAULT 0'),
      ('percentualabsorvercomposto', 'double precision')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'produtoorigemfinal' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE produtoorigemfinal ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('naoalteraestoque'  , 'boolean DEFAULT false'),
      ('codproducaomaquina', 'integer'),
      ('codpedidovenda'    , 'integer'),
      ('codvenda'          , 'integer'),
      ('custototal'        , 'double precision'),
      ('datafim'           , 'date'),
      ('elaboradopor'      , 'varchar(50) DEFAULT '''''),
      ('aprovadopor'       , 'varchar(50) DEFAULT '''''),
      ('codloteproduto'    , 'integer DEFAULT null'),
      ('codpedido'         , 'integer DEFAULT null'),
      ('codentrega'        , 'integer DEFAULT null'),
      ('codcompra'         , 'integer'),
      ('sequenciaitem'     , 'integer'),
      ('tipoentrada'       , 'boolean DEFAULT false'),
      ('codordemproducao'  , 'integer')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'producao' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE producao ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('naoalteraestoque'              , 'boolean DEFAULT false'),
      ('pesoporunidade'                , 'double precision'),
      ('porcentagemcomposicao'         , 'double precision'),
      ('codprodutoproducaomaquina'     , 'integer'),
      ('codperdaprodutoproducaomaquina', 'integer'),
      ('estoquesecundario'             , 'boolean DEFAULT false')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'producaoproduto' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE producaoproduto ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('codcfop'                          , 'integer'),
      ('valortotal'                       , 'double precision'),
      ('valorunitario'                    , 'double precision'),
      ('aliquotaicms'                     , 'double precision'),
      ('baseicms'                         , 'double precision'),
      ('basest'                           , 'double precision'),
      ('valorst'                          , 'double precision'),
      ('aliquotaipi'                      , 'double precision'),
      ('valoripi'                         , 'double precision'),
      ('valoricms'                        , 'double precision'),
      ('mva'                              , 'double precision'),
      ('cst'                              , 'varchar(3)'),
      ('reducao'                          , 'double precision'),
      ('descontoitem'                     , 'double precision'),
      ('datacompra'                       , 'date'),
      ('valoroutrasdespesas'              , 'double precision'),
      ('cstpisentrada'                    , 'varchar(2)'),
      ('cstcofinsentrada'                 , 'varchar(2)'),
      ('codcreditoentrada'                , 'integer'),
      ('codreceitaentrada'                , 'integer'),
      ('codbc'                            , 'varchar(2)'),
      ('aliquotadiferenciadapisentrada'   , 'double precision'),
      ('aliquotadiferenciadacofinsentrada', 'double precision'),
      ('aliquotaporunidadepisentrada'     , 'double precision'),
      ('aliquotaporunidadecofinsentrada'  , 'double precision'),
      ('generoentrada'                    , 'varchar(2)'),
      ('codreceitapagamentopisentrada'    , 'varchar(11)'),
      ('codreceitapagamentocofinsentrada' , 'varchar(11)'),
      ('cstipientrada'                    , 'varchar(2)'),
      ('freterateado'                     , 'double precision'),
      ('segurorateado'                    , 'double precision'),
      ('codcreditonaotributado'           , 'integer'),
      ('codcreditoexterior'               , 'integer'),
      ('codcreditonaotributadoentrada'    , 'integer'),
      ('codcreditoexteriorentrada'        , 'integer'),
      ('alteracaopreco'                   , 'boolean DEFAULT false'),
      ('despesaoperacional'               , 'double precision'),
      ('codcupomimportado'                , 'integer'),
      ('cstipi'                           , 'varchar(3)'),
      ('vinculopedido'                    , 'integer'),
      ('vbcfcpst'                         , 'double precision'),
      ('pfcpst'                           , 'double precision'),
      ('vfcpst'                           , 'double precision'),
      ('vbcfcp'                           , 'double precision'),
      ('pfcp'                             , 'double precision'),
      ('vfcp'                             , 'double precision'),
      ('alteracaocodigobarra'             , 'boolean DEFAULT false'),
      ('marcador'                         , 'boolean DEFAULT false'),
      ('porcentagemlucro'                 , 'double precision'),
      ('codloteprodutoinfadicionalproduto', 'integer'),
      ('xml_ncm'                          , 'varchar(8)'),
      ('xml_cest'                         , 'varchar(7)'),
      ('xml_cfop'                         , 'varchar(4)'),
      ('xml_cst'                          , 'varchar(5)'),
      ('xml_aliquota'                     , 'double precision'),
      ('xml_ignorarcfop'                  , 'boolean DEFAULT false'),
      ('codbaixarnoestoque'               , 'integer'),
      ('quantidadebaixar'                 , 'double precision'),
      ('xml_cst_pis'                      , 'varchar(2)'),
      ('xml_cst_cofins'                   , 'varchar(2)'),
      ('xml_base_pis'                     , 'double precision'),
      ('xml_aliq_pis'                     , 'double precision'),
      ('xml_vpis'                         , 'double precision'),
      ('xml_base_cofins'                  , 'double precision'),
      ('xml_aliq_cofins'                  , 'double precision'),
      ('xml_vcofins'                      , 'double precision'),
      ('subiuestoque'                     , 'boolean DEFAULT false'),
      ('codproducao'                      , 'integer')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'produtocompra' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE produtocompra ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('codigoagregacao', 'varchar(20)')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'loteproduto' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE loteproduto ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('descricao' , 'varchar(100)'),
      ('posicao'   , 'integer'),
      ('created_at', 'timestamp without time zone DEFAULT date_trunc(''second'', now())'),
      ('updated_at', 'timestamp without time zone DEFAULT date_trunc(''second'', now())')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'opcoesitens' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE opcoesitens ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('nome'           , 'varchar(10)'),
      ('telefonecliente', 'varchar(20)'),
      ('nomecliente2'   , 'varchar(100)')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'mesa' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE mesa ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('acrescimo'               , 'double precision'),
      ('acrescimopedido'         , 'double precision'),
      ('cancelado'               , 'boolean DEFAULT false'),
      ('codmesa'                 , 'integer'),
      ('codvendedor'             , 'integer'),
      ('dataemisao'              , 'date'),
      ('datahoraabertura'        , 'timestamp without time zone'),
      ('datahorafechamento'      , 'timestamp without time zone'),
      ('datasaida'               , 'date'),
      ('descontopedido'          , 'double precision'),
      ('exportado'               , 'boolean DEFAULT false'),
      ('horasaida'               , 'varchar(5)'),
      ('localizacao'             , 'varchar(10)'),
      ('numpessoas'              , 'integer'),
      ('troco'                   , 'double precision'),
      ('valortotalcomissao'      , 'double precision'),
      ('valortotalnf'            , 'double precision'),
      ('valortotalproduto'       , 'double precision'),
      ('valortotalprod'          , 'double precision'),
      ('zerarcomissao'           , 'boolean DEFAULT false'),
      ('valortotalgeral'         , 'double precision'),
      ('situacao'                , 'varchar(100)'),
      ('motivocancelamentopedido', 'varchar(255)'),
      ('nomemesacliente'         , 'varchar(100)'),
      ('codcliente'              , 'integer'),
      ('codvenda'                , 'integer'),
      ('cnpjcpf'                 , 'varchar(18)'),
      ('codcupomdesconto'        , 'integer'),
      ('valorcupomdesconto'      , 'double precision'),
      ('telefonecliente'         , 'varchar(20)'),
      ('qtdrodizio'              , 'integer'),
      ('nomecliente2'            , 'varchar(100)')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'pedido' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE pedido ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('codproduto'               , 'integer'),
      ('acrescimo'                , 'double precision'),
      ('codmesaorigem'            , 'integer'),
      ('codvendedor'              , 'integer'),
      ('datahoraimpressao'        , 'timestamp without time zone'),
      ('datahorainsercao'         , 'timestamp without time zone DEFAULT now()'),
      ('desconto'                 , 'double precision'),
      ('imei'                     , 'varchar(200)'),
      ('observacoes'              , 'varchar(2000)'),
      ('prioridade'               , 'varchar(1) DEFAULT ''0'''),
      ('quantidade'               , 'double precision'),
      ('referencia'               , 'varchar(100)'),
      ('sequenciaapp'             , 'integer'),
      ('totalproduto'             , 'double precision'),
      ('valortotal'               , 'double precision'),
      ('valorunitario'            , 'double precision'),
      ('motivocancelamento'       , 'varchar(200)'),
      ('rodizio'                  , 'boolean DEFAULT false'),
      ('baixouestoque'            , 'boolean DEFAULT false'),
      ('codproducao'              , 'integer'),
      ('quantidadeproduto'        , 'double precision'),
      ('codbaixar'                , 'integer'),
      ('voltouestoque'            , 'boolean DEFAULT false'),
      ('versaoapp'                , 'text'),
      ('seq_principal_adicional'  , 'integer DEFAULT 0'),
      ('codprodutogrupoadicionais', 'integer')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'produtopedido' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE produtopedido ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('codcaixa'              , 'integer'),
      ('codmovimentoacumulado' , 'integer'),
      ('codmovimentoapp'       , 'integer'),
      ('codpedidoapp'          , 'integer'),
      ('uuid'                  , 'varchar(36)'),
      ('motivocancelamento'    , 'varchar(255)'),
      ('sequencia'             , 'serial'),
      ('sequenciadiariabalcao' , 'integer'),
      ('sequenciadiariaentrega', 'integer'),
      ('datahorafechamento'    , 'timestamp without time zone'),
      ('datahorasolicitacao'   , 'timestamp without time zone'),
      ('ficha'                 , 'boolean DEFAULT false'),
      ('fichaapp'              , 'boolean DEFAULT false'),
      ('ingressoapp'           , 'boolean DEFAULT false'),
      ('imei'                  , 'varchar(200)'),
      ('observacoes'           , 'varchar(150)'),
      ('status'                , 'varchar(20)'),
      ('etapa'                 , 'varchar(20) DEFAULT ''EM_PREPARO'''),
      ('datahoraetapa'         , 'timestamp without time zone DEFAULT now()'),
      ('codintegracao'         , 'integer'),
      ('taxaentrega'           , 'double precision'),
      ('taxatotalgeral'        , 'double precision'),
      ('tipo'                  , 'varchar(15)'),
      ('totalprodutos'         , 'double precision'),
      ('troco'                 , 'double precision'),
      ('codfuncionario'        , 'integer'),
      ('acrescimoentrega'      , 'double precision'),
      ('descontoentrega'       , 'double precision'),
      ('codvenda'              , 'integer'),
      ('datautilizacao'        , 'date'),
      ('codcupomdesconto'      , 'integer'),
      ('valorcupomdesconto'    , 'double precision'),
      ('codfuncionarioentrega' , 'integer')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'entrega' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE entrega ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('codentrega'               , 'integer'),
      ('codproduto'               , 'integer'),
      ('codapp'                   , 'integer'),
      ('imei'                     , 'varchar(200)'),
      ('impressao'                , 'varchar(1)'),
      ('observacoes'              , 'varchar(5000)'),
      ('quantidade'               , 'double precision'),
      ('sequenciaacrescimo'       , 'integer DEFAULT 0'),
      ('sequenciaapp'             , 'integer'),
      ('valortotal'               , 'double precision'),
      ('valorunitario'            , 'double precision'),
      ('codpedidoapp'             , 'integer'),
      ('uuid'                     , 'varchar(36)'),
      ('cancelado'                , 'boolean DEFAULT false'),
      ('datahorainsercao'         , 'timestamp without time zone DEFAULT now()'),
      ('baixouestoque'            , 'boolean DEFAULT false'),
      ('codproducao'              , 'integer'),
      ('quantidadeproduto'        , 'double precision'),
      ('codbaixar'                , 'integer'),
      ('voltouestoque'            , 'boolean DEFAULT false'),
      ('datahora_validade'        , 'timestamp without time zone'),
      ('seq_principal_adicional'  , 'integer DEFAULT 0'),
      ('codprodutogrupoadicionais', 'integer'),
      ('evento_local'             , 'varchar(80)'),
      ('evento_horario'           , 'varchar(20)'),
      ('evento_setor'             , 'varchar(60)'),
      ('evento_codigo_prefixo'    , 'varchar(8)'),
      ('evento_data'              , 'timestamp without time zone')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'produtoentrega' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE produtoentrega ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('codformapagamento'     , 'integer'),
      ('nomepagador'           , 'varchar(15)'),
      ('descformapgto'         , 'varchar(50)'),
      ('horapagamento'         , 'time without time zone'),
      ('codentrega'            , 'integer'),
      ('datahorainsercao'      , 'timestamp without time zone DEFAULT now()'),
      ('codmovimentoacumulado' , 'integer'),
      ('codcaixa'              , 'integer'),
      ('imei'                  , 'varchar(200)'),
      ('codapp'                , 'integer'),
      ('uuid'                  , 'varchar(36)'),
      ('codmovimentoapp'       , 'integer'),
      ('pay_cnpj'              , 'text'),
      ('pay_bandeira'          , 'text'),
      ('pay_cartao'            , 'text'),
      ('pay_operacao'          , 'text'),
      ('pay_valor'             , 'text'),
      ('pay_tipo'              , 'text'),
      ('pay_data'              , 'text'),
      ('pay_hora'              , 'text'),
      ('pay_nsu'               , 'text'),
      ('pay_aid'               , 'text'),
      ('pay_ns'                , 'text'),
      ('pay_parcelas'          , 'text'),
      ('pay_tipo_operacao'     , 'text'),
      ('ferivonpay_tipo'       , 'varchar(20)'),
      ('pix_psp'               , 'varchar(150)'),
      ('pix_chave'             , 'varchar(150)'),
      ('pix_pagador'           , 'varchar(150)'),
      ('pix_pagador_documento' , 'varchar(30)'),
      ('pix_endtoendid'        , 'varchar(150)'),
      ('pix_txid'              , 'varchar(150)'),
      ('sequenciaapp'          , 'integer'),
      ('pay_atk'               , 'text'),
      ('codrespostatef'        , 'integer'),
      ('tef'                   , 'boolean DEFAULT false'),
      ('vinculado'             , 'boolean DEFAULT false'),
      ('pay_documentovinculado', 'text'),
      ('respostasipag'         , 'text'),
      ('canceladopos'          , 'boolean DEFAULT false'),
      ('canceladopos_data'     , 'timestamp without time zone'),
      ('arqbackup'             , 'text'),
      ('codtransacaopagamento' , 'integer'),
      ('desconto'              , 'double precision'),
      ('acrescimo'             , 'double precision')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'pagamentoparcial' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE pagamentoparcial ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DROP TRIGGER IF EXISTS tg_atualizar_timestamp_opcoesitens ON opcoesitens;

CREATE TRIGGER tg_atualizar_timestamp_opcoesitens BEFORE UPDATE ON opcoesitens FOR EACH ROW EXECUTE PROCEDURE atualizar_timestamp();

CREATE OR REPLACE FUNCTION limpa_codpedido_mesa()
  RETURNS trigger AS
$BODY$
BEGIN
  IF NEW.status = 'LIVRE' THEN
    NEW.codpedido = NULL;
    NEW.dataultimoitem = NULL;
    NEW.fecharmesa = false;
    NEW.nomecliente = '';
    NEW.telefonecliente = '';
    NEW.nomecliente2 = '';
  END IF;
  RETURN NEW;
END;
$BODY$
  LANGUAGE plpgsql;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'idx_produtoentrega_codentrega') THEN
    CREATE INDEX idx_produtoentrega_codentrega ON produtoentrega USING btree (codentrega);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'idx_pagamentoparcial_codpedido') THEN
    CREATE INDEX idx_pagamentoparcial_codpedido ON pagamentoparcial USING btree (codpedido);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'idx_pagamentoparcial_codentrega') THEN
    CREATE INDEX idx_pagamentoparcial_codentrega ON pagamentoparcial USING btree (codentrega);
  END IF;
END
$$;

-- configuracao: a taxa de entrega que uma entrega nova recebe é 0 quando ninguém a definiu.
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM information_schema.columns
             WHERE table_schema = current_schema() AND table_name = 'configuracao' AND column_name = 'taxaentrega'
               AND column_default IS NULL) THEN
    ALTER TABLE configuracao ALTER COLUMN taxaentrega SET DEFAULT 0;
  END IF;
END
$$;

-- integracao_anotaai_aceite: os pedidos Anota AI que este programa aceitou (ou pediu para aceitar) com o
-- aceite automático; um pedido aceito e ainda sem entrega é importado nas consultas seguintes. A coluna
-- anotaaipedido.aceito pertence aos outros programas da família e não é usada aqui.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'integracao_anotaai_aceite') THEN
    CREATE TABLE integracao_anotaai_aceite (
      codintegracao_anotaai_aceite serial NOT NULL,
      id                           text NOT NULL,
      datasolicitacao              timestamp without time zone DEFAULT now(),
      CONSTRAINT pkintegracao_anotaai_aceite PRIMARY KEY (codintegracao_anotaai_aceite)
    );
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'uk_integracao_anotaai_aceite_id') THEN
    CREATE UNIQUE INDEX uk_integracao_anotaai_aceite_id ON integracao_anotaai_aceite USING btree (id);
  END IF;
END
$$;
