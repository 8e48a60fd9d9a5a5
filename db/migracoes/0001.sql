CREATE TABLE IF NOT EXISTS agenda (
  codagenda serial NOT NULL,
  CONSTRAINT pkagenda PRIMARY KEY (codagenda)
);

CREATE TABLE IF NOT EXISTS alteracaodepreco (
  codalteracaodepreco serial NOT NULL,
  CONSTRAINT pkalteracaodepreco PRIMARY KEY (codalteracaodepreco)
);

CREATE TABLE IF NOT EXISTS apuracaoicms (
  codapuracaoicms serial NOT NULL,
  CONSTRAINT pkapuracaoicms PRIMARY KEY (codapuracaoicms)
);

CREATE TABLE IF NOT EXISTS atualizacao (
  codatualizacao serial NOT NULL,
  CONSTRAINT pkatualizacao PRIMARY KEY (codatualizacao)
);

CREATE TABLE IF NOT EXISTS backup (
  codbackup serial NOT NULL,
  CONSTRAINT pkbackup PRIMARY KEY (codbackup)
);

CREATE TABLE IF NOT EXISTS banco (
  codbanco serial NOT NULL,
  CONSTRAINT pkbanco PRIMARY KEY (codbanco)
);

CREATE TABLE IF NOT EXISTS bensativos (
  codbensativos serial NOT NULL,
  CONSTRAINT pkbensativos PRIMARY KEY (codbensativos)
);

CREATE TABLE IF NOT EXISTS cadastrobasicoproduto (
  codcadastrobasicoproduto serial NOT NULL,
  CONSTRAINT pkcadastrobasicoproduto PRIMARY KEY (codcadastrobasicoproduto)
);

CREATE TABLE IF NOT EXISTS comissaocompravendedor (
  codcomissaocompravendedor serial NOT NULL,
  CONSTRAINT pkcomissaocompravendedor PRIMARY KEY (codcomissaocompravendedor)
);

CREATE TABLE IF NOT EXISTS comissaovendedor (
  codcomissaovendedor serial NOT NULL,
  CONSTRAINT pkcomissaovendedor PRIMARY KEY (codcomissaovendedor)
);

CREATE TABLE IF NOT EXISTS comprafornecedor (
  codcomprafornecedor serial NOT NULL,
  CONSTRAINT pkcomprafornecedor PRIMARY KEY (codcomprafornecedor)
);

CREATE TABLE IF NOT EXISTS compravendedor (
  codcompravendedor serial NOT NULL,
  CONSTRAINT pkcompravendedor PRIMARY KEY (codcompravendedor)
);

CREATE TABLE IF NOT EXISTS comunicado (
  codcomunicado serial NOT NULL,
  CONSTRAINT pkcomunicado PRIMARY KEY (codcomunicado)
);

CREATE TABLE IF NOT EXISTS comunicadofuncionario (
  codcomunicadofuncionario serial NOT NULL,
  CONSTRAINT pkcomunicadofuncionario PRIMARY KEY (codcomunicadofuncionario)
);

CREATE TABLE IF NOT EXISTS conferenciaestoque (
  codconferenciaestoque serial NOT NULL,
  CONSTRAINT pkconferenciaestoque PRIMARY KEY (codconferenciaestoque)
);

CREATE TABLE IF NOT EXISTS creditofornecedor (
  codcreditofornecedor serial NOT NULL,
  CONSTRAINT pkcreditofornecedor PRIMARY KEY (codcreditofornecedor)
);

CREATE TABLE IF NOT EXISTS cupomimportado (
  codcupomimportado serial NOT NULL,
  CONSTRAINT pkcupomimportado PRIMARY KEY (codcupomimportado)
);

CREATE TABLE IF NOT EXISTS dadosadicionaisproduto (
  coddadosadicionaisproduto serial NOT NULL,
  CONSTRAINT pkdadosadicionaisproduto PRIMARY KEY (coddadosadicionaisproduto)
);

CREATE TABLE IF NOT EXISTS desmembramento (
  coddesmembramento serial NOT NULL,
  CONSTRAINT pkdesmembramento PRIMARY KEY (coddesmembramento)
);

CREATE TABLE IF NOT EXISTS emitentecte (
  codemitentecte serial NOT NULL,
  CONSTRAINT pkemitentecte PRIMARY KEY (codemitentecte)
);

CREATE TABLE IF NOT EXISTS exportacao (
  codexportacao serial NOT NULL,
  CONSTRAINT pkexportacao PRIMARY KEY (codexportacao)
);

CREATE TABLE IF NOT EXISTS exportacaoproduto (
  codexportacaoproduto serial NOT NULL,
  CONSTRAINT pkexportacaoproduto PRIMARY KEY (codexportacaoproduto)
);

