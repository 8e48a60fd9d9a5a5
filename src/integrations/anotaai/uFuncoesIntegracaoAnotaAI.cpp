#include "integrations/anotaai/uFuncoesIntegracaoAnotaAI.h"

#include "config/uHelperConfig.h"
#include "integrations/anotaai/ControllerAnotaAiPedido.h"
#include "integrations/anotaai/uDMAnotaAI.h"
#include "persistence/database/zvConexao.h"

#include <QCoreApplication>
#include <QUrl>

#include <vector>

namespace zv::anotaai {

const QString CabecalhoAdvertencias = QStringLiteral("Verifique as Advertências Abaixo Para Relizar a Importação do Pedido");

QString StatusDoCheck(const QString& Check, bool* ok)
{
    bool numero = false;
    int codigo = Check.trimmed().toInt(&numero);
    if (!numero)
        codigo = 0;
    if (ok)
        *ok = true;
    switch (codigo) {
    case -2: return QStringLiteral("Agendado aceito");
    case 0: return QStringLiteral("Em análise");
    case 1: return QStringLiteral("Em produção");
    case 2: return QStringLiteral("Pronto");
    case 3: return QStringLiteral("Finalizado");
    case 4: return QStringLiteral("Cancelado");
    case 5: return QStringLiteral("Negado");
    case 6: return QStringLiteral("Solicitação de cancelamento de pedido");
    default:
        if (ok)
            *ok = false;
        return QString();
    }
}

void TravaPedidoAnotaAI(const QString& Id, const QStringList& OutrasChaves)
{
    TzvConexao& conexao = *zv::ConexaoObrigatoria();
    std::vector<QByteArray> chaves{(QStringLiteral("anotaaipedido/") + Id).toUtf8()};
    for (const QString& c : OutrasChaves)
        chaves.push_back(c.toUtf8());
    std::vector<const char*> valores;
    std::vector<int> tamanhos;
    std::vector<int> formatos(chaves.size(), 0);
    // Taken from left to right: the order's lock first, as everyone takes them.
    QByteArray sql = QByteArrayLiteral("select 1 from (select ");
    for (std::size_t i = 0; i < chaves.size(); ++i) {
        valores.push_back(chaves[i].constData());
        tamanhos.push_back(static_cast<int>(chaves[i].size()));
        if (i > 0)
            sql += ", ";
        sql += "pg_advisory_xact_lock(hashtextextended($" + QByteArray::number(static_cast<int>(i + 1)) + ", 0)) t"
            + QByteArray::number(static_cast<int>(i));
    }
    sql += ") t";
    conexao.ExecutaParametros(sql, static_cast<int>(chaves.size()), valores.data(), tamanhos.data(), formatos.data());
}

QString ProblemaIdPedido(const QString& Id)
{
    if (Id.contains(QLatin1Char('/')) || Id.contains(QLatin1Char('\\')) || Id.contains(QLatin1String("..")))
        return QStringLiteral("Identificador de pedido Anota AI inválido: contém \"/\", \"\\\" ou \"..\".");
    for (const QChar c : Id)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return QStringLiteral("Identificador de pedido Anota AI inválido: contém caracteres de controle.");
    return QString();
}

bool EnderecoBasePermitido(const QString& aUrl)
{
    return zv::BaseUrlPermitida(QUrl(aUrl.trimmed(), QUrl::StrictMode));
}

} // namespace zv::anotaai

TConfigAnotaAI LerConfigAnotaAI()
{
    const TConfigsChave c = TConfigsChave::Ler(ChaveAnotaAiAceiteAutomatico.Chave);
    TConfigAnotaAI r;
    r.AceiteAutomatico = c.GetBoolean(ChaveAnotaAiAceiteAutomatico);
    r.PagamentoDinheiro = c.GetInteger(ChaveAnotaAiPagamentoDinheiro);
    r.PagamentoPix = c.GetInteger(ChaveAnotaAiPagamentoPix);
    r.PagamentoOnline = c.GetInteger(ChaveAnotaAiPagamentoOnline);
    return r;
}

bool AnotaAIConfigurado() { return !zv::cfgAnotaAiUrl.Valor().trimmed().isEmpty(); }

QString EnderecoBaseAnotaAI()
{
    QString base = zv::cfgAnotaAiUrl.Valor().trimmed();
    if (base.isEmpty())
        return base;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // The path is the API's, not the shop's: a setting written with it, as older ones were, keeps working.
    static const QString Caminho = QStringLiteral("/partnerauth");
    if (!QUrl(base).path().endsWith(Caminho, Qt::CaseInsensitive))
        base += Caminho;
    return base;
}

