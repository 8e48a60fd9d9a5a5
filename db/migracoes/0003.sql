CREATE TABLE IF NOT EXISTS ajustenfeentrada (
  codajustenfeentrada serial NOT NULL,
  CONSTRAINT pkajustenfeentrada PRIMARY KEY (codajustenfeentrada)
);

CREATE TABLE IF NOT EXISTS apuracaosimplesnacional (
  codapuracaosimplesnacional serial NOT NULL,
  CONSTRAINT pkapuracaosimplesnacional PRIMARY KEY (codapuracaosimplesnacional)
);

CREATE TABLE IF NOT EXISTS atendimentos (
  codatendimentos serial NOT NULL,
  CONSTRAINT pkatendimentos PRIMARY KEY (codatendimentos)
);

CREATE TABLE IF NOT EXISTS bancohoras (
  codbancohoras serial NOT NULL,
  CONSTRAINT pkbancohoras PRIMARY KEY (codbancohoras)
);

CREATE TABLE IF NOT EXISTS bancohorasfuncionario (
  codbancohorasfuncionario serial NOT NULL,
  CONSTRAINT pkbancohorasfuncionario PRIMARY KEY (codbancohorasfuncionario)
);

CREATE TABLE IF NOT EXISTS bloqueiadelete (
  codbloqueiadelete serial NOT NULL,
  tabela            varchar(50) DEFAULT '',
  CONSTRAINT pkbloqueiadelete PRIMARY KEY (codbloqueiadelete)
);

CREATE TABLE IF NOT EXISTS caixafarmacia (
  codcaixafarmacia serial NOT NULL,
  CONSTRAINT pkcaixafarmacia PRIMARY KEY (codcaixafarmacia)
);

CREATE TABLE IF NOT EXISTS cest (
  codcest   serial NOT NULL,
  cest      varchar(7),
  ncm       varchar(10),
  descricao varchar(1000),
  CONSTRAINT pkcest PRIMARY KEY (codcest)
);

CREATE TABLE IF NOT EXISTS cidaderota (
  codcidaderota serial NOT NULL,
  CONSTRAINT pkcidaderota PRIMARY KEY (codcidaderota)
);

CREATE TABLE IF NOT EXISTS clienteveiculos (
  codclienteveiculos serial NOT NULL,
  CONSTRAINT pkclienteveiculos PRIMARY KEY (codclienteveiculos)
);

CREATE TABLE IF NOT EXISTS colecao (
  codcolecao serial NOT NULL,
  CONSTRAINT pkcolecao PRIMARY KEY (codcolecao)
);

CREATE TABLE IF NOT EXISTS conferenciafechamentocaixa (
  codconferenciafechamentocaixa serial NOT NULL,
  CONSTRAINT pkconferenciafechamentocaixa PRIMARY KEY (codconferenciafechamentocaixa)
);

CREATE TABLE IF NOT EXISTS conferenciamoedas (
  codconferenciamoedas serial NOT NULL,
  CONSTRAINT pkconferenciamoedas PRIMARY KEY (codconferenciamoedas)
);

CREATE TABLE IF NOT EXISTS conferenciapedido (
  codconferenciapedido serial NOT NULL,
  CONSTRAINT pkconferenciapedido PRIMARY KEY (codconferenciapedido)
);

CREATE TABLE IF NOT EXISTS configuracaoexportacaocontabil (
  codconfiguracaoexportacaocontabil serial NOT NULL,
  CONSTRAINT pkconfiguracaoexportacaocontabil PRIMARY KEY (codconfiguracaoexportacaocontabil)
);

CREATE TABLE IF NOT EXISTS configuracaoformulario (
  codconfiguracaoformulario serial NOT NULL,
  codfuncionario            integer,
  formulario                varchar(50) DEFAULT '',
  lista                     bytea,
  tamanhofonte              integer,
  codigoultimaordenacao     integer DEFAULT 0,
  CONSTRAINT pkconfiguracaoformulario PRIMARY KEY (codconfiguracaoformulario)
);

