#include "integrations/ifood/uCIfood.h"

#include "integrations/ifood/uHttpIfood.h"
#include "integrations/ifood/uPedidoIfood.h"
#include "persistence/database/dmDM1.h"
#include "persistence/requests/zvRequestBase.h"
#include "persistence/database/zvTransacao.h"
#include "platform/Dialogos.h"
#include "platform/Log.h"
#include "platform/Processos.h"
#include "platform/Relogio.h"

#include <QCoreApplication>
#include <QHash>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <limits>

using namespace zv::ifood;

namespace {

const QString ErroAtivar = QStringLiteral("Erro ao Ativar API");
const QString ErroLojas = QStringLiteral("Erro ao obter as lojas do Ifood");
const QString NaoConfigurado = QStringLiteral(
    "A integração Ifood não está configurada: informe [ifood] url_base, client_id e client_secret em QuorvaneIntegracao.ini.");
const QString Modulo = QStringLiteral("CIfood");

std::function<void(TDMIfood&)>& JanelaLojas()
{
    static std::function<void(TDMIfood&)> janela;
    return janela;
}

std::function<bool(const QString&)>& Abridor()
{
    static std::function<bool(const QString&)> abridor;
    return abridor;
}

// Trim as the family's code does it: blanks and every control character at both ends.
QString Apara(const QString& s)
{
    qsizetype i = 0, f = s.size();
    while (i < f && s.at(i).unicode() <= 0x20)
        ++i;
    while (f > i && s.at(f - 1).unicode() <= 0x20)
        --f;
    return s.mid(i, f - i);
}

bool TemControle(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// An id as it may appear in a log line.
QString Visivel(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('?');
    return r;
}

QString Mensagem(const std::exception& e)
{
    if (const auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromUtf8(e.what());
}

QString TextoJson(const QString& s)
{
    return QString::fromStdString(json(s.toStdString()).dump(-1, ' ', true));
}

// The states of an order, in the order they happen; a late event never moves a row back, and a finished
// order stays finished. Codes outside the list (or none) rank lowest.
int Etapa(const QString& fullCode)
{
    static const QHash<QString, int> etapas{{QStringLiteral("PLACED"), 0},
                                            {QStringLiteral("CONFIRMED"), 1},
                                            {QStringLiteral("PREPARATION_STARTED"), 2},
                                            {QStringLiteral("DISPATCHED"), 3},
                                            {QStringLiteral("READ_TO_PICKUP"), 3},
                                            {QStringLiteral("READY_TO_PICKUP"), 3},
                                            {QStringLiteral("CONCLUDED"), 4},
                                            {QStringLiteral("CANCELLED"), 4}};
    return etapas.value(fullCode.trimmed(), -1);
}
constexpr int EtapaFinal = 4;

bool PodeAvancar(const QString& atual, const QString& novo)
{
    const int a = Etapa(atual);
    return a != EtapaFinal && Etapa(novo) >= a;
}

// A store id or order id as it reaches a header or an address: no control character inside.
bool IdAceito(const QString& id) { return !id.isEmpty() && !TemControle(id); }

void Reabre(TzvDataSet& q)
{
    q.Close();
    q.Open();
    q.First();
}

} // namespace

TCIfood::TCIfood() = default;

TCIfood::~TCIfood()
{
    delete FDM.data();
}

TDateTime TCIfood::FormataData(const QString& aDate)
{
    return aDate.trimmed().isEmpty() ? Now() : FormataDataPedido(aDate);
}

void TCIfood::CriaDM()
{
    if (!FDM) {
        TzvConexao* conexao = ConexaoPrincipal();
        if (!conexao)
            throw Exception(QStringLiteral("O módulo de dados DM1 não foi criado."));
        FDM = new TDMIfood(conexao, QCoreApplication::instance());
        FDM->OnPolling = [this] { ExecutaPolling(); };
        FDM->OnStatusLoja = [this] { GetStatusLoja(); };
    }
    FDM->PollingAtivo = false;
    FDM->RecarregaIntegracao();
}

TDMIfood& TCIfood::GaranteDM()
{
    if (!FDM)
        CriaDM();
    return *FDM;
}

// ---- activation and tokens --------------------------------------------------------------------------

QString TCIfood::ProblemaConfiguracao()
{
    const bool configurado = !cfgIfoodClientId.Valor().trimmed().isEmpty() && !cfgIfoodClientSecret.Valor().trimmed().isEmpty()
        && !cfgIfoodUrlBase.Valor().trimmed().isEmpty();
    return configurado ? QString() : NaoConfigurado;
}

bool TCIfood::GetUserCode()
{
    TDMIfood& dm = GaranteDM();
    const QString clientId = cfgIfoodClientId.Valor().trimmed();
    if (!ProblemaConfiguracao().isEmpty())
        throw Exception(NaoConfigurado);
    QString resposta;
    try {
        resposta = CriaHttpAutenticacaoIfood()->PostForm(QStringLiteral("authentication/v1.0/oauth/userCode"),
                                                         {QStringLiteral("clientId=") + clientId});
    } catch (const std::exception& e) {
        throw Exception(Mensagem(e));
    }
    if (resposta.trimmed().isEmpty())
        throw Exception(ErroAtivar);
    const json doc = zv::json::LeJsonExterno(resposta);
    if (doc.is_discarded())
        return false;
    if (!doc.is_object())
        throw Exception(ErroAtivar);
    QString userCode, verificador, endereco;
    try {
        for (const char* chave : {"userCode", "authorizationCodeVerifier", "verificationUrlComplete"})
            if (!Membro(&doc, chave))
                throw Exception(ErroAtivar);
        userCode = Texto(&doc, "userCode");
        verificador = Texto(&doc, "authorizationCodeVerifier");
        endereco = Texto(&doc, "verificationUrlComplete");
    } catch (const std::exception&) {
        throw Exception(ErroAtivar);
    }

    if (!AbreNavegador(endereco))
        zv::GravaLog(Modulo, QString(), QStringLiteral("GetUserCode"),
                     QStringLiteral("O endereço de verificação não foi aberto no navegador: ") + Visivel(endereco), false, false);

    // The prompt says where to approve the program and with which code, so the activation can be finished
    // on another device when this computer has no browser or the browser did not open.
    const QString detalhe = QStringLiteral("Endereço de verificação: %1\nCódigo do usuário: %2")
                                .arg(Visivel(endereco.trimmed()), Visivel(userCode.trimmed()));
    QString codigo;
    if (!zv::ObterCampo(QStringLiteral("Ativação Ifood"), QStringLiteral("Informe o código de autorização gerado"), codigo, 0, 0,
                        zv::tcString, detalhe))
        return false;
    if (Apara(codigo).isEmpty()) {
        zv::ExibeMensagem(QStringLiteral("Código de autorização inválido"), zv::TAPressioneESC);
        return false;
    }
    try {
        dm.GravaIntegracao([&](TzvDataSet& q) {
            q.FieldByName(QStringLiteral("if_usercode")).SetAsString(userCode);
            q.FieldByName(QStringLiteral("if_authorizationcodeverifier")).SetAsString(verificador);
            q.FieldByName(QStringLiteral("if_authorizationcode")).SetAsString(codigo);
            q.FieldByName(QStringLiteral("if_refreshtoken")).Clear();
            q.FieldByName(QStringLiteral("if_accesstoken")).Clear();
        });
    } catch (const std::exception&) {
        throw Exception(ErroAtivar);
    }
    GetToken();
    return true;
}

bool TCIfood::GetToken()
{
    // A token that lives less than the renewal margin would make the store look-up below ask for a
    // token again, and again: the request in progress is the renewal.
    if (FObtendoToken)
        return false;
    FObtendoToken = true;
    const auto fim = qScopeGuard([this] { FObtendoToken = false; });
    try {
        TDMIfood& dm = GaranteDM();
        const QString clientId = cfgIfoodClientId.Valor().trimmed();
        const QString segredo = cfgIfoodClientSecret.Valor().trimmed();
        if (clientId.isEmpty() || segredo.isEmpty())
            return false;
        QStringList campos;
        if (!dm.Integracao(QStringLiteral("if_accesstoken")).isEmpty())
            campos << QStringLiteral("grantType=refresh_token")
                   << QStringLiteral("refreshToken=") + dm.Integracao(QStringLiteral("if_refreshtoken"));
        else
            campos << QStringLiteral("grantType=authorization_code");
        campos << QStringLiteral("clientId=") + clientId << QStringLiteral("clientSecret=") + segredo
               << QStringLiteral("authorizationCode=") + dm.Integracao(QStringLiteral("if_authorizationcode"))
               << QStringLiteral("authorizationCodeVerifier=") + dm.Integracao(QStringLiteral("if_authorizationcodeverifier"));

        const auto http = CriaHttpAutenticacaoIfood();
        QString resposta;
        try {
            resposta = http->PostForm(QStringLiteral("authentication/v1.0/oauth/token"), campos);
        } catch (const std::exception&) {
            if (http->ResponseCode() == 401) {
                // The activation was refused: it has to be done again.
                dm.GravaIntegracao([](TzvDataSet& q) {
                    q.FieldByName(QStringLiteral("if_authorizationcode")).Clear();
                    q.FieldByName(QStringLiteral("if_accesstoken")).Clear();
                    q.FieldByName(QStringLiteral("if_refreshtoken")).Clear();
                });
                dm.Polling.stop();
            }
            return false;
        }
        if (resposta.trimmed().isEmpty())
            return false;
        const json doc = zv::json::LeJsonExterno(resposta);
        if (doc.is_discarded() || !doc.is_object())
            return false;
        if (!Membro(&doc, "accessToken") || !Membro(&doc, "refreshToken") || !Membro(&doc, "expiresIn"))
            return false;
        const QString acesso = Texto(&doc, "accessToken");
        const QString renovacao = Texto(&doc, "refreshToken");
        // A lifetime that is no number of seconds an int holds (1e20, NaN, a negative) is refused like a
        // missing one: renewing at once or never would both be wrong.
        const double validade = Numero(&doc, "expiresIn");
        if (!(validade >= 0 && validade <= std::numeric_limits<int>::max()))
            return false;
        const auto segundos = static_cast<qint64>(validade);
        const TDateTime expira = TDateTime::FromQDateTime(zv::Agora().addSecs(segundos));
        dm.GravaIntegracao([&](TzvDataSet& q) {
            q.FieldByName(QStringLiteral("if_accesstoken")).SetAsString(acesso);
            q.FieldByName(QStringLiteral("if_refreshtoken")).SetAsString(renovacao);
            q.FieldByName(QStringLiteral("if_expiresin")).SetAsDateTime(expira);
        });
        if (Apara(dm.Integracao(QStringLiteral("if_merchantid"))).isEmpty()) {
            try {
                GetMerchantId();
            } catch (const std::exception&) {
                return false;
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TCIfood::AtualizaToken()
{
    if (FObtendoToken)
        return;
    TDMIfood& dm = GaranteDM();
    const TDateTime expira = dm.IntegracaoData(QStringLiteral("if_expiresin"));
    if (expira.IsZero() || expira.ToQDateTime() < zv::Agora().addSecs(AntecedenciaRenovacao))
        GetToken();
}

bool TCIfood::VerificaAtivo()
{
    TDMIfood& dm = GaranteDM();
    dm.RecarregaIntegracao();
    return !Apara(dm.Integracao(QStringLiteral("if_authorizationcode"))).isEmpty()
        && !Apara(dm.Integracao(QStringLiteral("if_accesstoken"))).isEmpty();
}

void TCIfood::GetMerchantId()
{
    AtualizaLojas();
    DefineLojaPrincipal();
}

// ---- timers -------------------------------------------------------------------------------------------

bool TCIfood::PollingAtivo() const { return FDM && FDM->PollingAtivo; }

void TCIfood::AtivaPolling()
{
    TDMIfood& dm = GaranteDM();
    dm.Polling.start(TDMIfood::Intervalo());
    dm.StatusLoja.start(TDMIfood::Intervalo());
    dm.PollingAtivo = true;
}

void TCIfood::DesativaPolling()
{
    TDMIfood& dm = GaranteDM();
    dm.Polling.stop();
    dm.PollingAtivo = false;
}

// ---- stores and store status ----------------------------------------------------------------------

void TCIfood::AtualizaLojas()
{
    TDMIfood& dm = GaranteDM();
    AtualizaToken();
    QString resposta;
    try {
        resposta = CriaHttpIfood(dm)->Get(QStringLiteral("merchant/v1.0/merchants"));
    } catch (const std::exception& e) {
        throw Exception(Mensagem(e));
    }
    if (resposta.trimmed().isEmpty())
        throw Exception(ErroLojas);
    const json doc = zv::json::LeJsonExterno(resposta);
    if (doc.is_discarded())
        return;
    if (!doc.is_array())
        throw Exception(ErroLojas);
    try {
        {
            TzvTransacao transacao(*dm.Conexao(), TzvTransacao::Participante);
            for (const json& loja : doc) {
                if (!loja.is_object())
                    continue;
                const QString id = Apara(Texto(&loja, "id"));
                // An id that could not travel in a header or an address is no store of ours.
                if (!IdAceito(id) || id.size() > 100)
                    continue;
                GravaLoja(id, Texto(&loja, "name"), Texto(&loja, "corporateName"));
            }
            transacao.Commit();
        }
        CarregaLojasSelecionadas();
        if (FLojasSelecionadas.isEmpty()) {
            Reabre(dm.TabLojas);
            if (dm.TabLojas.RecordCount() == 1) {
                dm.TabLojas.Edit();
                dm.TabLojas.FieldByName(QStringLiteral("selecionada")).SetAsBoolean(true);
                dm.TabLojas.Post();
                dm.TabLojas.ApplyUpdates();
                CarregaLojasSelecionadas();
            }
        }
    } catch (const std::exception&) {
        for (TzvDataSet* q : {&dm.TabLoja, &dm.TabLojas}) {
            q->Cancel();
            q->CancelUpdates();
        }
        throw Exception(ErroLojas);
    }
}

void TCIfood::GravaLoja(const QString& MerchantId, const QString& Nome, const QString& RazaoSocial)
{
    TzvDataSet& q = GaranteDM().TabLoja;
    q.Close();
    q.ParamByName(QStringLiteral("merchantid")).SetAsString(MerchantId);
    q.Open();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("codifoodloja")).AsInteger() <= 0) {
        q.Insert();
        q.FieldByName(QStringLiteral("selecionada")).SetAsBoolean(false);
    } else {
        q.Edit();
    }
    q.FieldByName(QStringLiteral("merchantid")).SetAsString(MerchantId);
    // The columns' widths, as the store fields always cut them.
    q.FieldByName(QStringLiteral("nome")).SetAsString(Nome.left(150));
    q.FieldByName(QStringLiteral("razaosocial")).SetAsString(RazaoSocial.left(150));
    q.Post();
    q.ApplyUpdates();
}

void TCIfood::CarregaLojasSelecionadas()
{
    FLojasSelecionadas.clear();
    try {
        TzvDataSet& q = GaranteDM().TabLojas;
        Reabre(q);
        for (; !q.Eof(); q.Next()) {
            if (!q.FieldByName(QStringLiteral("selecionada")).AsBoolean())
                continue;
            const QString id = Apara(q.FieldByName(QStringLiteral("merchantid")).AsString());
            if (IdAceito(id))
                FLojasSelecionadas << id;
        }
    } catch (const std::exception&) {
        FLojasSelecionadas.clear();
    }
}

int TCIfood::TotalLojasSelecionadas() { return static_cast<int>(FLojasSelecionadas.size()); }

int TCIfood::TotalLojasDisponiveis()
{
    try {
        TzvDataSet& q = GaranteDM().TabLojas;
        Reabre(q);
        return q.RecordCount();
    } catch (const std::exception&) {
        return 0;
    }
}

void TCIfood::DefineLojaPrincipal()
{
    TDMIfood& dm = GaranteDM();
    TzvDataSet& q = dm.TabLojas;
    Reabre(q);
    for (; !q.Eof(); q.Next()) {
        if (!q.FieldByName(QStringLiteral("selecionada")).AsBoolean())
            continue;
        const QString id = Apara(q.FieldByName(QStringLiteral("merchantid")).AsString());
        const QString nome = Apara(q.FieldByName(QStringLiteral("nome")).AsString());
        if (!id.isEmpty())
            dm.GravaIntegracao([&](TzvDataSet& i) {
                i.FieldByName(QStringLiteral("if_merchantid")).SetAsString(id);
                i.FieldByName(QStringLiteral("if_nomeloja")).SetAsString(nome);
            });
        return;
    }
}

void TCIfood::SelecionarLojas()
{
    AtualizaLojas();
    if (JanelaLojas())
        JanelaLojas()(GaranteDM());
    CarregaLojasSelecionadas();
    DefineLojaPrincipal();
}

QString TCIfood::UrlStatusLoja() const
{
    const QString id = FDM ? FDM->Integracao(QStringLiteral("if_merchantid")) : QString();
    return QStringLiteral("merchant/v1.0/merchants/") + zv::CodificaSegmentoUrl(id) + QStringLiteral("/status");
}

bool TCIfood::GetStatusLoja()
{
    try {
        TDMIfood& dm = GaranteDM();
        QString resposta;
        try {
            resposta = CriaHttpIfood(dm)->Get(UrlStatusLoja());
        } catch (const std::exception&) {
            return false;
        }
        if (resposta.trimmed().isEmpty())
            return false;
        const auto grava = [&] {
            dm.GravaIntegracao([&](TzvDataSet& q) { q.FieldByName(QStringLiteral("statusloja")).SetAsString(resposta); });
        };
        const json doc = zv::json::LeJsonExterno(resposta);
        if (doc.is_discarded()) {
            grava();
            return false;
        }
        if (!doc.is_array())
            return false;
        std::unique_ptr<TiStatusLoja> status;
        try {
            status = TiStatusLoja::Create(&doc);
        } catch (const std::exception&) {
            return false;
        }
        grava();
        return status->Status == QLatin1String("OK");
    } catch (const std::exception&) {
        return false;
    }
}

// ---- event polling ---------------------------------------------------------------------------------

QString TCIfood::MerchantsHeader(int lote) const
{
    return FLojasSelecionadas.mid(qsizetype(lote) * MaximoLojasPorRequisicao, MaximoLojasPorRequisicao).join(QLatin1Char(','));
}

bool TCIfood::LojaSelecionada(const QString& MerchantId) const
{
    return FLojasSelecionadas.contains(MerchantId.trimmed(), Qt::CaseInsensitive);
}

bool TCIfood::StatusValido(const QString& fullCode)
{
    static const QStringList validos{QStringLiteral("PLACED"),         QStringLiteral("CONFIRMED"),
                                     QStringLiteral("PREPARATION_STARTED"), QStringLiteral("DISPATCHED"),
                                     QStringLiteral("READ_TO_PICKUP"), QStringLiteral("READY_TO_PICKUP"),
                                     QStringLiteral("CONCLUDED"),      QStringLiteral("CANCELLED")};
    return validos.contains(fullCode);
}

QString TCIfood::CorpoAK(const QStringList& ids)
{
    QStringList entradas;
    for (const QString& id : ids)
        entradas << QStringLiteral("{\"id\": ") + TextoJson(id) + QLatin1Char('}');
    return QLatin1Char('[') + entradas.join(QLatin1Char(',')) + QLatin1Char(']');
}

void TCIfood::ExecutaPolling()
{
    try {
        // More stores than one request may name are read in groups, so none of them is left out.
        const auto total = FLojasSelecionadas.size();
        const int lotes = total == 0 ? 1 : int((total + MaximoLojasPorRequisicao - 1) / MaximoLojasPorRequisicao);
        for (int lote = 0; lote < lotes; ++lote)
            if (!Polling(MerchantsHeader(lote)))
                break;
    } catch (...) {
        // a cycle never raises: what it could not do comes again at the next one
    }
}

bool TCIfood::Polling(const QString& header)
{
    const bool filtrado = !header.trimmed().isEmpty();
    QString resposta;
    try {
        AtualizaToken();
        const auto http = CriaHttpIfood(GaranteDM());
        if (filtrado)
            http->CustomHeaders.append({QStringLiteral("x-polling-merchants"), header});
        resposta = http->Get(QStringLiteral("order/v1.0/events:polling"));
    } catch (const std::exception&) {
        return true;
    }
    if (resposta.trimmed().isEmpty())
        return true;
    const json doc = zv::json::LeJsonExterno(resposta);
    if (doc.is_discarded() || !doc.is_array())
        return true;

    QStringList reconhecer;
    bool continua = true;
    for (const json& evento : doc) {
        if (!evento.is_object())
            continue;   // nothing to acknowledge it by
        QString id;
        try {
            id = Apara(Texto(&evento, "id"));
        } catch (const std::exception&) {
            continue;
        }
        TDesfecho desfecho = TDesfecho::Reconhecer;
        try {
            const QString merchantId = Apara(Texto(&evento, "merchantId"));
            if (filtrado && !LojaSelecionada(merchantId))
                continue;   // another installation's store: neither stored nor acknowledged
            desfecho = TrataEvento(evento, merchantId);
        } catch (const std::exception& e) {
            zv::GravaLog(Modulo, QStringLiteral("polling"), QStringLiteral("ExecutaPolling"),
                         QStringLiteral("Evento %1 ignorado: %2").arg(Visivel(id), Mensagem(e)), false, false);
        }
        if (desfecho == TDesfecho::PararCiclo) {
            continua = false;
            break;
        }
        if (desfecho == TDesfecho::Reconhecer && !id.isEmpty())
            reconhecer << id;
    }
    if (!reconhecer.isEmpty())
        EnviarAK(CorpoAK(reconhecer));
    return continua;
}

TCIfood::TDesfecho TCIfood::TrataEvento(const json& evento, const QString& merchantId)
{
    if (!Membro(&evento, "orderId") || !Membro(&evento, "fullCode"))
        throw Exception(QStringLiteral("evento sem \"orderId\" ou \"fullCode\""));
    const QString orderId = Texto(&evento, "orderId");
    const QString fullCode = Texto(&evento, "fullCode");
    if (!StatusValido(fullCode))
        return TDesfecho::Reconhecer;
    if (!Membro(&evento, "code"))
        throw Exception(QStringLiteral("evento do pedido %1 sem \"code\"").arg(Visivel(orderId)));
    const QString code = Texto(&evento, "code");
    if (!IdAceito(orderId.trimmed()))
        throw Exception(QStringLiteral("código de pedido inválido: \"%1\"").arg(Visivel(orderId)));
    // The row's columns would cut these short, and a cut order id would no longer find its row.
    if (orderId.size() > 100 || merchantId.size() > 100 || code.size() > 30 || fullCode.size() > 30)
        throw Exception(QStringLiteral("evento do pedido %1 com valores maiores que as colunas da tabela").arg(Visivel(orderId.left(100))));

    TDMIfood& dm = GaranteDM();
    // The order's details are fetched while its row has none; a fetch that fails leaves the event
    // unacknowledged, so it comes back and the fetch is tried again.
    QString pedido;
    {
        TzvDataSet consulta(dm.Conexao());
        consulta.SetSQL(QStringLiteral("select pedido from polling where orderid=:orderid order by codpolling limit 1"));
        consulta.ParamByName(QStringLiteral("orderid")).SetAsString(orderId);
        try {
            consulta.Open();
        } catch (const EzvErroBanco& e) {
            return e.FalhaDeConexao() ? TDesfecho::PararCiclo : TDesfecho::Aguardar;
        }
        if (consulta.IsEmpty() || consulta.FieldByName(QStringLiteral("pedido")).AsString().trimmed().isEmpty()) {
            pedido = GetDetalhesdoPedido(orderId);
            if (pedido.trimmed().isEmpty())
                return TDesfecho::Aguardar;
        }
    }
    TCabecalhoPedido lido;
    if (!pedido.isEmpty()) {
        try {
            const auto modelo = TiPedido::Create(pedido);
            lido.OrderType = modelo->OrderType;
            lido.DisplayId = modelo->DisplayId;
            lido.CreatedAt = modelo->CreatedAt;
        } catch (const std::exception& e) {
            // Kept as it came, for whoever reads the row; its type, display id and time are read on their
            // own, so a bad part elsewhere (an item, a total) does not turn the order into a counter order
            // without number or time.
            lido = LeCabecalhoPedido(pedido);
            zv::GravaLog(Modulo, QStringLiteral("polling"), QStringLiteral("ExecutaPolling"),
                         QStringLiteral("Pedido %1 ilegível: %2").arg(Visivel(orderId), Mensagem(e)), false, false);
        }
    }

    TzvDataSet& q = dm.TabPolling;
    try {
        TzvTransacao transacao(*dm.Conexao(), TzvTransacao::Participante);
        // The row lock below holds nothing while the order has no row yet: two programs meeting a new
        // order at once would each insert one. The second waits here for the first to commit, and then
        // finds its row.
        {
            TzvDataSet trava(dm.Conexao());
            trava.SetSQL(QStringLiteral("select pg_advisory_xact_lock(hashtext(:chave)::bigint)"));
            trava.ParamByName(QStringLiteral("chave")).SetAsString(QStringLiteral("polling:") + orderId);
            trava.Open();
        }
        q.Close();
        q.ParamByName(QStringLiteral("orderid")).SetAsString(orderId);
        q.Open();
        const bool novo = q.IsEmpty();
        if (novo)
            q.Insert();
        else
            q.Edit();
        if (novo || PodeAvancar(q.FieldByName(QStringLiteral("fullcode")).AsString(), fullCode)) {
            q.FieldByName(QStringLiteral("code")).SetAsString(code);
            q.FieldByName(QStringLiteral("fullcode")).SetAsString(fullCode);
            q.FieldByName(QStringLiteral("orderid")).SetAsString(orderId);
            q.FieldByName(QStringLiteral("merchantid")).SetAsString(merchantId);
        }
        if (!pedido.isEmpty() && q.FieldByName(QStringLiteral("pedido")).AsString().trimmed().isEmpty()) {
            q.FieldByName(QStringLiteral("pedido")).SetAsString(pedido);
            q.FieldByName(QStringLiteral("tipo")).SetAsString(lido.OrderType == TifEntrega ? QStringLiteral("ENTREGA")
                                                                                           : QStringLiteral("BALCAO"));
            q.FieldByName(QStringLiteral("displayid")).SetAsString(lido.DisplayId);
            if (lido.CreatedAt.IsZero())
                q.FieldByName(QStringLiteral("datahorapedido")).Clear();
            else
                q.FieldByName(QStringLiteral("datahorapedido")).SetAsDateTime(lido.CreatedAt);
        }
        q.Post();
        q.ApplyUpdates();
        transacao.Commit();
        q.Close();
        return TDesfecho::Reconhecer;
    } catch (const std::exception& e) {
        q.Cancel();
        q.CancelUpdates();
        q.Close();
        const auto* banco = dynamic_cast<const EzvErroBanco*>(&e);
        if (banco && banco->FalhaDeConexao())
            return TDesfecho::PararCiclo;
        // Data the table can never hold (an over-long code, …) is logged and acknowledged; anything else
        // may pass, so the event waits for the next cycle.
        const QString classe = banco ? banco->SqlState().left(2) : QString();
        const bool definitivo = !banco || classe == QLatin1String("22") || classe == QLatin1String("23");
        zv::GravaLog(Modulo, QStringLiteral("polling"), QStringLiteral("ExecutaPolling"),
                     QStringLiteral("Pedido %1 (%2) não gravado%3: %4")
                         .arg(Visivel(orderId), fullCode,
                              definitivo ? QStringLiteral(", evento confirmado") : QString(), Mensagem(e)),
                     false, false);
        return definitivo ? TDesfecho::Reconhecer : TDesfecho::Aguardar;
    }
}

QString TCIfood::GetDetalhesdoPedido(const QString& OrderId)
{
    try {
        AtualizaToken();
        if (!IdAceito(OrderId))
            return QString();
        return CriaHttpIfood(GaranteDM())->Get(QStringLiteral("order/v1.0/orders/") + zv::CodificaSegmentoUrl(OrderId));
    } catch (const std::exception&) {
        return QString();
    }
}

void TCIfood::EnviarAK(const QString& aValue)
{
    try {
        CriaHttpIfood(GaranteDM())->Post(QStringLiteral("order/v1.0/events/acknowledgment"), aValue.toUtf8());
    } catch (const std::exception&) {
        // not acknowledged: the events come again and update the same rows
    }
}

// ---- order actions ---------------------------------------------------------------------------------

QString TCIfood::UrlConfirmarPedido(const QString& OrderId)
{
    return QStringLiteral("order/v1.0/orders/") + zv::CodificaSegmentoUrl(OrderId) + QStringLiteral("/confirm");
}
QString TCIfood::UrlDespacharPedido(const QString& OrderId)
{
    return QStringLiteral("order/v1.0/orders/") + zv::CodificaSegmentoUrl(OrderId) + QStringLiteral("/dispatch");
}
QString TCIfood::UrlPedidoPronto(const QString& OrderId)
{
    return QStringLiteral("order/v1.0/orders/") + zv::CodificaSegmentoUrl(OrderId) + QStringLiteral("/readyToPickup");
}
QString TCIfood::UrlCancelarPedido(const QString& OrderId)
{
    return QStringLiteral("order/v1.0/orders/") + zv::CodificaSegmentoUrl(OrderId) + QStringLiteral("/requestCancellation");
}

bool TCIfood::ConfirmarPedido(const QString& OrderId)
{
    return Acao(QStringLiteral("ConfirmarPedido"), OrderId, UrlConfirmarPedido(OrderId), QByteArray());
}
bool TCIfood::Despachar(const QString& OrderId)
{
    return Acao(QStringLiteral("Despachar"), OrderId, UrlDespacharPedido(OrderId), QByteArray());
}
bool TCIfood::Pronto(const QString& OrderId)
{
    return Acao(QStringLiteral("Pronto"), OrderId, UrlPedidoPronto(OrderId), QByteArray());
}

bool TCIfood::Cancelar(const QString& OrderId, int CodCancelamenteo, const QString& Motivo)
{
    QString corpo = QStringLiteral("{");
    if (!Motivo.isEmpty())
        corpo += QStringLiteral("\"reason\": ") + TextoJson(Motivo) + QLatin1Char(',');
    corpo += QStringLiteral("\"cancellationCode\": ") + TextoJson(QString::number(CodCancelamenteo)) + QLatin1Char('}');
    return Acao(QStringLiteral("Cancelar"), OrderId, UrlCancelarPedido(OrderId), corpo.toUtf8());
}

bool TCIfood::Acao(const QString& funcao, const QString& OrderId, const QString& url, const QByteArray& corpo)
{
    try {
        if (!IdAceito(OrderId))
            throw Exception(QStringLiteral("código de pedido inválido"));
        AtualizaToken();
        const auto http = CriaHttpIfood(GaranteDM());
        const QString resposta = http->Post(url, corpo);
        if (http->ResponseCode() == 202)
            return true;
        zv::GravaLog(Modulo, QStringLiteral("Responde: ") + QString::number(http->ResponseCode()), funcao, resposta, false, false);
        return false;
    } catch (const std::exception& e) {
        zv::GravaLog(Modulo, QString(), funcao, QStringLiteral("Pedido ") + Visivel(OrderId) + QStringLiteral(": ") + Mensagem(e), false,
                     false);
        return false;
    }
}

// ---- the program's instance -----------------------------------------------------------------------

std::shared_ptr<TCIfood> ClienteIfood()
{
    static const auto cliente = std::make_shared<TCIfood>();
    return cliente;
}

void InstalaClienteIfood() { InstalaServicosIfood(ClienteIfood()); }

void DefineJanelaLojasIfood(std::function<void(TDMIfood&)> janela) { JanelaLojas() = std::move(janela); }

void DefineAbridorEndereco(std::function<bool(const QString&)> abridor) { Abridor() = std::move(abridor); }

bool AbreNavegador(const QString& endereco)
{
    const QString texto = endereco.trimmed();
    const QUrl url(texto, QUrl::StrictMode);
    // Only a web address of the platform goes to the browser: never a file, a program or another scheme.
    if (TemControle(texto) || !url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0
        || url.host().isEmpty())
        return false;
    const QString final = QString::fromLatin1(url.toEncoded());
    if (Abridor())
        return Abridor()(final);
    const QString abridor = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return !abridor.isEmpty() && zv::IniciaProcesso(abridor, {final});
}
