-- colunas_vendas.sql: colunas de vendas, itens, pagamentos e lotes vendidos
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('codcliente'                        , 'integer'),
      ('codmodeloserie'                    , 'integer'),
      ('codformapagamento'                 , 'integer'),
      ('codvendedor'                       , 'integer'),
      ('codcfop'                           , 'integer'),
      ('finalidade'                        , 'varchar(18) DEFAULT ''Normal'''),
      ('numeronf'                          , 'integer'),
      ('ecf'                               , 'varchar(4)'),
      ('dataemisao'                        , 'date'),
      ('horaemissao'                       , 'varchar(8)'),
      ('datasaida'                         , 'date'),
      ('horasaida'                         , 'varchar(8)'),
      ('dashboard_uuid'                    , 'varchar(36)'),
      ('situacao'                          , 'varchar(10)'),
      ('basecalculoicms'                   , 'double precision'),
      ('valoricms'                         , 'double precision'),
      ('basecalculost'                     , 'double precision'),
      ('valorst'                           , 'double precision'),
      ('valoriss'                          , 'double precision'),
      ('valorfrete'                        , 'double precision'),
      ('valorseguro'                       , 'double precision'),
      ('valoripi'                          , 'double precision'),
      ('valortotalnf'                      , 'double precision'),
      ('descontoacrescimoproduto'          , 'double precision'),
      ('valortotalproduto'                 , 'double precision'),
      ('pagopor'                           , 'varchar(1)'),
      ('presencacomprador'                 , 'varchar(35)'),
      ('informacaocomplementaradicional'   , 'varchar(5000)'),
      ('informacaocomplementarfisco'       , 'varchar(2000)'),
      ('acrescimoitens'                    , 'double precision'),
      ('descontoitens'                     , 'double precision'),
      ('codcaixa'                          , 'integer'),
      ('valorpis'                          , 'double precision'),
      ('valorcofins'                       , 'double precision'),
      ('totalibpt'                         , 'double precision'),
      ('cnfe'                              , 'integer'),
      ('cnpjcpf'                           , 'varchar(18)'),
      ('nome'                              , 'varchar(60)'),
      ('entrega'                           , 'boolean DEFAULT false'),
      ('sincronizado'                      , 'boolean DEFAULT false'),
      ('dfe_status'                        , 'varchar(20)'),
      ('justificativacancelamento'         , 'varchar(100)'),
      ('codvendaorigemcontigencia'         , 'integer'),
      ('vendaemcontigencia'                , 'boolean DEFAULT false'),
      ('datahoraentradacontigencia'        , 'timestamp without time zone'),
      ('inautorizacaosolicitacao'          , 'varchar(30) DEFAULT '''''),
      ('autorizacaofp'                     , 'varchar(15)'),
      ('retornoconfirmacaofp'              , 'varchar(30)'),
      ('cupomvinculadofp'                  , 'text'),
      ('nuautorizacao'                     , 'varchar(20)'),
      ('mensagemretornofp'                 , 'text'),
      ('codfarmaciapopular'                , 'integer'),
      ('codmovimentoacumulado'             , 'integer'),
      ('codoperador'                       , 'integer'),
      ('codpedido'                         , 'integer'),
      ('trocosolidario'                    , 'boolean DEFAULT false'),
      ('codpedidovenda'                    , 'integer'),
      ('sequenciadiaria'                   , 'integer'),
      ('codcupomdesconto'                  , 'integer'),
      ('valorcupomdesconto'                , 'double precision'),
      ('capturavideo_arquivo'              , 'varchar(1000)'),
      ('versaoapp'                         , 'text'),
      ('numeronfmodelo0'                   , 'integer'),
      ('vicmsmono'                         , 'double precision'),
      ('vicmsmonoreten'                    , 'double precision'),
      ('vicmsmonoret'                      , 'double precision'),
      ('qbcmono'                           , 'double precision'),
      ('qbcmonoret'                        , 'double precision'),
      ('valoroutrasdespesas'               , 'double precision'),
      ('entrega_obs'                       , 'text'),
      ('entrega_volumes'                   , 'text'),
      ('vfcp'                              , 'double precision'),
      ('irrf'                              , 'double precision'),
      ('vicmsdeson'                        , 'double precision'),
      ('vfunttel'                          , 'double precision'),
      ('vfust'                             , 'double precision'),
      ('vretpis'                           , 'double precision'),
      ('vretcofins'                        , 'double precision'),
      ('vretcsll'                          , 'double precision'),
      ('tipooperacao_id'                   , 'integer'),
      ('istot_vis'                         , 'double precision'),
      ('ibscbstot_vbcibscbs'               , 'double precision'),
      ('ibscbstot_gibs_gibsuftot_vdif'     , 'double precision'),
      ('ibscbstot_gibs_gibsuftot_vdevtrib' , 'double precision'),
      ('ibscbstot_gibs_gibsuftot_vibsuf'   , 'double precision'),
      ('ibscbstot_gibs_gibsmuntot_vdif'    , 'double precision'),
      ('ibscbstot_gibs_gibsmuntot_vdevtrib', 'double precision'),
      ('ibscbstot_gibs_gibsmuntot_vibsmun' , 'double precision'),
      ('ibscbstot_gibs_vibs'               , 'double precision'),
      ('ibscbstot_gibs_vcredpres'          , 'double precision'),
      ('ibscbstot_gibs_vcredprescondsus'   , 'double precision'),
      ('ibscbstot_gcbs_vdif'               , 'double precision'),
      ('ibscbstot_gcbs_vdevtrib'           , 'double precision'),
      ('ibscbstot_gcbs_vcbs'               , 'double precision'),
      ('ibscbstot_gcbs_vcredpres'          , 'double precision'),
      ('ibscbstot_gcbs_vcredprescondsus'   , 'double precision'),
      ('ibscbstot_gmono_vibsmono'          , 'double precision'),
      ('ibscbstot_gmono_vcbsmono'          , 'double precision'),
      ('ibscbstot_gmono_vibsmonoreten'     , 'double precision'),
      ('ibscbstot_gmono_vcbsmonoreten'     , 'double precision'),
      ('ibscbstot_gmono_vibsmonoret'       , 'double precision'),
      ('ibscbstot_gmono_vcbsmonoret'       , 'double precision'),
      ('ibscbstot_gestornocred_vibsestcred', 'double precision'),
      ('ibscbstot_gestornocred_vcbsestcred', 'double precision'),
      ('vnftot'                            , 'double precision'),
      ('vendaestornocreditoregimeespecial' , 'boolean DEFAULT false'),
      ('codenderecoentrega'                , 'integer')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'venda' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE venda ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('codvenda'                  , 'integer'),
      ('codformapagamento'         , 'integer'),
      ('formapagamento'            , 'varchar(40)'),
      ('valorpago'                 , 'double precision'),
      ('troco'                     , 'double precision'),
      ('ecf'                       , 'varchar(4)'),
      ('vinculado'                 , 'boolean DEFAULT false'),
      ('cancelado'                 , 'boolean DEFAULT false'),
      ('datahora'                  , 'timestamp without time zone'),
      ('nsu'                       , 'varchar(20)'),
      ('codcaixa'                  , 'integer'),
      ('prazo'                     , 'boolean DEFAULT false'),
      ('cheque'                    , 'boolean DEFAULT false'),
      ('tef'                       , 'boolean DEFAULT false'),
      ('guiacheque'                , 'boolean DEFAULT false'),
      ('cartaopos'                 , 'boolean DEFAULT false'),
      ('codmovimentoacumulado'     , 'integer'),
      ('status'                    , 'varchar(20)'),
      ('pay_tipo_operacao'         , 'text'),
      ('valordescontocupom'        , 'double precision'),
      ('valoracrescimocupom'       , 'double precision'),
      ('codpromocao'               , 'integer'),
      ('codrespostatef'            , 'integer'),
      ('codrespostatefcancelamento', 'integer'),
      ('pixpsp'                    , 'boolean DEFAULT false'),
      ('codpedidovenda'            , 'integer'),
      ('codpgtopedidovenda'        , 'integer'),
      ('sequenciaapp'              , 'integer'),
      ('imei'                      , 'varchar(200)'),
      ('pay_cnpj'                  , 'text'),
      ('pay_bandeira'              , 'text'),
      ('pay_cartao'                , 'text'),
      ('pay_operacao'              , 'text'),
      ('pay_valor'                 , 'text'),
      ('pay_tipo'                  , 'text'),
      ('pay_data'                  , 'text'),
      ('pay_hora'                  , 'text'),
      ('pay_nsu'                   , 'text'),
      ('pay_aid'                   , 'text'),
      ('pay_ns'                    , 'text'),
      ('pay_parcelas'              , 'text'),
      ('pay_atk'                   , 'text'),
      ('pay_documentovinculado'    , 'text'),
      ('pix_psp'                   , 'text'),
      ('pix_chave'                 , 'text'),
      ('pix_pagador'               , 'text'),
      ('pix_pagador_documento'     , 'text'),
      ('pix_endtoendid'            , 'text'),
      ('pix_txid'                  , 'text'),
      ('respostasipag'             , 'text'),
      ('canceladopos'              , 'boolean DEFAULT false'),
      ('canceladopos_data'         , 'timestamp without time zone'),
      ('arqbackup'                 , 'text'),
      ('codtransacaopagamento'     , 'integer'),
      ('codpedidocomanda'          , 'integer')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'pgtomovimentoecf' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE pgtomovimentoecf ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('codproduto'                                        , 'integer'),
      ('codvenda'                                          , 'integer'),
      ('codcfop'                                           , 'integer'),
      ('quantidade'                                        , 'double precision'),
      ('valorunitario'                                     , 'double precision'),
      ('valortotal'                                        , 'double precision'),
      ('cst'                                               , 'text'),
      ('cti'                                               , 'text'),
      ('reducao'                                           , 'double precision'),
      ('aliquotaicms'                                      , 'double precision'),
      ('baseicms'                                          , 'double precision'),
      ('valoricms'                                         , 'double precision'),
      ('mva'                                               , 'double precision'),
      ('basest'                                            , 'double precision'),
      ('aliquotaicmsst'                                    , 'double precision'),
      ('valorst'                                           , 'double precision'),
      ('aliquotaipi'                                       , 'double precision'),
      ('valoripi'                                          , 'double precision'),
      ('desconto'                                          , 'double precision'),
      ('descontoitem'                                      , 'double precision'),
      ('acrescimo'                                         , 'double precision'),
      ('acrescimoitem'                                     , 'double precision'),
      ('statusatualizado'                                  , 'boolean DEFAULT false'),
      ('valorfrete'                                        , 'double precision'),
      ('valorseguro'                                       , 'double precision'),
      ('valorpis'                                          , 'double precision'),
      ('valorcofins'                                       , 'double precision'),
      ('valorimpostoibpt'                                  , 'double precision'),
      ('codigobarra'                                       , 'text'),
      ('ncmvenda'                                          , 'text'),
      ('unidademedidavenda'                                , 'text'),
      ('cestvenda'                                         , 'text'),
      ('infadprod'                                         , 'text'),
      ('cstpisvenda'                                       , 'text'),
      ('cstcofinsvenda'                                    , 'text'),
      ('basepis'                                           , 'double precision'),
      ('basecofins'                                        , 'double precision'),
      ('aliquotapis'                                       , 'double precision'),
      ('aliquotacofins'                                    , 'double precision'),
      ('baixouestoque'                                     , 'boolean DEFAULT false'),
      ('codprodutovenda'                                   , 'integer'),
      ('codbaixar'                                         , 'integer'),
      ('quantidadebaixar'                                  , 'double precision'),
      ('scanntech_desconto'                                , 'double precision'),
      ('scanntech_codpromo'                                , 'integer'),
      ('datavenda'                                         , 'date'),
      ('nitemnfe'                                          , 'integer'),
      ('qtdconferido'                                      , 'double precision'),
      ('codproducao'                                       , 'integer'),
      ('voltouestoque'                                     , 'boolean DEFAULT false'),
      ('scanntech_unitario_anterior'                       , 'double precision'),
      ('scanntech_valor_total_anterior'                    , 'double precision'),
      ('scanntech_desconto_item_anterior'                  , 'double precision'),
      ('quantidadeproduto'                                 , 'double precision'),
      ('codbaixarnoestoque'                                , 'integer'),
      ('tipoproduto'                                       , 'text'),
      ('versaoapp'                                         , 'text'),
      ('imei'                                              , 'text'),
      ('sequenciaapp'                                      , 'integer'),
      ('qtrib'                                             , 'double precision'),
      ('adremicms'                                         , 'double precision'),
      ('vicmsmono'                                         , 'double precision'),
      ('adremicmsreten'                                    , 'double precision'),
      ('vicmsmonoreten'                                    , 'double precision'),
      ('adremicmsdif'                                      , 'double precision'),
      ('vicmsmonodif'                                      , 'double precision'),
      ('adremicmsret'                                      , 'double precision'),
      ('vicmsmonoret'                                      , 'double precision'),
      ('qbcmono'                                           , 'double precision'),
      ('qbcmonoret'                                        , 'double precision'),
      ('outrasdespesas'                                    , 'double precision'),
      ('sequenciapedido'                                   , 'integer'),
      ('sequenciaentrega'                                  , 'integer'),
      ('fust_vbc'                                          , 'double precision'),
      ('fust_pfust'                                        , 'double precision'),
      ('fust_vfust'                                        , 'double precision'),
      ('funttel_vbc'                                       , 'double precision'),
      ('funttel_pfunttel'                                  , 'double precision'),
      ('funttel_vfunttel'                                  , 'double precision'),
      ('rettrib_vretpis'                                   , 'double precision'),
      ('rettrib_vretcofins'                                , 'double precision'),
      ('rettrib_vretcsll'                                  , 'double precision'),
      ('rettrib_vbcirrf'                                   , 'double precision'),
      ('rettrib_virrf'                                     , 'double precision'),
      ('ibscbs_cst'                                        , 'text'),
      ('ibscbs_cclasstrib'                                 , 'text'),
      ('ibscbs_inddoacao'                                  , 'integer'),
      ('indbemmovelusado'                                  , 'integer'),
      ('ibscbs_gibscbs_vbc'                                , 'double precision'),
      ('ibscbs_gibscbs_gibsuf_pibsuf'                      , 'double precision'),
      ('ibscbs_gibscbs_gibsuf_gdif_pdif'                   , 'double precision'),
      ('ibscbs_gibscbs_gibsuf_gdif_vdif'                   , 'double precision'),
      ('ibscbs_gibscbs_gibsuf_gdevtrib_vdevtrib'           , 'double precision'),
      ('ibscbs_gibscbs_gibsuf_gred_predaliq'               , 'double precision'),
      ('ibscbs_gibscbs_gibsuf_gred_paliqefet'              , 'double precision'),
      ('ibscbs_gibscbs_gibsuf_vibsuf'                      , 'double precision'),
      ('ibscbs_gibscbs_gibsmun_pibsmun'                    , 'double precision'),
      ('ibscbs_gibscbs_gibsmun_gdif_pdif'                  , 'double precision'),
      ('ibscbs_gibscbs_gibsmun_gdif_vdif'                  , 'double precision'),
      ('ibscbs_gibscbs_gibsmun_gdevtrib_vdevtrib'          , 'double precision'),
      ('ibscbs_gibscbs_gibsmun_gred_predaliq'              , 'double precision'),
      ('ibscbs_gibscbs_gibsmun_gred_paliqefet'             , 'double precision'),
      ('ibscbs_gibscbs_gibsmun_vibsmun'                    , 'double precision'),
      ('ibscbs_gibscbs_vibs'                               , 'double precision'),
      ('ibscbs_gibscbs_gcbs_pcbs'                          , 'double precision'),
      ('ibscbs_gibscbs_gcbs_gdif_pdif'                     , 'double precision'),
      ('ibscbs_gibscbs_gcbs_gdif_vdif'                     , 'double precision'),
      ('ibscbs_gibscbs_gcbs_gdevtrib_vdevtrib'             , 'double precision'),
      ('ibscbs_gibscbs_gcbs_gred_predaliq'                 , 'double precision'),
      ('ibscbs_gibscbs_gcbs_gred_paliqefet'                , 'double precision'),
      ('ibscbs_gibscbs_gcbs_vcbs'                          , 'double precision'),
      ('ibscbs_gibscbs_gtribregular_cstreg'                , 'text'),
      ('ibscbs_gibscbs_gtribregular_cclasstribreg'         , 'text'),
      ('ibscbs_gibscbs_gtribregular_paliqefetregibsuf'     , 'double precision'),
      ('ibscbs_gibscbs_gtribregular_vtribregibsuf'         , 'double precision'),
      ('ibscbs_gibscbs_gtribregular_paliqefetregibsmun'    , 'double precision'),
      ('ibscbs_gibscbs_gtribregular_vtribregibsmun'        , 'double precision'),
      ('ibscbs_gibscbs_gtribregular_paliqefetregcbs'       , 'double precision'),
      ('ibscbs_gibscbs_gtribregular_vtribregcbs'           , 'double precision'),
      ('ibscbs_gibscbs_gtribcompragov_paliqibsuf'          , 'double precision'),
      ('ibscbs_gibscbs_gtribcompragov_vtribibsuf'          , 'double precision'),
      ('ibscbs_gibscbs_gtribcompragov_paliqibsmun'         , 'double precision'),
      ('ibscbs_gibscbs_gtribcompragov_vtribibsmun'         , 'double precision'),
      ('ibscbs_gibscbs_gtribcompragov_paliqcbs'            , 'double precision'),
      ('ibscbs_gibscbs_gtribcompragov_vtribcbs'            , 'double precision'),
      ('ibscbs_gibscbsmono_gmonopadrao_qbcmono'            , 'double precision'),
      ('ibscbs_gibscbsmono_gmonopadrao_adremibs'           , 'double precision'),
      ('ibscbs_gibscbsmono_gmonopadrao_adremcbs'           , 'double precision'),
      ('ibscbs_gibscbsmono_gmonopadrao_vibsmono'           , 'double precision'),
      ('ibscbs_gibscbsmono_gmonopadrao_vcbsmono'           , 'double precision'),
      ('ibscbs_gibscbsmono_gmonoreten_qbcmonoreten'        , 'double precision'),
      ('ibscbs_gibscbsmono_gmonoreten_adremibsreten'       , 'double precision'),
      ('ibscbs_gibscbsmono_gmonoreten_vibsmonoreten'       , 'double precision'),
      ('ibscbs_gibscbsmono_gmonoreten_adremcbsreten'       , 'double precision'),
      ('ibscbs_gibscbsmono_gmonoreten_vcbsmonoreten'       , 'double precision'),
      ('ibscbs_gibscbsmono_gmonoret_qbcmonoret'            , 'double precision'),
      ('ibscbs_gibscbsmono_gmonoret_adremibsret'           , 'double precision'),
      ('ibscbs_gibscbsmono_gmonoret_vibsmonoret'           , 'double precision'),
      ('ibscbs_gibscbsmono_gmonoret_adremcbsret'           , 'double precision'),
      ('ibscbs_gibscbsmono_gmonoret_vcbsmonoret'           , 'double precision'),
      ('ibscbs_gibscbsmono_gmonodif_pdifibs'               , 'double precision'),
      ('ibscbs_gibscbsmono_gmonodif_vibsmonodif'           , 'double precision'),
      ('ibscbs_gibscbsmono_gmonodif_pdifcbs'               , 'double precision'),
      ('ibscbs_gibscbsmono_gmonodif_vcbsmonodif'           , 'double precision'),
      ('ibscbs_gibscbsmono_vtotibsmonoitem'                , 'double precision'),
      ('ibscbs_gibscbsmono_vtotcbsmonoitem'                , 'double precision'),
      ('ibscbs_gtransfcred_vibs'                           , 'double precision'),
      ('ibscbs_gtransfcred_vcbs'                           , 'double precision'),
      ('ibscbs_gajustecompet_competapur'                   , 'date'),
      ('ibscbs_gajustecompet_vibs'                         , 'double precision'),
      ('ibscbs_gajustecompet_vcbs'                         , 'double precision'),
      ('ibscbs_gestornocred_vibsestcred'                   , 'double precision'),
      ('ibscbs_gestornocred_vcbsestcred'                   , 'double precision'),
      ('ibscbs_gcredpresoper_vbccredpres'                  , 'double precision'),
      ('ibscbs_gcredpresoper_ccredpres'                    , 'integer'),
      ('ibscbs_gcredpresoper_gibscredpres_pcredpres'       , 'double precision'),
      ('ibscbs_gcredpresoper_gibscredpres_vcredpres'       , 'double precision'),
      ('ibscbs_gcredpresoper_gibscredpres_vcredprescondsus', 'double precision'),
      ('ibscbs_gcredpresoper_gcbscredpres_pcredpres'       , 'double precision'),
      ('ibscbs_gcredpresoper_gcbscredpres_vcredpres'       , 'double precision'),
      ('ibscbs_gcredpresoper_gcbscredpres_vcredprescondsus', 'double precision'),
      ('ibscbs_gcredpresibszfm_competapur'                 , 'date'),
      ('ibscbs_gcredpresibszfm_tpcredpresibszfm'           , 'integer'),
      ('ibscbs_gcredpresibszfm_vcredpresibszfm'            , 'double precision'),
      ('vitem'                                             , 'double precision'),
      ('dfereferenciado_chaveacesso'                       , 'text'),
      ('dfereferenciado_nitem'                             , 'integer'),
      ('sequenciaprincipal'                                , 'integer'),
      ('codprodutogrupoadicionais'                         , 'integer'),
      ('statusvisor'                                       , 'text'),
      ('codpedidocomanda'                                  , 'integer')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'produtovenda' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE produtovenda ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('codproduto'           , 'integer'),
      ('codloteproduto'       , 'integer'),
      ('sequenciaprodutovenda', 'integer'),
      ('qlote'                , 'double precision DEFAULT 0'),
      ('cancelado'            , 'boolean DEFAULT false'),
      ('codvenda'             , 'integer'),
      ('voltouestoque'        , 'boolean DEFAULT false'),
      ('codpedidovenda'       , 'integer')
    ) AS v(coluna, tipo) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = current_schema() AND table_name = 'loteprodutovendanf' AND column_name = r.coluna) THEN
      EXECUTE 'ALTER TABLE loteprodutovendanf ADD COLUMN ' || r.coluna || ' ' || r.tipo;
    END IF;
  END LOOP;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'idx_loteprodutovendanf_sequenciaprodutovenda') THEN
    CREATE INDEX idx_loteprodutovendanf_sequenciaprodutovenda ON loteprodutovendanf USING btree (sequenciaprodutovenda);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'idx_venda_dashboard_uuid') THEN
    CREATE INDEX idx_venda_dashboard_uuid ON venda USING btree (dashboard_uuid);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'idx_pgtomovimentoecf_cancelado_codvenda') THEN
    CREATE INDEX idx_pgtomovimentoecf_cancelado_codvenda ON pgtomovimentoecf USING btree (cancelado, codvenda);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'idx_produtovenda_codvenda') THEN
    CREATE INDEX idx_produtovenda_codvenda ON produtovenda USING btree (codvenda);
  END IF;
END
$$;

-- cidade: a busca de cidade da importação guarda o cadastro em memória e o lê de novo quando este
-- contador muda. Cada comando que muda cidade, de qualquer programa, soma um na linha do seu próprio
-- processo do servidor (uma linha por processo: dois programas que mudam cidades nunca esperam um pelo
-- outro); a soma muda junto com as cidades, na confirmação da transação.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.tables
                 WHERE table_schema = current_schema() AND table_name = 'cidade_versao') THEN
    CREATE TABLE cidade_versao (
      codcidade_versao serial NOT NULL,
      processo         integer NOT NULL,
      versao           bigint NOT NULL DEFAULT 0,
      CONSTRAINT pkcidade_versao PRIMARY KEY (codcidade_versao),
      CONSTRAINT uq_cidade_versao_processo UNIQUE (processo)
    );
  END IF;
END
$$;

CREATE OR REPLACE FUNCTION conta_alteracao_cidade()
  RETURNS trigger AS
$BODY$
BEGIN
  -- cidade é escrita também pelos outros programas da família: a contagem deste programa nunca pode
  -- recusar a escrita deles (sem a contagem, só a lista em memória deste programa fica para trás).
  BEGIN
    UPDATE cidade_versao SET versao = versao + 1 WHERE processo = pg_backend_pid();
    IF NOT FOUND THEN
      INSERT INTO cidade_versao (processo, versao) VALUES (pg_backend_pid(), 1);
    END IF;
  EXCEPTION WHEN OTHERS THEN
    RAISE WARNING 'conta_alteracao_cidade: %', SQLERRM;
  END;
  RETURN NULL;
END;
$BODY$
  LANGUAGE plpgsql;

DROP TRIGGER IF EXISTS tg_conta_alteracao_cidade ON cidade;

CREATE TRIGGER tg_conta_alteracao_cidade AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON cidade
  FOR EACH STATEMENT EXECUTE PROCEDURE conta_alteracao_cidade();

-- Índices das buscas da importação de pedidos que de outro modo percorreriam tabelas que crescem com
-- o histórico: o cliente pelo id do Anota AI, e a última entrega de um tipo (o número diário de um
-- pedido de balcão numa loja de entregas percorreria todas elas). Cada um só é criado quando a tabela
-- não tem ainda um índice comum que comece pelas mesmas colunas (com este nome ou com outro, de outro
-- programa da família).
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND tablename = 'cliente'
                   AND (indexname = 'idx_cliente_anotaai_id'
                        OR (indexdef ~ ' USING btree \(anotaai_id[,)]' AND indexdef !~ ' WHERE '))) THEN
    CREATE INDEX idx_cliente_anotaai_id ON cliente USING btree (anotaai_id);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND tablename = 'entrega'
                   AND (indexname = 'idx_entrega_tipo_codentrega'
                        OR (indexdef ~ ' USING btree \(tipo, codentrega[,)]' AND indexdef !~ ' WHERE '))) THEN
    CREATE INDEX idx_entrega_tipo_codentrega ON entrega USING btree (tipo, codentrega);
  END IF;
END
$$;

-- dashboard_movimento: a reserva de um lote lê só as linhas ainda por resolver, pela ordem em que as
-- toma (o primeiro emitente; as linhas desse emitente), sem percorrer nem ordenar a fila inteira nem o
-- histórico já enviado.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'idx_dashboard_movimento_na_fila') THEN
    CREATE INDEX idx_dashboard_movimento_na_fila ON dashboard_movimento USING btree (cnpj_emitente, created_at, id)
      WHERE status_fila IN ('PENDENTE', 'ERRO', 'ENVIANDO');
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'idx_dashboard_movimento_na_fila_emitente') THEN
    CREATE INDEX idx_dashboard_movimento_na_fila_emitente ON dashboard_movimento USING btree (upper(trim(cnpj_emitente)), created_at, id)
      WHERE status_fila IN ('PENDENTE', 'ERRO', 'ENVIANDO');
  END IF;
END
$$;

-- anotaaipedido: o sino de pedido novo procura a cada 5 segundos, na linha de execução da janela, o maior
-- código entre os pedidos em aberto e entre os que este programa aceitou e ficaram sem entrega. Cada
-- busca lê só as linhas que podem respondê-la, nunca o histórico de pedidos importados ou encerrados
-- (cada linha guarda o JSON do pedido): a condição de cada índice é a da sua busca, escrita do mesmo modo,
-- para que o planejador a reconheça. Cada um só é criado quando a tabela não tem ainda um índice com a
-- mesma definição (com este nome ou com outro).
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND tablename = 'anotaaipedido'
                   AND (indexname = 'idx_anotaaipedido_aberto'
                        OR regexp_replace(indexdef, '^.* USING ', '')
                           = 'btree (codanotaaipedido) WHERE (_check = ANY (ARRAY[''0''::text, ''1''::text]))')) THEN
    CREATE INDEX idx_anotaaipedido_aberto ON anotaaipedido USING btree (codanotaaipedido) WHERE _check IN ('0', '1');
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND tablename = 'anotaaipedido'
                   AND (indexname = 'idx_anotaaipedido_nao_importado'
                        OR regexp_replace(indexdef, '^.* USING ', '')
                           = 'btree (codanotaaipedido) WHERE ((codentrega IS NULL) AND (_check = ANY (ARRAY[''1''::text, ''2''::text, '
                             '''-2''::text])) AND (COALESCE(erroimportacao, ''''::text) <> ''''::text))')) THEN
    CREATE INDEX idx_anotaaipedido_nao_importado ON anotaaipedido USING btree (codanotaaipedido)
      WHERE codentrega IS NULL AND _check IN ('1', '2', '-2') AND coalesce(erroimportacao, '') <> '';
  END IF;
END
$$;
