#include "session/dbDMConexao.h"

#include "migrations/uDMAtualizacao.h"
#include "persistence/database/dmDM1.h"
#include "platform/Log.h"

#include <QStringList>

TDMConexao* TDMConexao::DMConexao = nullptr;

namespace {

// The issuer. The tax regime and the city come in through left joins: an issuer row is found whatever
// it lacks, so a company is never taken for one without issuer.
const char* const TextoEmitente =
    "select e.codemitente, e.codcidade, e.razaosocial, e.nomefantasia, e.responsavel, e.cep, e.logradouro, "
    "e.numero, e.complemento, e.bairro, e.telefone, e.fax, e.celular, e.cnpjcpf, e.inscricaoestadualrg, "
    "e.inscricaomunicipal, e.email, e.site, e.cnaeprimario, e.cnaesecundario, rg.nomeregime, c.nomecidade, "
    "c.uf, c.codigomunicipio, e.codregime, e.versaosistema, e.versaobanco, e.versaosintegra, e.versaospedicms, "
    "e.versaospedpiscofins, e.versaoquorvanepdv, e.cpfresponsavel, e.cei, 1058 as codpais, "
    "'BRASIL' AS nomepais, '' as iest, e.farmacia, cr.crt, e.industria, e.atividadepreponderante, e.whatsapp "
    "from emitente e "
    "left join vcrtemitente cr on cr.codemitente = e.codemitente "
    "left join cidade c on c.codcidade = e.codcidade "
    "left join regimetributario rg on rg.codregime = e.codregime";

// The fields of TabEmitente that come from other tables or are constants.
const char* const CamposSomenteLeituraEmitente[] = {"nomeregime", "nomecidade", "uf", "codigomunicipio", "codpais",
                                                    "nomepais", "iest", "crt"};

// The password is checked by the server and not brought back.
const char* const TextoFuncionarioLogado =
    "select codfuncionario, codcidade, nome as nomefuncionario, cpf, rg, logradouro, numero, bairro, cep, "
    "telefone as telefone01, celular as telefone02, email, datanascimento, usuario, "
    "cast(null as varchar) as senha, administrador, restauranteimprimirfechamentoembranco, alertacorrecaort "
    "from funcionario where usuario = :usuario and senha = :senha";

const char* const ColunasConfiguracao[] = {
    "supervisor", "pdvsenhafecharoperador", "zerarsuprimentoaofecharoperador", "pdvgravasupsangrialivrocaixa",
    "pdvcodplanocontasangria", "pdvcodplanocontasuprimento", "pdvusarsaldolivrocaixasangria",
    "suprimentosangriacomsenha", "senhaverificarsaldooperador", "retiradadecaixaobrigatorio", "valormaximocaixa",
    "suprimentosangria2vias", "pdvcontasareceber", "operadorrestaurante", "pdvlogorelatorio", "linhacupomtroca01",
    "linhacupomtroca02", "linhacupomtroca03", "naoimprimipromissoriapdv", "pdvexibirlimiteclientepromissoria",
    "pdvexibirsaldodevedorpromissoria", "pdvpromissoriaprazomod02", "guiacontroleentrega",
    "pdvperguntaimprimircupom", "pdvperguntaimprimirdiretononao", "pdvgerencialtrocosolidario", "pdvtouch",
    "pdvusacartaosenhaadm", "pdvprefixocartao", "pdvvisualizarimpressoes", "saircomesc",
    "pdvdatanascimentoclienteobrigatoria", "pdvtelefoneclienteobrigatorio",
    "pdvdestacarclientebloqueadoaopesquisar", "utilizarbaixaestoquerestaurante", "restaurante",
    "utilizabaixaautomaticacomposicao", "prodbaixardireto", "estoquenegativo", "alertaquantidademaxima",
    "reduziricmsbasepiscofins", "pdvexibirdescontoacrescimoitem", "pdvimprimiemumalinha",
    "rel_danfcasasdecimais", "salvarelatoriovendaspornfemovimentacao", "restcancelarmesacomsenha",
    "motivocancelamentoobrigatorio"};

const char* const ColunasConfiguracao2[] = {
    "retaguardasupervisor", "retaguardasenhafecharoperador", "retaguardazerarsuprimentoaofecharoperador",
    "retaguardagravasupsangrialivrocaixa", "retaguardacodplanocontasangria", "retaguardacodplanocontasuprimento",
    "retaguardausarsaldolivrocaixasangria", "retaguardasuprimentosangriacomsenha",
    "retaguardasenhaverificarsaldooperador", "retaguardaretiradadecaixaobrigatorio", "retaguardavalormaximocaixa",
    "retaguardasuprimentosangria2vias", "restcodplanocontasangria", "restcodplanocontasuprimento",
    "restgravasupsangrialivrocaixa", "restsuprimentosangria2vias", "retaguardausacartaosenhaadm",
    "retaguardalogorelatorio", "retaguardavisualizarimpressoes", "pdvexibecodfichacliente",
    "pdvnaoexibirclientebloqueado", "restlogorelatorio", "rest_supsang_motivo_obrigatorio",
    "rest_supsang_informa_planoconta", "restvalorsangriazerado", "caminhocopiaxmlnfce",
    "senhaadmalterarcadastrobairro", "visualizarimpressaorestaurante", "restconferirfechamentobrigatorio",
    "rest_supsang_informa_cliente", "rest_quitar_todas_contas_a_receber_no_suprimento", "modelocatraca",
    "caminhoarquivocatraca", "criarcontasareceberaoinformarclientesangria", "pdvfechamentoascegas",
    "conferenciapdv", "pdvautoatendimento", "pdvjustificativacancelamentoautoatendimento",
    "pdvpesquisaclientediretonotelefone", "senhaadm_abriroperador", "senhaadm_suprimento",
    "senhaadm_verificarsaldo", "senhaadm_fecharoperador", "senhaadm_sangria", "senhaadm_reimprimirfechamento",
    "delivery_usar_restaurante", "produtosmovimentadosnofechamento", "perguntarimprimircomprovantetef",
    "perguntarcupomdetroca", "pdvpesquisaclientediretononome", "bloqueaverificarsaldooperador",
    "SALVARAPENASCHAVEACESSOXML", "perguntarparaatualizar", "pdvimprimirguiaentrega", "spc_f111_num_proc",
    "spc_f111_ind_proc", "naoexibir_usuario_inativo", "naoexibir_vendedor_inativo",
    "pdv_naoxibir_saldo_caixa_sangria", "pdvreceberduasvias", "pdvreabrirparcelas",
    "pdvsaldorestantereciboquitacao", "pdv_exibeitens_reciboquitacao", "pdv_motivocancelamentoitemobrigatorio",
    "gerarrelatorioprodutoscanceladosfechamento", "pdv_valorficoaberturacaixa", "ativaregrasreforma",
    "rest_plano_de_contas_obrigatorio", "pdv_tempoexibicaoalerta_autoatendimento",
    "pdv_cadastrocliente_campos_facultativo", "corpdv", "naoimprimirfechamentooperador", "informadataficha",
    "naoinformarmotivocancelamentomesa", "restsenhainseriracrescimo", "restsenhainserirdesconto",
    "codformapagamentoutilizadescontoproduto", "rest_solicita_nome_pagante", "rest_senhaadmzerarcomissao",
    "rest_informarmotivozerarcomissao", "tocarsomsequenciamentonovoproducaopedido", "logoetiquetamod7oferta"};

QString TextoConfiguracao()
{
    QStringList colunas;
    for (const char* c : ColunasConfiguracao)
        colunas << QStringLiteral("c1.") + QLatin1String(c);
    for (const char* c : ColunasConfiguracao2)
        colunas << QStringLiteral("c2.") + QLatin1String(c);
    return QStringLiteral("select ") + colunas.join(QStringLiteral(", "))
           + QStringLiteral(" from configuracao c1, configuracao2 c2");
}

} // namespace