CREATE TABLE IF NOT EXISTS folhapagamento (
  codfolhapagamento serial NOT NULL,
  CONSTRAINT pkfolhapagamento PRIMARY KEY (codfolhapagamento)
);

CREATE TABLE IF NOT EXISTS ibpt (
  codibpt       serial NOT NULL,
  ncm           varchar(10),
  aliqnacional  double precision,
  aliqimportado double precision,
  aliqestadual  double precision,
  aliqmunicipal double precision,
  CONSTRAINT pkibpt PRIMARY KEY (codibpt)
);

CREATE TABLE IF NOT EXISTS informacaodobensativos (
  codinformacaodobensativos serial NOT NULL,
  CONSTRAINT pkinformacaodobensativos PRIMARY KEY (codinformacaodobensativos)
);

CREATE TABLE IF NOT EXISTS inventarioimportacao (
  codinventarioimportacao serial NOT NULL,
  CONSTRAINT pkinventarioimportacao PRIMARY KEY (codinventarioimportacao)
);

CREATE TABLE IF NOT EXISTS loteproduto (
  codloteproduto serial NOT NULL,
  CONSTRAINT pkloteproduto PRIMARY KEY (codloteproduto)
);

CREATE TABLE IF NOT EXISTS marca (
  codmarca serial NOT NULL,
  CONSTRAINT pkmarca PRIMARY KEY (codmarca)
);

CREATE TABLE IF NOT EXISTS meiosdepagamentos (
  codmeiosdepagamentos serial NOT NULL,
  CONSTRAINT pkmeiosdepagamentos PRIMARY KEY (codmeiosdepagamentos)
);

CREATE TABLE IF NOT EXISTS ncm (
  codncm    serial NOT NULL,
  ncm       varchar(10),
  descricao varchar(500),
  CONSTRAINT pkncm PRIMARY KEY (codncm)
);

CREATE TABLE IF NOT EXISTS obrigacoesicms (
  codobrigacoesicms serial NOT NULL,
  CONSTRAINT pkobrigacoesicms PRIMARY KEY (codobrigacoesicms)
);

CREATE TABLE IF NOT EXISTS operadoradecredito (
  codoperadoradecredito serial NOT NULL,
  CONSTRAINT pkoperadoradecredito PRIMARY KEY (codoperadoradecredito)
);

CREATE TABLE IF NOT EXISTS pedidovenda (
  codpedidovenda serial NOT NULL,
  CONSTRAINT pkpedidovenda PRIMARY KEY (codpedidovenda)
);

CREATE TABLE IF NOT EXISTS presente (
  codpresente serial NOT NULL,
  CONSTRAINT pkpresente PRIMARY KEY (codpresente)
);

CREATE TABLE IF NOT EXISTS producao (
  codproducao      serial NOT NULL,
  data             date NOT NULL DEFAULT now(),
  codprodutogerado integer,
  qtdproducao      double precision,
  status           varchar(15),
  sequencia        serial NOT NULL,
  CONSTRAINT pkproducao PRIMARY KEY (codproducao)
);

CREATE TABLE IF NOT EXISTS producaoproduto (
  codproducao        integer,
  codprodutoproducao integer,
  quantidadeunt      double precision,
  quantidadetot      double precision,
  sequencia          serial NOT NULL,
  CONSTRAINT pkproducaoproduto PRIMARY KEY (sequencia)
);

CREATE TABLE IF NOT EXISTS produtocomprafornecedor (
  codprodutocomprafornecedor serial NOT NULL,
  CONSTRAINT pkprodutocomprafornecedor PRIMARY KEY (codprodutocomprafornecedor)
);

CREATE TABLE IF NOT EXISTS produtopedidovenda (
  codprodutopedidovenda serial NOT NULL,
  CONSTRAINT pkprodutopedidovenda PRIMARY KEY (codprodutopedidovenda)
);

CREATE TABLE IF NOT EXISTS produtopresente (
  codprodutopresente serial NOT NULL,
  CONSTRAINT pkprodutopresente PRIMARY KEY (codprodutopresente)
);

CREATE TABLE IF NOT EXISTS produtosatualizados (
  codprodutosatualizados serial NOT NULL,
  CONSTRAINT pkprodutosatualizados PRIMARY KEY (codprodutosatualizados)
);

CREATE TABLE IF NOT EXISTS produtosinventarioimportacao (
  codprodutosinventarioimportacao serial NOT NULL,
  CONSTRAINT pkprodutosinventarioimportacao PRIMARY KEY (codprodutosinventarioimportacao)
);

CREATE TABLE IF NOT EXISTS registro50 (
  codregistro50 serial NOT NULL,
  CONSTRAINT pkregistro50 PRIMARY KEY (codregistro50)
);

CREATE TABLE IF NOT EXISTS registrom100 (
  codregistrom100 serial NOT NULL,
  CONSTRAINT pkregistrom100 PRIMARY KEY (codregistrom100)
);

