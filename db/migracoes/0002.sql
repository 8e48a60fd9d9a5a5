CREATE TABLE IF NOT EXISTS aberturacaixa (
  codaberturacaixa serial NOT NULL,
  CONSTRAINT pkaberturacaixa PRIMARY KEY (codaberturacaixa)
);

CREATE TABLE IF NOT EXISTS ajusteicmsnfe (
  codajusteicmsnfe serial NOT NULL,
  CONSTRAINT pkajusteicmsnfe PRIMARY KEY (codajusteicmsnfe)
);

CREATE TABLE IF NOT EXISTS aliquotaporestado (
  codaliquotaporestado serial NOT NULL,
  CONSTRAINT pkaliquotaporestado PRIMARY KEY (codaliquotaporestado)
);

CREATE TABLE IF NOT EXISTS alteracaoquantidade (
  codalteracaoquantidade serial NOT NULL,
  CONSTRAINT pkalteracaoquantidade PRIMARY KEY (codalteracaoquantidade)
);

CREATE TABLE IF NOT EXISTS bairro (
  codbairro serial NOT NULL,
  CONSTRAINT pkbairro PRIMARY KEY (codbairro)
);

CREATE TABLE IF NOT EXISTS caixa (
  codcaixa serial NOT NULL,
  CONSTRAINT pkcodcaixa PRIMARY KEY (codcaixa)
);

CREATE TABLE IF NOT EXISTS carne (
  codcarne serial NOT NULL,
  CONSTRAINT pkcarne PRIMARY KEY (codcarne)
);

CREATE TABLE IF NOT EXISTS cartacorrecao (
  codcartacorrecao serial NOT NULL,
  CONSTRAINT pkcartacorrecao PRIMARY KEY (codcartacorrecao)
);

CREATE TABLE IF NOT EXISTS cfoppadraovenda (
  codcfoppadraovenda serial NOT NULL,
  CONSTRAINT pkcfoppadraovenda PRIMARY KEY (codcfoppadraovenda)
);

CREATE TABLE IF NOT EXISTS codigobarrafaixagerados (
  codcodigobarrafaixagerados serial NOT NULL,
  CONSTRAINT pkcodigobarrafaixagerados PRIMARY KEY (codcodigobarrafaixagerados)
);

CREATE TABLE IF NOT EXISTS codigobarrafaixas (
  codcodigobarrafaixas serial NOT NULL,
  CONSTRAINT pkcodigobarrafaixas PRIMARY KEY (codcodigobarrafaixas)
);

CREATE TABLE IF NOT EXISTS conferenciacaixa (
  codconferenciacaixa serial NOT NULL,
  CONSTRAINT pkconferenciacaixa PRIMARY KEY (codconferenciacaixa)
);

CREATE TABLE IF NOT EXISTS conferenciasetoranual (
  codconferenciasetoranual serial NOT NULL,
  CONSTRAINT pkconferenciasetoranual PRIMARY KEY (codconferenciasetoranual)
);

CREATE TABLE IF NOT EXISTS configuracaocorcaixa (
  codconfiguracaocorcaixa serial NOT NULL,
  CONSTRAINT pkconfiguracaocorcaixa PRIMARY KEY (codconfiguracaocorcaixa)
);

CREATE TABLE IF NOT EXISTS configuracaonfce (
  codconfiguracaonfce serial NOT NULL,
  CONSTRAINT pkconfiguracaonfce PRIMARY KEY (codconfiguracaonfce)
);

CREATE TABLE IF NOT EXISTS contabanco (
  codcontabanco serial NOT NULL,
  CONSTRAINT pkcontabanco PRIMARY KEY (codcontabanco)
);

CREATE TABLE IF NOT EXISTS controlediarioveiculo (
  codcontrolediarioveiculo serial NOT NULL,
  CONSTRAINT pkcontrolediarioveiculo PRIMARY KEY (codcontrolediarioveiculo)
);

CREATE TABLE IF NOT EXISTS cores (
  codcores serial NOT NULL,
  CONSTRAINT pkcores PRIMARY KEY (codcores)
);

CREATE TABLE IF NOT EXISTS cotacao (
  codcotacao serial NOT NULL,
  CONSTRAINT pkcotacao PRIMARY KEY (codcotacao)
);

