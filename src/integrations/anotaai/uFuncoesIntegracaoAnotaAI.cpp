#include "integrations/anotaai/uFuncoesIntegracaoAnotaAI.h"

#include "config/uHelperConfig.h"
#include "integrations/anotaai/ControllerAnotaAiPedido.h"
#include "integrations/anotaai/uDMAnotaAI.h"

#include <QCoreApplication>
#include <QUrl>

namespace zv::anotaai {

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
    const QUrl url(aUrl.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString esquema = url.scheme().toLower();
    if (esquema == QLatin1String("https"))
        return true;
    if (esquema != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost") || host == QLatin1String("::1"))
        return true;
    const QStringList partes = host.split(QLatin1Char('.'));
    if (partes.size() != 4 || partes.first() != QLatin1String("127"))
        return false;
    for (const QString& p : partes) {
        bool ok = false;
        const int n = p.toInt(&ok);
        if (!ok || n < 0 || n > 255)
            return false;
    }
    return true;
}

} // namespace zv::anotaai

izvRequestPtr NovaRequisicaoAnotaAI(const QString& Resource)
{
    const QString base = zv::cfgAnotaAiUrl.Valor().trimmed();
    if (!zv::anotaai::EnderecoBasePermitido(base))
        throw zv::ERequisicao(QStringLiteral("Endereço da API Anota AI não permitido (use https, ou http somente em 127.0.0.1): %1")
                                  .arg(base));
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
    if (Id.trimmed().isEmpty() || !zv::anotaai::ProblemaIdPedido(Id).isEmpty())
        return QString();
    try {
        const TRetorno r = NovaRequisicaoAnotaAI(QStringLiteral("/ping/get/") + zv::CodificaSegmentoUrl(Id))->Get();
        if (r.StatusCode != 200)
            return QString();
        // The text as received: values reach the database as bound parameters, so nothing is escaped.
        return TAnotaAI_Resposta(r.Mensagem).Info;
    } catch (const std::exception&) {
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
        const TAnotaAI_Resposta resposta(r.Mensagem);
        if (resposta.Success)
            return true;
        // A refusal inside a 200 answer is still a refusal.
        Erro = resposta.Message.trimmed().isEmpty() ? r.Mensagem : resposta.Message;
        return false;
    } catch (const std::exception& e) {
        Erro = QString::fromUtf8(e.what());
        return false;
    }
}