QString MensagemAnotaAINaoConfigurado()
{
    return QStringLiteral("Anota AI não configurado: informe o endereço da API de parceiros em [anotaai] url_base "
                          "de QuorvaneIntegracao.ini.");
}

izvRequestPtr NovaRequisicaoAnotaAI(const QString& Resource)
{
    const QString base = EnderecoBaseAnotaAI();
    if (base.isEmpty())
        throw zv::ERequisicao(MensagemAnotaAINaoConfigurado());
    // The refusal reaches the log and the panel: an address written with an account shows none of it.
    if (!zv::anotaai::EnderecoBasePermitido(base))
        throw zv::ERequisicao(QStringLiteral("Endereço da API Anota AI não permitido (use https, ou http somente em 127.0.0.1): %1")
                                  .arg(zv::EnderecoParaExibir(base)));
    izvRequestPtr req = TzvRequest::Create(false);
    req->GetRequestBase()
        ->BaseURL(base)
        .ContentType(QStringLiteral("application/json"))
        .Accept(QStringLiteral("application/json"))
        .AddHeader(QStringLiteral("Authorization"), DMAnotaAI ? DMAnotaAI->Token : QString())
        .Resource(Resource)
        .Timeout(zv::cfgAnotaAiTempoLimite.ValorInteiro())
        .RaiseExceptionOn500(false);
    return req;
}

void CarregarTokenAnotaAI()
{
    if (!DMAnotaAI)
        DMAnotaAI = new TDMAnotaAI(QCoreApplication::instance());
    DMAnotaAI->Token = GetConfigString(ChaveAnotaAiToken, 0);
}

QString ObterPedidoAnotaAIJson(const QString& Id)
{
    QString erro;
    return ObterPedidoAnotaAIJson(Id, erro);
}

QString ObterPedidoAnotaAIJson(const QString& Id, QString& Erro)
{
    Erro.clear();
    if (Id.trimmed().isEmpty() || !zv::anotaai::ProblemaIdPedido(Id).isEmpty())
        return QString();
    try {
        const TRetorno r = NovaRequisicaoAnotaAI(QStringLiteral("/ping/get/") + zv::CodificaSegmentoUrl(Id))->Get();
        if (r.StatusCode != 200) {
            Erro = QStringLiteral("HTTP %1 %2").arg(r.StatusCode).arg(r.Mensagem.left(300));
            return QString();
        }
        // The text as received: values reach the database as bound parameters, so nothing is escaped.
        const QString info = TAnotaAI_Resposta(r.Mensagem).Info;
        if (info.trimmed().isEmpty())
            Erro = QStringLiteral("a resposta não traz o pedido: ") + r.Mensagem.left(300);
        return info;
    } catch (const std::exception& e) {
        Erro = QString::fromUtf8(e.what());
        return QString();
    }
}

QString ObterEGuardarPedidoAnotaAI(const QString& Id)
{
    const QString texto = ObterPedidoAnotaAIJson(Id);
    if (!texto.trimmed().isEmpty())
        controller::anotaaipedido::GravarJsonPedido(Id, texto);
    return texto;
}

bool AceitarPedidoAnotaAI(const QString& Id, QString& Erro)
{
    Erro.clear();
    if (Id.trimmed().isEmpty())
        return false;
    Erro = zv::anotaai::ProblemaIdPedido(Id);
    if (!Erro.isEmpty())
        return false;
    try {
        const TRetorno r = NovaRequisicaoAnotaAI(QStringLiteral("/order/accept/") + zv::CodificaSegmentoUrl(Id))->Post();
        if (r.StatusCode != 200) {
            Erro = r.Mensagem;
            return false;
        }
        // A 200 without a verdict ({"message":"Pedido aceito"}, an empty body, null) is an acceptance, and
        // its message no error; a refusal inside a 200 answer ("success": false) is still a refusal.
        TAnotaAI_Resposta resposta;
        if (resposta.LeRespostaSemConteudo(r.Mensagem) && resposta.Success)
            return true;
        Erro = resposta.Message.trimmed().isEmpty() ? r.Mensagem : resposta.Message;
        return false;
    } catch (const std::exception& e) {
        Erro = QString::fromUtf8(e.what());
        return false;
    }
}