CREATE TABLE IF NOT EXISTS creditodevolucao (
  codcreditodevolucao serial NOT NULL,
  CONSTRAINT pkcreditodevolucao PRIMARY KEY (codcreditodevolucao)
);

CREATE TABLE IF NOT EXISTS desligar (
  coddesligar serial NOT NULL,
  CONSTRAINT pkdesligar PRIMARY KEY (coddesligar)
);

CREATE TABLE IF NOT EXISTS diretoriosbackup (
  coddiretoriosbackup serial NOT NULL,
  CONSTRAINT pkdiretoriosbackup PRIMARY KEY (coddiretoriosbackup)
);

CREATE TABLE IF NOT EXISTS dispositivos (
  coddispositivos serial NOT NULL,
  imei            varchar(200),
  CONSTRAINT pkdispositivos PRIMARY KEY (coddispositivos)
);

CREATE TABLE IF NOT EXISTS documentoreferenciado (
  coddocumentoreferenciado serial NOT NULL,
  CONSTRAINT pkdocumentoreferenciado PRIMARY KEY (coddocumentoreferenciado)
);

CREATE TABLE IF NOT EXISTS duplicata (
  codduplicata serial NOT NULL,
  CONSTRAINT pkduplicata PRIMARY KEY (codduplicata)
);

CREATE TABLE IF NOT EXISTS e200 (
  code200 serial NOT NULL,
  CONSTRAINT pke200 PRIMARY KEY (code200)
);

CREATE TABLE IF NOT EXISTS encerracotacao (
  codencerracotacao serial NOT NULL,
  CONSTRAINT pkencerracotacao PRIMARY KEY (codencerracotacao)
);

CREATE TABLE IF NOT EXISTS entrega (
  codentrega serial NOT NULL,
  codcliente integer NOT NULL,
  CONSTRAINT pkentrega PRIMARY KEY (codentrega)
);

CREATE TABLE IF NOT EXISTS estoqueauxiliar (
  codestoqueauxiliar serial NOT NULL,
  CONSTRAINT pkestoqueauxiliar PRIMARY KEY (codestoqueauxiliar)
);

CREATE TABLE IF NOT EXISTS estoqueauxiliarproduto (
  codestoqueauxiliarproduto serial NOT NULL,
  CONSTRAINT pkestoqueauxiliarproduto PRIMARY KEY (codestoqueauxiliarproduto)
);

CREATE TABLE IF NOT EXISTS etapas (
  codetapas serial NOT NULL,
  CONSTRAINT pketapas PRIMARY KEY (codetapas)
);

CREATE TABLE IF NOT EXISTS faccoes (
  codfaccoes serial NOT NULL,
  CONSTRAINT pkfaccoes PRIMARY KEY (codfaccoes)
);

CREATE TABLE IF NOT EXISTS funcoes (
  codfuncoes serial NOT NULL,
  CONSTRAINT pkfuncoes PRIMARY KEY (codfuncoes)
);

CREATE TABLE IF NOT EXISTS grupodescontoitem (
  codgrupodescontoitem serial NOT NULL,
  CONSTRAINT pkgrupodescontoitem PRIMARY KEY (codgrupodescontoitem)
);

CREATE TABLE IF NOT EXISTS grupoguiacobranca (
  codgrupoguiacobranca serial NOT NULL,
  CONSTRAINT pkgrupoguiacobranca PRIMARY KEY (codgrupoguiacobranca)
);

CREATE TABLE IF NOT EXISTS guiacobranca (
  codguiacobranca serial NOT NULL,
  CONSTRAINT pkguiacobranca PRIMARY KEY (codguiacobranca)
);

CREATE TABLE IF NOT EXISTS importarcotacao (
  codimportarcotacao serial NOT NULL,
  CONSTRAINT pkimportarcotacao PRIMARY KEY (codimportarcotacao)
);

CREATE TABLE IF NOT EXISTS informacaolente (
  codinformacaolente serial NOT NULL,
  CONSTRAINT pkinformacaolente PRIMARY KEY (codinformacaolente)
);

CREATE TABLE IF NOT EXISTS informacoesadicionaiscontaspagar (
  codinformacoesadicionaiscontaspagar serial NOT NULL,
  CONSTRAINT pkinformacoesadicionaiscontaspagar PRIMARY KEY (codinformacoesadicionaiscontaspagar)
);