CREATE TABLE IF NOT EXISTS copiadeseguranca (
  codcopiaseguranca      serial NOT NULL,
  codusuariologado       integer,
  datahoracopiaseguranca timestamp without time zone DEFAULT now(),
  modulo                 varchar(10),
  CONSTRAINT pkcopiadeseguranca PRIMARY KEY (codcopiaseguranca)
);

CREATE TABLE IF NOT EXISTS corteconfeccao (
  codcorteconfeccao serial NOT NULL,
  CONSTRAINT pkcorteconfeccao PRIMARY KEY (codcorteconfeccao)
);

CREATE TABLE IF NOT EXISTS cupomdetroca (
  codcupomdetroca serial NOT NULL,
  CONSTRAINT pkcupomdetroca PRIMARY KEY (codcupomdetroca)
);

CREATE TABLE IF NOT EXISTS curvaabc (
  codcurvaabc serial NOT NULL,
  CONSTRAINT pkcurvaabc PRIMARY KEY (codcurvaabc)
);

CREATE TABLE IF NOT EXISTS fabricante (
  codfabricante serial NOT NULL,
  CONSTRAINT pkfabricante PRIMARY KEY (codfabricante)
);

CREATE TABLE IF NOT EXISTS farmaceutico (
  codfarmaceutico serial NOT NULL,
  CONSTRAINT pkfarmaceutico PRIMARY KEY (codfarmaceutico)
);

CREATE TABLE IF NOT EXISTS farmaciapopular (
  codfarmaciapopular serial NOT NULL,
  CONSTRAINT pkfarmaciapopular PRIMARY KEY (codfarmaciapopular)
);

CREATE TABLE IF NOT EXISTS garantiacliente (
  codgarantiacliente serial NOT NULL,
  CONSTRAINT pkgarantiacliente PRIMARY KEY (codgarantiacliente)
);

CREATE TABLE IF NOT EXISTS gradecorte (
  codgradecorte serial NOT NULL,
  CONSTRAINT pkgradecorte PRIMARY KEY (codgradecorte)
);

CREATE TABLE IF NOT EXISTS gradepedido (
  codgradepedido serial NOT NULL,
  CONSTRAINT pkgradepedido PRIMARY KEY (codgradepedido)
);

CREATE TABLE IF NOT EXISTS historicoordemservico (
  codhistoricoordemservico serial NOT NULL,
  CONSTRAINT pkhistoricoordemservico PRIMARY KEY (codhistoricoordemservico)
);

CREATE TABLE IF NOT EXISTS historicoprodutoauxiliar (
  codhistoricoprodutoauxiliar serial NOT NULL,
  CONSTRAINT pkhistoricoprodutoauxiliar PRIMARY KEY (codhistoricoprodutoauxiliar)
);

CREATE TABLE IF NOT EXISTS impressoracontafuncionario (
  codimpressoracontafuncionario serial NOT NULL,
  CONSTRAINT pkimpressoracontafuncionario PRIMARY KEY (codimpressoracontafuncionario)
);

CREATE TABLE IF NOT EXISTS impressorasgerais (
  codimpressorasgerais serial NOT NULL,
  CONSTRAINT pkimpressorasgerais PRIMARY KEY (codimpressorasgerais)
);

CREATE TABLE IF NOT EXISTS informacoesadicionaisproduto (
  codinformacoesadicionaisproduto serial NOT NULL,
  CONSTRAINT pkinformacoesadicionaisproduto PRIMARY KEY (codinformacoesadicionaisproduto)
);

CREATE TABLE IF NOT EXISTS lancamentopadrao (
  codlancamentopadrao serial NOT NULL,
  CONSTRAINT pklancamentopadrao PRIMARY KEY (codlancamentopadrao)
);

CREATE TABLE IF NOT EXISTS loteprodutocompra (
  codloteprodutocompra serial NOT NULL,
  CONSTRAINT pkloteprodutocompra PRIMARY KEY (codloteprodutocompra)
);

CREATE TABLE IF NOT EXISTS maparesumomdb (
  codmaparesumomdb serial NOT NULL,
  CONSTRAINT pkmaparesumomdb PRIMARY KEY (codmaparesumomdb)
);

