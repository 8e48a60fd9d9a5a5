-- colunas_configuracao.sql: configurações que o programa lê da tabela configuracao
ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS cancelamentotablet boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS calculacomissao boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS utilizarlocalizacaorestaurante boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS localizacaoobrigatoria boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS limitelocalizacao integer;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS utilizarentregatablet boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS perguntaenviaproducao boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS permitegarcomalterarmesa boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS taxaentrega double precision;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS tipomesa boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS informaqtdpessoasmesa boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS fechamentoautomaticobalcao boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS utilizarmultiplosprecospedidovenda boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS alteracaoprecobalcao boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS exibirestoquedispositivo boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS clienteporvendedor boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS alterarprecoprodutodispositivo boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS utilizarvalormaxdescontoporvendedorapppedido boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS ultilizarestoquenegativodispositovos boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS abremesarapida boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS restcancelarmesacomsenha boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS motivocancelamentoobrigatorio boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS utilizarbaixaestoquerestaurante boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS utilizabaixaautomaticacomposicao boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS estoquenegativo boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS prodbaixardireto boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvvisualizarimpressoes boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvexibirdescontoacrescimoitem boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvimprimiemumalinha boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS reduziricmsbasepiscofins boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS rel_danfcasasdecimais integer;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS venderreceitaproduto boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS comissaopedido double precision;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS imprimirguiacancelamento boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS permitirlancaritensmesaconta boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS mesafuncionario boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS gravarobspedidocomandamobile boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS imprimeguiatransfmesa boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS tefip boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvrecargacelular boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS codigofreteautomatico text;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS informacoesadicionais text;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS informacoesfisco text;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS produtoagrupadotablet boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS exibircodalternativoa boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS exibircodalternativob boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS exibircodalternativoc boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS perquisarporreferencia boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS trocarcaractereespecialcodigobarra boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS inserelivrocaixapedidobalcao boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS baixarpedidoimportadolc boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS rel_largura integer;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS rel_margemtopo integer;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS rel_margemfundo integer;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS rel_margemesquerda integer;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS rel_margemdireita integer;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS rel_larguralogo integer;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS rel_algutalogo integer;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS sequenciaunificada boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS zerarsequenciadiaria boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS zerarsequenciadiariabalcao boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS utilizarcampo1 boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS utilizarcampo2 boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS nomecampo1 text;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS nomecampo2 text;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvutilizadescontocodbarras boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvcodbarrabalancapreco boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvcodbarrabalancaseisdigitospreco boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS supervisor boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvsenhafecharoperador boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS zerarsuprimentoaofecharoperador boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvgravasupsangrialivrocaixa boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvusarsaldolivrocaixasangria boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS suprimentosangriacomsenha boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS senhaverificarsaldooperador boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS retiradadecaixaobrigatorio boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS suprimentosangria2vias boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvcontasareceber boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS operadorrestaurante boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS naoimprimipromissoriapdv boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvexibirlimiteclientepromissoria boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvexibirsaldodevedorpromissoria boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvpromissoriaprazomod02 boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS guiacontroleentrega boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvperguntaimprimircupom boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvperguntaimprimirdiretononao boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvgerencialtrocosolidario boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvtouch boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvusacartaosenhaadm boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS saircomesc boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvdatanascimentoclienteobrigatoria boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvtelefoneclienteobrigatorio boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvdestacarclientebloqueadoaopesquisar boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS restaurante boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS alertaquantidademaxima boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS salvarelatoriovendaspornfemovimentacao boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS enviacopiasegurancaporemail boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS copiasegurancaautomatica boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS naoefetuarcopia boolean DEFAULT false;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvcodplanocontasangria integer;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvcodplanocontasuprimento integer;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS valormaximocaixa double precision;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvlogorelatorio bytea;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS linhacupomtroca01 varchar(100);

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS linhacupomtroca02 varchar(100);

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS linhacupomtroca03 varchar(100);

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS pdvprefixocartao varchar(20);

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS horabackup time without time zone;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS emailusuariobackup varchar(100);

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS usuariobackup varchar(100);

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS senhabackup varchar(100);

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS portabackup integer;

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS hostbackup varchar(100);

ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS emaildestinatariobackup varchar(100);