CREATE TABLE IF NOT EXISTS laboratorio (
  codlaboratorio serial NOT NULL,
  CONSTRAINT pklaboratorio PRIMARY KEY (codlaboratorio)
);

CREATE TABLE IF NOT EXISTS licitacao (
  codlicitacao serial NOT NULL,
  CONSTRAINT pklicitacao PRIMARY KEY (codlicitacao)
);

CREATE TABLE IF NOT EXISTS loteprodutovenda (
  codloteprodutovenda serial NOT NULL,
  CONSTRAINT pkloteprodutovenda PRIMARY KEY (codloteprodutovenda)
);

CREATE TABLE IF NOT EXISTS loteprodutovendanf (
  codloteprodutovendanf serial NOT NULL,
  CONSTRAINT pkloteprodutovendanf PRIMARY KEY (codloteprodutovendanf)
);

CREATE TABLE IF NOT EXISTS manifestacaodestinatario (
  codmanifestacaodestinatario serial NOT NULL,
  CONSTRAINT pkmanifestacaodestinatario PRIMARY KEY (codmanifestacaodestinatario)
);

CREATE TABLE IF NOT EXISTS modalidadelicitacao (
  codmodalidadelicitacao serial NOT NULL,
  CONSTRAINT pkmodalidadelicitacao PRIMARY KEY (codmodalidadelicitacao)
);

CREATE TABLE IF NOT EXISTS motivoexclusao (
  codmotivoexclusao serial NOT NULL,
  CONSTRAINT pkmotivoexclusao PRIMARY KEY (codmotivoexclusao)
);

CREATE TABLE IF NOT EXISTS movimentacaoarmazem (
  codmovimentacaoarmazem serial NOT NULL,
  CONSTRAINT pkmovimentacaoarmazem PRIMARY KEY (codmovimentacaoarmazem)
);

CREATE TABLE IF NOT EXISTS movimentacaobancaria (
  codmovimentacaobancaria serial NOT NULL,
  CONSTRAINT pkmovimentacaobancaria PRIMARY KEY (codmovimentacaobancaria)
);

CREATE TABLE IF NOT EXISTS movimentacaododia (
  codmovimentacaododia serial NOT NULL,
  CONSTRAINT pkmovimentacaododia PRIMARY KEY (codmovimentacaododia)
);

CREATE TABLE IF NOT EXISTS movimentacaogeral (
  codmovimentacaogeral serial NOT NULL,
  CONSTRAINT pkmovimentacaogeral PRIMARY KEY (codmovimentacaogeral)
);

CREATE TABLE IF NOT EXISTS movimentacaograde (
  codmovimentacaograde serial NOT NULL,
  CONSTRAINT pkmovimentacaograde PRIMARY KEY (codmovimentacaograde)
);

CREATE TABLE IF NOT EXISTS nfce (
  codnfce  serial NOT NULL,
  codvenda integer NOT NULL,
  CONSTRAINT pknfce PRIMARY KEY (codnfce)
);

CREATE TABLE IF NOT EXISTS observacoes (
  codobservacoes serial NOT NULL,
  CONSTRAINT pkobservacoes PRIMARY KEY (codobservacoes)
);

CREATE TABLE IF NOT EXISTS ocorrencia (
  codocorrencia serial NOT NULL,
  CONSTRAINT pkocorrencia PRIMARY KEY (codocorrencia)
);

CREATE TABLE IF NOT EXISTS os (
  codos serial NOT NULL,
  CONSTRAINT pkos PRIMARY KEY (codos)
);

CREATE TABLE IF NOT EXISTS outroslancamentos (
  codoutroslancamentos serial NOT NULL,
  CONSTRAINT pkoutroslancamentos PRIMARY KEY (codoutroslancamentos)
);

CREATE TABLE IF NOT EXISTS pagamentocheque (
  codpagamentocheque serial NOT NULL,
  CONSTRAINT pkpagamentocheque PRIMARY KEY (codpagamentocheque)
);

CREATE TABLE IF NOT EXISTS pagamentoparcial (
  codpagamentoparcial serial NOT NULL,
  CONSTRAINT pkpagamentoparcial PRIMARY KEY (codpagamentoparcial)
);