CREATE TABLE IF NOT EXISTS maquina (
  codmaquina serial NOT NULL,
  CONSTRAINT pkmaquina PRIMARY KEY (codmaquina)
);

CREATE TABLE IF NOT EXISTS medicos (
  codmedicos serial NOT NULL,
  CONSTRAINT pkmedicos PRIMARY KEY (codmedicos)
);

CREATE TABLE IF NOT EXISTS movimentoplanoconta (
  codmovimentoplanoconta serial NOT NULL,
  CONSTRAINT pkmovimentoplanoconta PRIMARY KEY (codmovimentoplanoconta)
);

CREATE TABLE IF NOT EXISTS observacaofornecedor (
  codobservacaofornecedor serial NOT NULL,
  CONSTRAINT pkobservacaofornecedor PRIMARY KEY (codobservacaofornecedor)
);

CREATE TABLE IF NOT EXISTS operadordecaixa (
  codoperadordecaixa serial NOT NULL,
  CONSTRAINT pkoperadordecaixa PRIMARY KEY (codoperadordecaixa)
);

CREATE TABLE IF NOT EXISTS ordenacao (
  codordenacao         serial NOT NULL,
  modulo               varchar(150) DEFAULT '',
  nomeordenacao        varchar(200) DEFAULT '',
  posicionainiciolista boolean DEFAULT false,
  tipo                 varchar(30) DEFAULT 'ordenacao',
  CONSTRAINT pkordenacao PRIMARY KEY (codordenacao)
);

CREATE TABLE IF NOT EXISTS ordenacaocampo (
  codordenacaocampo serial NOT NULL,
  codordenacao      integer,
  campo             varchar(150) DEFAULT '',
  caption           varchar(150) DEFAULT '',
  decrescente       boolean DEFAULT false,
  posicao           integer,
  condicao          varchar(10) DEFAULT '',
  condicaovalor     varchar(150) DEFAULT '',
  CONSTRAINT pkordenacaocampo PRIMARY KEY (codordenacaocampo)
);

CREATE TABLE IF NOT EXISTS paciente (
  codpaciente serial NOT NULL,
  CONSTRAINT pkpaciente PRIMARY KEY (codpaciente)
);

CREATE TABLE IF NOT EXISTS paradamaquina (
  codparadamaquina serial NOT NULL,
  CONSTRAINT pkparadamaquina PRIMARY KEY (codparadamaquina)
);

CREATE TABLE IF NOT EXISTS parcelaromaneio (
  codparcelaromaneio serial NOT NULL,
  CONSTRAINT pkparcelaromaneio PRIMARY KEY (codparcelaromaneio)
);

CREATE TABLE IF NOT EXISTS parcelasbensativos (
  codparcelasbensativos serial NOT NULL,
  CONSTRAINT pkparcelasbensativos PRIMARY KEY (codparcelasbensativos)
);

CREATE TABLE IF NOT EXISTS parcialgrade (
  codparcialgrade serial NOT NULL,
  CONSTRAINT pkparcialgrade PRIMARY KEY (codparcialgrade)
);

CREATE TABLE IF NOT EXISTS parcialproduto (
  codparcialproduto serial NOT NULL,
  CONSTRAINT pkparcialproduto PRIMARY KEY (codparcialproduto)
);

CREATE TABLE IF NOT EXISTS pedidosproducaoconfeccao (
  codpedidosproducaoconfeccao serial NOT NULL,
  CONSTRAINT pkpedidosproducaoconfeccao PRIMARY KEY (codpedidosproducaoconfeccao)
);

CREATE TABLE IF NOT EXISTS perdaprodutoproducaomaquina (
  codperdaprodutoproducaomaquina serial NOT NULL,
  CONSTRAINT pkperdaprodutoproducaomaquina PRIMARY KEY (codperdaprodutoproducaomaquina)
);

CREATE TABLE IF NOT EXISTS pgtopedidovenda (
  codpgtopedidovenda serial NOT NULL,
  CONSTRAINT pkpgtopedidovenda PRIMARY KEY (codpgtopedidovenda)
);

CREATE TABLE IF NOT EXISTS precoaprazo (
  codprecoaprazo serial NOT NULL,
  CONSTRAINT pkprecoaprazo PRIMARY KEY (codprecoaprazo)
);