TDMConexao::TDMConexao()
{
    DBPostgres.ProviderName = QStringLiteral("postgreSQL");
    DBPostgres.Port = 5432;
    DBPostgres.Username = QStringLiteral("postgres");
    DBPostgres.ApplicationName = QStringLiteral("QuorvaneRetaguarda");
    DBPostgres.OnError = [this](const EzvErroBanco& e) { DBPostgresError(e); };

    TabEmitente.SetSQL(QString::fromLatin1(TextoEmitente));
    TabEmitente.CachedUpdates = true;
    TabEmitente.DefaultValues = true;
    TabEmitente.UpdatingTable = QStringLiteral("emitente");
    TabEmitente.KeyFields = QStringLiteral("codemitente");

    QFuncionarioLogado.SetSQL(QString::fromLatin1(TextoFuncionarioLogado));

    QConfiguracaoFormulario.SetSQL(QStringLiteral(
        "select codconfiguracaoformulario, codfuncionario, formulario, codigoultimaordenacao "
        "from configuracaoformulario where codfuncionario = :codfuncionario and formulario = :formulario"));
    QConfiguracaoFormulario.CachedUpdates = true;
    QListasFormulario.SetSQL(QStringLiteral(
        "select configuracaoformulariolistas, codconfiguracaoformulario, nomelista, lista, tamanhofonte, "
        "ordenacao, negrito from configuracaoformulariolistas "
        "where codconfiguracaoformulario = :codconfiguracaoformulario and nomelista = :nomelista"));
    QListasFormulario.CachedUpdates = true;
    QCamposOrdenacao.SetSQL(QStringLiteral(
        "select codordenacaocampo, codordenacao, campo, caption, decrescente, posicao from ordenacaocampo "
        "where codordenacao = :codordenacao order by posicao"));
    QInsereHistoricoRegistro.SetSQL(QStringLiteral(
        "insert into historicoregistro (codfuncionario, datahora, modulo, tabelabanco, codregistro, "
        "sequenciaregistro, informacoes, tipoalteracao) values (:codfuncionario, :datahora, :modulo, "
        ":tabelabanco, :codregistro, :sequenciaregistro, :informacoes, :tipoalteracao)"));

    QConfiguracao.SetSQL(TextoConfiguracao());
    QAtivaRegras.SetSQL(QStringLiteral("select codconfiguracao,ativourtautomatico,ativaregrasreforma from configuracao2"));
    QAtivaRegras.CachedUpdates = true;
    QAtivaRegras.UpdatingTable = QStringLiteral("configuracao2");
    QAtivaRegras.KeyFields = QStringLiteral("codconfiguracao");
    TabConfiguracaoBackup.SetSQL(QStringLiteral(
        "select codconfiguracao, horabackup, emailusuariobackup, usuariobackup, senhabackup, portabackup, "
        "hostbackup, emaildestinatariobackup, enviacopiasegurancaporemail, copiasegurancaautomatica, "
        "naoefetuarcopia from configuracao"));
    TabConfiguracaoBackup.CachedUpdates = true;
    QDadosPAF.SetSQL(QStringLiteral("SELECT VERSAO FROM DADOSPAF"));
    QDadosPAF.CachedUpdates = true;

    for (TzvDataSet* q : {&TabEmitente, &QFuncionarioLogado, &QConfiguracaoFormulario, &QListasFormulario,
                          &QCamposOrdenacao, &QInsereHistoricoRegistro, &QExecutaComando, &QConfiguracao,
                          &QAtivaRegras, &TabConfiguracaoBackup, &QDadosPAF})
        q->SetConnection(&DBPostgres);

    if (!DMConexao)
        DMConexao = this;
    if (TDM1::DM1 && DMConexao == this)
        TDM1::DM1->DefineConexaoPrincipal(&DBPostgres);
    // The migration runner copies the settings of whichever connection module is alive.
    zv::DefineConexaoPrincipal([]() -> TzvConexao* { return DMConexao ? &DMConexao->DBPostgres : nullptr; });
}