CREATE TABLE IF NOT EXISTS pgtoncfe (
  codpgtoncfe serial NOT NULL,
  CONSTRAINT pkpgtoncfe PRIMARY KEY (codpgtoncfe)
);

CREATE TABLE IF NOT EXISTS pgtopedidoimportacao (
  codpgtopedidoimportacao serial NOT NULL,
  CONSTRAINT pkpgtopedidoimportacao PRIMARY KEY (codpgtopedidoimportacao)
);

CREATE TABLE IF NOT EXISTS portador (
  codportador serial NOT NULL,
  CONSTRAINT pkportador PRIMARY KEY (codportador)
);

CREATE TABLE IF NOT EXISTS principioativo (
  codprincipioativo serial NOT NULL,
  CONSTRAINT pkprincipioativo PRIMARY KEY (codprincipioativo)
);

CREATE TABLE IF NOT EXISTS produtocores (
  codprodutocores serial NOT NULL,
  CONSTRAINT pkprodutocores PRIMARY KEY (codprodutocores)
);

CREATE TABLE IF NOT EXISTS produtocotacao (
  codprodutocotacao serial NOT NULL,
  CONSTRAINT pkprodutocotacao PRIMARY KEY (codprodutocotacao)
);

CREATE TABLE IF NOT EXISTS produtoentrega (
  sequencia serial NOT NULL,
  CONSTRAINT pkprodutoentrega PRIMARY KEY (sequencia)
);

CREATE TABLE IF NOT EXISTS produtoequivalente (
  codprodutoequivalente serial NOT NULL,
  CONSTRAINT pkprodutoequivalente PRIMARY KEY (codprodutoequivalente)
);

CREATE TABLE IF NOT EXISTS produtoimportarcotacao (
  codprodutoimportarcotacao serial NOT NULL,
  CONSTRAINT pkprodutoimportarcotacao PRIMARY KEY (codprodutoimportarcotacao)
);

CREATE TABLE IF NOT EXISTS produtopadraobalcao (
  codprodutopadraobalcao serial NOT NULL,
  CONSTRAINT pkprodutopadraobalcao PRIMARY KEY (codprodutopadraobalcao)
);

CREATE TABLE IF NOT EXISTS produtopatrimonio (
  codprodutopatrimonio serial NOT NULL,
  CONSTRAINT pkprodutopatrimonio PRIMARY KEY (codprodutopatrimonio)
);

CREATE TABLE IF NOT EXISTS produtorequisicao (
  codprodutorequisicao serial NOT NULL,
  CONSTRAINT pkprodutorequisicao PRIMARY KEY (codprodutorequisicao)
);

CREATE TABLE IF NOT EXISTS produtotamanho (
  codprodutotamanho serial NOT NULL,
  CONSTRAINT pkprodutotamanho PRIMARY KEY (codprodutotamanho)
);

CREATE TABLE IF NOT EXISTS receitaoftalmologica (
  codreceitaoftalmologica serial NOT NULL,
  CONSTRAINT pkreceitaoftalmologica PRIMARY KEY (codreceitaoftalmologica)
);

CREATE TABLE IF NOT EXISTS reciboquitacao (
  codreciboquitacao serial NOT NULL,
  CONSTRAINT pkreciboquitacao PRIMARY KEY (codreciboquitacao)
);

CREATE TABLE IF NOT EXISTS registro60d (
  codregistro60d serial NOT NULL,
  CONSTRAINT pkregistro60d PRIMARY KEY (codregistro60d)
);

CREATE TABLE IF NOT EXISTS relatorioconferenciavendedor (
  codrelatorioconferenciavendedor serial NOT NULL,
  CONSTRAINT pkrelatorioconferenciavendedor PRIMARY KEY (codrelatorioconferenciavendedor)
);

CREATE TABLE IF NOT EXISTS relatoriofechamento (
  codrelatoriofechamento serial NOT NULL,
  CONSTRAINT pkrelatoriofechamento PRIMARY KEY (codrelatoriofechamento)
);

CREATE TABLE IF NOT EXISTS relatoriofecp (
  codrelatoriofecp serial NOT NULL,
  CONSTRAINT pkrelatoriofecp PRIMARY KEY (codrelatoriofecp)
);