CREATE TABLE IF NOT EXISTS precoporquantidade (
  codprecoporquantidade serial NOT NULL,
  CONSTRAINT pkprecoporquantidade PRIMARY KEY (codprecoporquantidade)
);

CREATE TABLE IF NOT EXISTS prescritor (
  codprescritor serial NOT NULL,
  CONSTRAINT pkprescritor PRIMARY KEY (codprescritor)
);

CREATE TABLE IF NOT EXISTS producaoconfeccao (
  codproducaoconfeccao serial NOT NULL,
  CONSTRAINT pkproducaoconfeccao PRIMARY KEY (codproducaoconfeccao)
);

CREATE TABLE IF NOT EXISTS producaomaquina (
  codproducaomaquina serial NOT NULL,
  CONSTRAINT pkproducaomaquina PRIMARY KEY (codproducaomaquina)
);

CREATE TABLE IF NOT EXISTS produtocorteconfeccao (
  codprodutocorteconfeccao serial NOT NULL,
  CONSTRAINT pkprodutocorteconfeccao PRIMARY KEY (codprodutocorteconfeccao)
);

CREATE TABLE IF NOT EXISTS produtoequivalenteconfeccao (
  codprodutoequivalenteconfeccao serial NOT NULL,
  CONSTRAINT pkprodutoequivalenteconfeccao PRIMARY KEY (codprodutoequivalenteconfeccao)
);

CREATE TABLE IF NOT EXISTS produtofarmaciapopular (
  codprodutofarmaciapopular serial NOT NULL,
  CONSTRAINT pkprodutofarmaciapopular PRIMARY KEY (codprodutofarmaciapopular)
);

CREATE TABLE IF NOT EXISTS produtogarantiacliente (
  codprodutogarantiacliente serial NOT NULL,
  CONSTRAINT pkprodutogarantiacliente PRIMARY KEY (codprodutogarantiacliente)
);

CREATE TABLE IF NOT EXISTS produtoinventariosngpc (
  codprodutoinventariosngpc serial NOT NULL,
  CONSTRAINT pkprodutoinventariosngpc PRIMARY KEY (codprodutoinventariosngpc)
);

CREATE TABLE IF NOT EXISTS produtoproducaomaquina (
  codprodutoproducaomaquina serial NOT NULL,
  CONSTRAINT pkprodutoproducaomaquina PRIMARY KEY (codprodutoproducaomaquina)
);

CREATE TABLE IF NOT EXISTS produtosemcadastrocomprafornecedor (
  codprodutosemcadastrocomprafornecedor serial NOT NULL,
  CONSTRAINT pkprodutosemcadastrocomprafornecedor PRIMARY KEY (codprodutosemcadastrocomprafornecedor)
);

CREATE TABLE IF NOT EXISTS produtovendamdb (
  codprodutovendamdb serial NOT NULL,
  CONSTRAINT pkprodutovendamdb PRIMARY KEY (codprodutovendamdb)
);

CREATE TABLE IF NOT EXISTS receituario (
  codreceituario serial NOT NULL,
  CONSTRAINT pkreceituario PRIMARY KEY (codreceituario)
);

CREATE TABLE IF NOT EXISTS redirecionamentodeimpressao (
  codredirecionamentodeimpressao serial NOT NULL,
  CONSTRAINT pkredirecionamentodeimpressao PRIMARY KEY (codredirecionamentodeimpressao)
);

CREATE TABLE IF NOT EXISTS registro1100_1500 (
  codregistro1100_1500 serial NOT NULL,
  CONSTRAINT pkregistro1100_1500 PRIMARY KEY (codregistro1100_1500)
);

CREATE TABLE IF NOT EXISTS relatoriopedido (
  codrelatoriopedido serial NOT NULL,
  CONSTRAINT pkrelatoriopedido PRIMARY KEY (codrelatoriopedido)
);

CREATE TABLE IF NOT EXISTS reposicao (
  codreposicao serial NOT NULL,
  CONSTRAINT pkreposicao PRIMARY KEY (codreposicao)
);