TDMConexao::~TDMConexao()
{
    if (TDM1::DM1 && TDM1::DM1->GetConn() == &DBPostgres)
        TDM1::DM1->DefineConexaoPrincipal(nullptr);
    for (TzvDataSet* q : {&TabEmitente, &QFuncionarioLogado, &QConfiguracaoFormulario, &QListasFormulario,
                          &QCamposOrdenacao, &QInsereHistoricoRegistro, &QExecutaComando, &QConfiguracao,
                          &QAtivaRegras, &TabConfiguracaoBackup, &QDadosPAF})
        q->SetConnection(nullptr);
    DBPostgres.OnError = nullptr;
    DBPostgres.Disconnect();
    if (DMConexao == this)
        DMConexao = nullptr;
}

TDMConexao& TDMConexao::Instancia()
{
    if (!DMConexao)
        throw Exception(QStringLiteral("O módulo de dados DMConexao não foi criado."));
    return *DMConexao;
}

void TDMConexao::DBPostgresError(const EzvErroBanco& E)
{
    zv::GravaLogFuncao(QStringLiteral("Conexao Banco de Dados"),
                       QStringLiteral("Erro de Conexão com o Banco de Dados\r\n") + E.Message(), true, true);
}

void TDMConexao::AbreTabEmitente()
{
    TabEmitente.Close();
    TabEmitente.Open();
    for (const char* nome : CamposSomenteLeituraEmitente)
        if (TField* f = TabEmitente.FindField(QLatin1String(nome)))
            f->ReadOnly = true;
    for (const char* nome : {"codcidade", "codregime"})
        if (TField* f = TabEmitente.FindField(QLatin1String(nome)))
            f->Required = true;
}

bool TDMConexao::VerificaFuncionario(const QString& usuario, const QString& senha)
{
    QFuncionarioLogado.Close();
    TzvParametro& pSenha = QFuncionarioLogado.ParamByName(QStringLiteral("senha"));
    QFuncionarioLogado.ParamByName(QStringLiteral("usuario")).SetAsString(usuario);
    pSenha.SetAsString(senha);
    try {
        QFuncionarioLogado.Open();
    } catch (...) {
        pSenha.Clear();
        throw;
    }
    pSenha.Clear();
    return !QFuncionarioLogado.IsEmpty();
}