CREATE TABLE IF NOT EXISTS relatorioproduto (
  codrelatorioproduto serial NOT NULL,
  CONSTRAINT pkrelatorioproduto PRIMARY KEY (codrelatorioproduto)
);

CREATE TABLE IF NOT EXISTS requisicao (
  codrequisicao serial NOT NULL,
  CONSTRAINT pkrequisicao PRIMARY KEY (codrequisicao)
);

CREATE TABLE IF NOT EXISTS retiradacaixa (
  codretiradacaixa serial NOT NULL,
  CONSTRAINT pkretiradacaixa PRIMARY KEY (codretiradacaixa)
);

CREATE TABLE IF NOT EXISTS saldoajuste (
  codsaldoajuste serial NOT NULL,
  CONSTRAINT pksaldoajuste PRIMARY KEY (codsaldoajuste)
);

CREATE TABLE IF NOT EXISTS saldoicmsajuste (
  codsaldoicmsajuste serial NOT NULL,
  CONSTRAINT pksaldoicmsajuste PRIMARY KEY (codsaldoicmsajuste)
);

CREATE TABLE IF NOT EXISTS saldoicmsst (
  codsaldoicmsst serial NOT NULL,
  CONSTRAINT pksaldoicmsst PRIMARY KEY (codsaldoicmsst)
);

CREATE TABLE IF NOT EXISTS saldomovimentacao (
  codsaldomovimentacao serial NOT NULL,
  CONSTRAINT pksaldomovimentacao PRIMARY KEY (codsaldomovimentacao)
);

CREATE TABLE IF NOT EXISTS saldoporgrupo (
  codsaldoporgrupo serial NOT NULL,
  CONSTRAINT pksaldoporgrupo PRIMARY KEY (codsaldoporgrupo)
);

CREATE TABLE IF NOT EXISTS sangriaesuprimentocf (
  codsangriaesuprimentocf serial NOT NULL,
  CONSTRAINT pksangriaesuprimentocf PRIMARY KEY (codsangriaesuprimentocf)
);

CREATE TABLE IF NOT EXISTS sangriasuprimento (
  codsangriasuprimento serial NOT NULL,
  CONSTRAINT pksangriasuprimento PRIMARY KEY (codsangriasuprimento)
);

CREATE TABLE IF NOT EXISTS serial (
  codserial serial NOT NULL,
  CONSTRAINT pkserial PRIMARY KEY (codserial)
);

CREATE TABLE IF NOT EXISTS setorfuncionario (
  codsetorfuncionario serial NOT NULL,
  CONSTRAINT pksetorfuncionario PRIMARY KEY (codsetorfuncionario)
);

CREATE TABLE IF NOT EXISTS sintegra (
  codsintegra serial NOT NULL,
  CONSTRAINT pksintegra PRIMARY KEY (codsintegra)
);

CREATE TABLE IF NOT EXISTS solicitacaoconta (
  codsolicitacaoconta serial NOT NULL,
  CONSTRAINT pksolicitacaoconta PRIMARY KEY (codsolicitacaoconta)
);

CREATE TABLE IF NOT EXISTS tabelamedicamentos (
  codtabelamedicamentos serial NOT NULL,
  CONSTRAINT pktabelamedicamentos PRIMARY KEY (codtabelamedicamentos)
);

CREATE TABLE IF NOT EXISTS tamanhos (
  codtamanhos serial NOT NULL,
  CONSTRAINT pktamanhos PRIMARY KEY (codtamanhos)
);

CREATE TABLE IF NOT EXISTS teleatendimento (
  codteleatendimento serial NOT NULL,
  CONSTRAINT pkteleatendimento PRIMARY KEY (codteleatendimento)
);

CREATE TABLE IF NOT EXISTS teleatendimentoprodutos (
  codteleatendimentoprodutos serial NOT NULL,
  CONSTRAINT pkteleatendimentoprodutos PRIMARY KEY (codteleatendimentoprodutos)
);

CREATE TABLE IF NOT EXISTS tipomodalidadelicitacao (
  codtipomodalidadelicitacao serial NOT NULL,
  CONSTRAINT pktipomodalidadelicitacao PRIMARY KEY (codtipomodalidadelicitacao)
);