CREATE TABLE IF NOT EXISTS representante (
  codrepresentante serial NOT NULL,
  CONSTRAINT pkrepresentante PRIMARY KEY (codrepresentante)
);

CREATE TABLE IF NOT EXISTS romaneio (
  codromaneio serial NOT NULL,
  CONSTRAINT pkromaneio PRIMARY KEY (codromaneio)
);

CREATE TABLE IF NOT EXISTS romaneioprodutos (
  codromaneioprodutos serial NOT NULL,
  CONSTRAINT pkromaneioprodutos PRIMARY KEY (codromaneioprodutos)
);

CREATE TABLE IF NOT EXISTS rota (
  codrota serial NOT NULL,
  CONSTRAINT pkrota PRIMARY KEY (codrota)
);

CREATE TABLE IF NOT EXISTS saldoinicialproduto (
  codsaldoinicialproduto serial NOT NULL,
  CONSTRAINT pksaldoinicialproduto PRIMARY KEY (codsaldoinicialproduto)
);

CREATE TABLE IF NOT EXISTS saldoproduto (
  codsaldoproduto serial NOT NULL,
  CONSTRAINT pksaldoproduto PRIMARY KEY (codsaldoproduto)
);

CREATE TABLE IF NOT EXISTS sngpc (
  codsngpc serial NOT NULL,
  CONSTRAINT pksngpc PRIMARY KEY (codsngpc)
);

CREATE TABLE IF NOT EXISTS spedgerado (
  codspedgerado serial NOT NULL,
  CONSTRAINT pkspedgerado PRIMARY KEY (codspedgerado)
);

CREATE TABLE IF NOT EXISTS subgrupo (
  codsubgrupo serial NOT NULL,
  CONSTRAINT pksubgrupo PRIMARY KEY (codsubgrupo)
);

CREATE TABLE IF NOT EXISTS tabelapmc (
  codtabelapmc serial NOT NULL,
  CONSTRAINT pktabelapmc PRIMARY KEY (codtabelapmc)
);

CREATE TABLE IF NOT EXISTS tabelapreco (
  codtabelapreco serial NOT NULL,
  CONSTRAINT pktabelapreco PRIMARY KEY (codtabelapreco)
);

CREATE TABLE IF NOT EXISTS tabelaprecoproduto (
  codtabelaprecoproduto serial NOT NULL,
  CONSTRAINT pktabelaprecoproduto PRIMARY KEY (codtabelaprecoproduto)
);

CREATE TABLE IF NOT EXISTS tipooutroslancamentos (
  codtipooutroslancamentos serial NOT NULL,
  CONSTRAINT pktipooutroslancamentos PRIMARY KEY (codtipooutroslancamentos)
);

CREATE TABLE IF NOT EXISTS ultimocadastroproduto (
  codultimocadastroproduto serial NOT NULL,
  CONSTRAINT pkultimocadastroproduto PRIMARY KEY (codultimocadastroproduto)
);

CREATE TABLE IF NOT EXISTS valorescaixafarmacia (
  codvalorescaixafarmacia serial NOT NULL,
  CONSTRAINT pkvalorescaixafarmacia PRIMARY KEY (codvalorescaixafarmacia)
);

CREATE TABLE IF NOT EXISTS vendamdb (
  codvendamdb serial NOT NULL,
  CONSTRAINT pkvendamdb PRIMARY KEY (codvendamdb)
);

ALTER TABLE produto ADD COLUMN IF NOT EXISTS permitivendernegativo boolean DEFAULT false;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.table_constraints
                 WHERE constraint_schema = current_schema() AND table_name = 'ordenacaocampo' AND constraint_name = 'fk_ordenacaocampo_ordenacao') THEN
    ALTER TABLE ordenacaocampo ADD CONSTRAINT fk_ordenacaocampo_ordenacao FOREIGN KEY (codordenacao) REFERENCES ordenacao (codordenacao);
  END IF;
END
$$;

CREATE INDEX IF NOT EXISTS idx_ordenacao_codordenacao ON ordenacao USING btree (codordenacao);

CREATE INDEX IF NOT EXISTS idx_ordenacao_modulo ON ordenacao USING btree (modulo);