CREATE TABLE IF NOT EXISTS registrom210 (
  codregistrom210 serial NOT NULL,
  CONSTRAINT pkregistrom210 PRIMARY KEY (codregistrom210)
);

CREATE TABLE IF NOT EXISTS registrom400 (
  codregistrom400 serial NOT NULL,
  CONSTRAINT pkregistrom400 PRIMARY KEY (codregistrom400)
);

CREATE TABLE IF NOT EXISTS registrom500 (
  codregistrom500 serial NOT NULL,
  CONSTRAINT pkregistrom500 PRIMARY KEY (codregistrom500)
);

CREATE TABLE IF NOT EXISTS registrom610 (
  codregistrom610 serial NOT NULL,
  CONSTRAINT pkregistrom610 PRIMARY KEY (codregistrom610)
);

CREATE TABLE IF NOT EXISTS registrom800 (
  codregistrom800 serial NOT NULL,
  CONSTRAINT pkregistrom800 PRIMARY KEY (codregistrom800)
);

CREATE TABLE IF NOT EXISTS saldoicms (
  codsaldoicms serial NOT NULL,
  CONSTRAINT pksaldoicms PRIMARY KEY (codsaldoicms)
);

CREATE TABLE IF NOT EXISTS saldoinicial (
  codsaldoinicial serial NOT NULL,
  CONSTRAINT pksaldoinicial PRIMARY KEY (codsaldoinicial)
);

CREATE TABLE IF NOT EXISTS tefip (
  codtefip serial NOT NULL,
  CONSTRAINT pktefip PRIMARY KEY (codtefip)
);

CREATE TABLE IF NOT EXISTS temp_relprodutonaovendido (
  codtemp_relprodutonaovendido serial NOT NULL,
  CONSTRAINT pktemp_relprodutonaovendido PRIMARY KEY (codtemp_relprodutonaovendido)
);

CREATE TABLE IF NOT EXISTS totaiscartao (
  codtotaiscartao serial NOT NULL,
  CONSTRAINT pktotaiscartao PRIMARY KEY (codtotaiscartao)
);

CREATE TABLE IF NOT EXISTS totalporaliquotainventario (
  codtotalporaliquotainventario serial NOT NULL,
  CONSTRAINT pktotalporaliquotainventario PRIMARY KEY (codtotalporaliquotainventario)
);

CREATE TABLE IF NOT EXISTS valorescartaoimportacao (
  codvalorescartaoimportacao serial NOT NULL,
  CONSTRAINT pkvalorescartaoimportacao PRIMARY KEY (codvalorescartaoimportacao)
);

CREATE TABLE IF NOT EXISTS vinculacomplemento (
  codvinculacomplemento serial NOT NULL,
  CONSTRAINT pkvinculacomplemento PRIMARY KEY (codvinculacomplemento)
);

ALTER TABLE produto ADD COLUMN IF NOT EXISTS codalternativoa varchar(50);

ALTER TABLE produto ADD COLUMN IF NOT EXISTS codalternativob varchar(50);

ALTER TABLE produto ADD COLUMN IF NOT EXISTS codalternativoc varchar(50);

ALTER TABLE produto ADD COLUMN IF NOT EXISTS codmarca integer;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'producaoproduto' AND constraint_name = 'codproducao') THEN
    ALTER TABLE producaoproduto ADD CONSTRAINT codproducao FOREIGN KEY (codproducao) REFERENCES producao (codproducao);
  END IF;
END
$$;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'producaoproduto' AND constraint_name = 'codprodutoproducao') THEN
    ALTER TABLE producaoproduto ADD CONSTRAINT codprodutoproducao FOREIGN KEY (codprodutoproducao) REFERENCES produto (codproduto);
  END IF;
END
$$;

CREATE INDEX IF NOT EXISTS idx_producaoproduto_codproducao ON producaoproduto USING btree (codproducao);

CREATE INDEX IF NOT EXISTS idx_producaoproduto_codprodutoproducao ON producaoproduto USING btree (codprodutoproducao);

ALTER TABLE loteproduto ADD COLUMN IF NOT EXISTS codproduto integer;

ALTER TABLE loteproduto ADD COLUMN IF NOT EXISTS numerolote varchar(30);

ALTER TABLE loteproduto ADD COLUMN IF NOT EXISTS datacompra date;

ALTER TABLE loteproduto ADD COLUMN IF NOT EXISTS datavalidade date;

ALTER TABLE loteproduto ADD COLUMN IF NOT EXISTS quantidadelote double precision DEFAULT 0;

CREATE INDEX IF NOT EXISTS idx_ibpt_ncm ON ibpt USING btree (ncm);

CREATE INDEX IF NOT EXISTS idx_ncm_ncm ON ncm USING btree (ncm);