CREATE TABLE IF NOT EXISTS vendadevolucao (
  codvendadevolucao serial NOT NULL,
  CONSTRAINT pkvendadevolucao PRIMARY KEY (codvendadevolucao)
);

CREATE TABLE IF NOT EXISTS vendadevolucaoproduto (
  codvendadevolucaoproduto serial NOT NULL,
  CONSTRAINT pkvendadevolucaoproduto PRIMARY KEY (codvendadevolucaoproduto)
);

CREATE TABLE IF NOT EXISTS vendasacartaopdv (
  codvendasacartaopdv serial NOT NULL,
  CONSTRAINT pkvendasacartaopdv PRIMARY KEY (codvendasacartaopdv)
);

CREATE TABLE IF NOT EXISTS verificaprodutonf (
  codverificaprodutonf serial NOT NULL,
  CONSTRAINT pkverificaprodutonf PRIMARY KEY (codverificaprodutonf)
);

CREATE TABLE IF NOT EXISTS vinculoprodutocfop (
  codvinculoprodutocfop serial NOT NULL,
  CONSTRAINT pkvinculoprodutocfop PRIMARY KEY (codvinculoprodutocfop)
);

ALTER TABLE funcionario ADD COLUMN IF NOT EXISTS inativo boolean DEFAULT false;

ALTER TABLE cidade ADD COLUMN IF NOT EXISTS exterior boolean DEFAULT false;

ALTER TABLE unidademedida ADD COLUMN IF NOT EXISTS vendafracionada boolean DEFAULT true;

ALTER TABLE produto ADD COLUMN IF NOT EXISTS exibirtablet boolean DEFAULT true;

ALTER TABLE produto ADD COLUMN IF NOT EXISTS precorevista double precision;

ALTER TABLE produto ADD COLUMN IF NOT EXISTS pesobruto numeric(10,2) DEFAULT 0;

ALTER TABLE produto ADD COLUMN IF NOT EXISTS ofereceracrescimo boolean DEFAULT true;

ALTER TABLE produto ADD COLUMN IF NOT EXISTS locacao01 varchar(15);

ALTER TABLE produto ADD COLUMN IF NOT EXISTS locacao02 varchar(15);

ALTER TABLE produto ADD COLUMN IF NOT EXISTS codigooriginal varchar(20);

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'entrega' AND constraint_name = 'fk_entrega_cliente') THEN
    ALTER TABLE entrega ADD CONSTRAINT fk_entrega_cliente FOREIGN KEY (codcliente) REFERENCES cliente (codcliente);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'nfce' AND constraint_name = 'fk_nfce_venda') THEN
    ALTER TABLE nfce ADD CONSTRAINT fk_nfce_venda FOREIGN KEY (codvenda) REFERENCES venda (codvenda);
  END IF;
END
$$;

ALTER TABLE produtopedido ADD COLUMN IF NOT EXISTS sequencia integer;

DO $$
BEGIN
  IF pg_get_serial_sequence('produtopedido', 'sequencia') IS NULL THEN
    EXECUTE 'CREATE SEQUENCE produtopedido_sequencia_seq';
    EXECUTE 'ALTER TABLE produtopedido ALTER COLUMN sequencia SET DEFAULT nextval(''produtopedido_sequencia_seq''::regclass)';
    EXECUTE 'ALTER SEQUENCE produtopedido_sequencia_seq OWNED BY produtopedido.sequencia';
    PERFORM setval('produtopedido_sequencia_seq', COALESCE((SELECT max(sequencia) FROM produtopedido), 0) + 1, false);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'produtopedido' AND constraint_type = 'PRIMARY KEY') THEN
    ALTER TABLE produtopedido ADD CONSTRAINT pkprodutopedido PRIMARY KEY (sequencia);
  END IF;
END
$$;

ALTER TABLE produtopedido ADD COLUMN IF NOT EXISTS codpedido integer;

CREATE INDEX IF NOT EXISTS idx_produtopedido_codpedido ON produtopedido USING btree (codpedido);

CREATE INDEX IF NOT EXISTS idx_venda_nfce ON nfce USING btree (codvenda);

CREATE INDEX IF NOT EXISTS idx_nfce_codnfce ON nfce USING btree (codnfce);
