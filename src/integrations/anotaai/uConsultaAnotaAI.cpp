// The switch of the Anota AI integration, the poll of its order list, the refresh of the local rows and
// the acceptance and import of new orders (part of the unit uFuncoesIntegracaoAnotaAI).
#include "config/uHelperConfig.h"
#include "integrations/anotaai/ControllerAnotaAiPedido.h"
#include "integrations/anotaai/uFuncoesIntegracaoAnotaAI.h"
#include "persistence/database/zvTransacao.h"
#include "platform/Documentos.h"
#include "platform/Log.h"

#include <atomic>
#include <optional>

namespace ap = controller::anotaaipedido;

namespace {

const QString Modulo = QStringLiteral("Integracao Anotaai");
const QString Tabela = QStringLiteral("anotaaipedido");
// Marks an error of the refresh on the row, so the next refresh that works takes it away again (the
// errors of the acceptance and the import are cleared by their own step).
const QString PrefixoErroAtualizacao = QStringLiteral("Erro ao atualizar o pedido: ");
// The longest description the row's column holds.
constexpr int TamanhoDescricaoPagamento = 100;

std::atomic<bool> gAvisouNaoConfigurado{false};

QString Mensagem(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

// Partner codes of an order that was accepted and is still being prepared or delivered.
bool CheckAceito(const QString& Check)
{
    const QString c = Check.trimmed();
    return c == QLatin1String("1") || c == QLatin1String("2") || c == QLatin1String("-2");
}

// What the poll does for a listed order after its refresh, from its row and the partner's code. With
// automatic acceptance, a new order is accepted and imported; one this program accepted is imported at
// every poll until that works, also when the acceptance went through but the program failed or gave up
// right after it. An order accepted on the platform by someone else (a person, another program) is not
// ours.
struct TPassosPedido {
    bool Aceitar = false;
    bool Importar = false;
};

TPassosPedido PassosDoPedido(const TAnotaAiPedido& Linha, const QString& Id, const QString& Check, const TConfigAnotaAI& Config)
{
    TPassosPedido r;
    if (!Config.AceiteAutomatico)
        return r;
    r.Aceitar = Check == QLatin1String("0");
    r.Importar = Linha.Codentrega == 0 && (r.Aceitar || (CheckAceito(Check) && ap::AceitoPorEstePrograma(Id)));
    return r;
}

// Whether the row already holds what a refresh from the listed entry would write: the entry's values, the
// state text of its code, an order text fetched for that same updatedAt, an amount the import takes, and
// no refresh error to clear. An entry without updatedAt cannot say it is unchanged.
bool LinhaEmDia(const TAnotaAiPedido& Linha, const TAnotaAI_Doc& Doc)
{
    if (Linha.Codanotaaipedido == 0 || Doc.UpdatedAt.trimmed().isEmpty() || Linha.Pedido.trimmed().isEmpty()
        || Linha.ErroImportacao.startsWith(PrefixoErroAtualizacao) || !zv::anotaai::ValorValido(Linha.Valortotal))
        return false;
    bool statusConhecido = false;
    const QString status = zv::anotaai::StatusDoCheck(Doc.Check, &statusConhecido);
    return Linha.Updatedat == Doc.UpdatedAt && Linha._check == Doc.Check && Linha._from == Doc.From
           && Linha.Saleschannel == Doc.SalesChannel && (!statusConhecido || Linha.Status == status);
}

QString DescricaoPedido(const QString& Id, int NumeroPedido)
{
    return NumeroPedido > 0 ? QStringLiteral("Pedido Anota AI nº %1 (%2)").arg(NumeroPedido).arg(Id)
                            : QStringLiteral("Pedido Anota AI %1").arg(Id);
}

// Logs the order's error once: when it differs from the one its row held.
void LogaErro(const TAnotaAiPedido& Linha, const QString& ErroAnterior, const QString& Erro)
{
    if (!Erro.isEmpty() && Erro != ErroAnterior)
        zv::GravaLog(Modulo, Tabela, QStringLiteral("AceitarEImportarPedidoAnotaAI"),
                     DescricaoPedido(Linha.Id, Linha.NumeroPedido) + QStringLiteral(": ") + Erro, false, false);
}

// Stores the order's error when it differs from the one on its row, and logs it then, so an error that
// repeats at every poll is logged once. An empty text clears the error. A Check that is not empty (an
// acceptance that went through) is written in the same statement, under the order's lock, so a refresh
// running at the same time in another copy of the program (which writes the whole row) cannot put the
// old values back.
void RegistraErro(const TAnotaAiPedido& Linha, const QString& Erro, const QString& Check = QString())
{
    if (Linha.ErroImportacao == Erro && Check.isEmpty())
        return;
    {
        TzvTransacao transacao(*zv::ConexaoObrigatoria(), TzvTransacao::Participante);
        zv::anotaai::TravaPedidoAnotaAI(Linha.Id);
        ap::GravarErroImportacao(Linha.Id, Erro, Check);
        transacao.Commit();
    }
    LogaErro(Linha, Linha.ErroImportacao, Erro);
}

// A refresh that failed: the error goes on the order's row (a row with the list entry's summary when the
// order has none yet, so it shows up among the open orders) and to the log, once.
void RegistraFalhaAtualizacao(const TAnotaAI_Doc& Doc, const QString& Erro)
{
    const QString texto = PrefixoErroAtualizacao + Erro;
    try {
        TzvTransacao transacao(*zv::ConexaoObrigatoria(), TzvTransacao::Participante);
        zv::anotaai::TravaPedidoAnotaAI(Doc._Id);
        auto linha = ap::ObterPedidoAnotaAi(Doc._Id);
        if (linha->_check == QLatin1String("3") || linha->ErroImportacao == texto)
            return;
        if (linha->Codanotaaipedido == 0) {
            linha->Id = Doc._Id;
            linha->_check = Doc.Check;
            linha->_from = Doc.From;
            linha->Saleschannel = Doc.SalesChannel;
            linha->Updatedat = Doc.UpdatedAt;
            bool ok = false;
            const QString status = zv::anotaai::StatusDoCheck(Doc.Check, &ok);
            if (ok)
                linha->Status = status;
        }
        linha->ErroImportacao = texto;
        ap::GravarPedidoAnotaAi(*linha);
        transacao.Commit();
        zv::GravaLog(Modulo, Tabela, QStringLiteral("AtualizarPedidoAnotaAI"),
                     DescricaoPedido(Doc._Id, linha->NumeroPedido) + QStringLiteral(": ") + Erro, false, false);
    } catch (const std::exception& e) {
        zv::GravaLog(Modulo, Tabela, QStringLiteral("AtualizarPedidoAnotaAI"),
                     DescricaoPedido(Doc._Id, 0) + QStringLiteral(": ") + Erro + QStringLiteral(" (o erro não pôde ser gravado: ")
                         + Mensagem(e) + QLatin1Char(')'),
                     false, false);
    }
}

// Whether the fetched answer is the listed order: empty when it is (the order's id filled in when the
// answer leaves it out), else the error to store on its row. An answer for another order is a fetch that
// failed: that order is neither accepted nor imported.
QString ConfereIdPedido(const QString& Id, TAnotaAI_Order& Pedido)
{
    if (Pedido._id.trimmed().isEmpty())
        Pedido._id = Id;
    else if (Pedido._id != Id)
        return QStringLiteral("A Anota AI respondeu com outro pedido (%1); nova tentativa na próxima consulta.").arg(Pedido._id);
    return QString();
}

// The acceptance (when Aceitar, this program's mark already committed), then the validation and the
// import (when Importar). Every new order is accepted first: the buyer's order must not wait on the
// platform for a link missing here. An accepted order whose products or payments are not linked keeps
// the warnings on its row and no delivery; a later poll imports it once they are linked. Every failure is
// stored on the row (and logged once); the acceptance's mark (_check "1") is written with the import's
// marks, the warnings or the import's error, in one statement.
void AceitaEImporta(const TAnotaAiPedido& Linha, bool Aceitar, bool Importar, const TAnotaAI_Order& Pedido,
                    const TConfigAnotaAI& Config)
{
    const QString& id = Linha.Id;
    QString check;
    try {
        if (Aceitar) {
            QString erro;
            if (!AceitarPedidoAnotaAI(id, erro)) {
                RegistraErro(Linha, erro.trimmed().isEmpty() ? QStringLiteral("A Anota AI não confirmou o aceite do pedido.") : erro);
                return;
            }
            check = QStringLiteral("1");
        }
        if (Importar) {
            QString advertencias;
            TVinculosAnotaAI vinculos;
            if (!ValidarPedidoAnotaAI(Pedido, advertencias, &vinculos, Config)) {
                RegistraErro(Linha, advertencias, check);
                return;
            }
            ImportarPedidoAnotaAI(Pedido, &vinculos, check);
        } else if (!check.isEmpty()) {
            RegistraErro(Linha, QString(), check);
        }
    } catch (const std::exception& e) {
        try {
            RegistraErro(Linha, Mensagem(e), check);
        } catch (const std::exception& e2) {
            zv::GravaLog(Modulo, Tabela, QStringLiteral("AceitarEImportarPedidoAnotaAI"),
                         DescricaoPedido(id, Linha.NumeroPedido) + QStringLiteral(": ") + Mensagem(e)
                             + QStringLiteral(" (o erro não pôde ser gravado: ") + Mensagem(e2) + QLatin1Char(')'),
                         false, false);
        }
    }
}

} // namespace

bool AtivarAnotaAI()
{
    if (!GetConfigBoolean(ChaveAnotaAiAtivo, 0))
        return false;
    if (!AnotaAIConfigurado()) {
        zv::GravaLog(Modulo, QString(), QStringLiteral("AtivarAnotaAI"), MensagemAnotaAINaoConfigurado(), false, false);
        return false;
    }
    CarregarTokenAnotaAI();
    return true;
}

void ConsultarPedidosAnotaAI(int Pagina)
{
    if (Pagina < 1)
        return;
    if (!AnotaAIConfigurado()) {
        if (!gAvisouNaoConfigurado.exchange(true))
            zv::GravaLog(Modulo, QString(), QStringLiteral("ConsultarPedidosAnotaAI"), MensagemAnotaAINaoConfigurado(), false, false);
        return;
    }
    gAvisouNaoConfigurado = false;

    int pagina = Pagina;
    // Read with the first listed order, so a poll that finds nothing reads nothing.
    std::optional<TConfigAnotaAI> config;
    for (;;) {
        const QString falha = QStringLiteral("Falha na consulta de pedidos Anota AI (página %1): ").arg(pagina);
        const TRetorno retorno = [&] {
            try {
                return NovaRequisicaoAnotaAI(QStringLiteral("/ping/list"))
                    ->AddField(QStringLiteral("currentpage"), QString::number(pagina))
                    .AddQuery(QStringLiteral("inAnalysis"), QStringLiteral("true"))
                    .AddQuery(QStringLiteral("inProduction"), QStringLiteral("true"))
                    .Get();
            } catch (const std::exception& e) {
                throw Exception(falha + Mensagem(e));
            }
        }();
        if (retorno.StatusCode != 200)
            throw Exception(falha + QStringLiteral("HTTP %1 %2").arg(retorno.StatusCode).arg(retorno.Mensagem.left(300)));
        TAnotaAI_Resposta resposta;
        // A 200 answer carries the page; an envelope without "success" is read as a page.
        if (!resposta.LeRespostaOk(retorno.Mensagem))
            throw Exception(falha + QStringLiteral("a resposta não é JSON: ") + retorno.Mensagem.left(300));
        if (!resposta.Success)
            throw Exception(falha + (resposta.Message.trimmed().isEmpty() ? QStringLiteral("a Anota AI recusou a consulta.")
                                                                           : resposta.Message));
        const auto conteudo = resposta.GetRetConsultaPedido();

        // One order's trouble stays with that order.
        if (!config && !conteudo->Docs.empty())
            config = LerConfigAnotaAI();
        for (const auto& doc : conteudo->Docs) {
            try {
                AtualizarPedidoAnotaAI(*doc, *config);
            } catch (const std::exception& e) {
                RegistraFalhaAtualizacao(*doc, Mensagem(e));
            }
        }

        // The next page comes from the answer; an answer that is empty, for another page, or without a
        // page number ends the poll instead of asking for the same page again.
        if (conteudo->Docs.empty() || conteudo->CurrentPage != pagina)
            return;
        const int proxima = conteudo->GetNextPage();
        if (proxima <= pagina)
            return;
        pagina = proxima;
    }
}

void AtualizarPedidoAnotaAI(const TAnotaAI_Doc& Doc, const TConfigAnotaAI& Config)
{
    // The list holds every order in analysis and in production, some tens of them over an evening, and
    // each fetch keeps the window waiting. An order whose row is up to date with its entry is not fetched
    // again, unless its acceptance or import is due, which works on the order as just fetched. A finished
    // order is left alone whatever the entry says.
    {
        const auto atual = ap::ObterPedidoAnotaAi(Doc._Id);
        if (atual->_check == QLatin1String("3"))
            return;
        if (LinhaEmDia(*atual, Doc)) {
            const TPassosPedido passos = PassosDoPedido(*atual, Doc._Id, Doc.Check, Config);
            if (!passos.Aceitar && !passos.Importar)
                return;
        }
    }

    QString erro;
    const QString texto = ObterPedidoAnotaAIJson(Doc._Id, erro);
    if (texto.trimmed().isEmpty()) {
        // An order the partner lists but does not hand over is kept in sight on its row (and logged once)
        // until a fetch works; it used to be skipped without a word, at every poll.
        if (!erro.isEmpty())
            RegistraFalhaAtualizacao(Doc, QStringLiteral("não foi possível obter o pedido na Anota AI: ") + erro);
        return;
    }
    TAnotaAI_Order pedido;
    if (!pedido.Parse(texto))
        throw Exception(QStringLiteral("O pedido recebido da Anota AI não é um objeto JSON."));

    const QString erroId = ConfereIdPedido(Doc._Id, pedido);

    // The row is written once with the order's text and, for an order about to be accepted, this
    // program's mark in the same transaction, committed before the partner is asked: an acceptance that
    // goes through while this program fails or gives up waiting is still imported at a later poll.
    bool aceitar = false;
    bool importar = false;
    QString erroAnterior;
    erro.clear();
    std::unique_ptr<TAnotaAiPedido> linha;
    {
        TzvTransacao transacao(*zv::ConexaoObrigatoria(), TzvTransacao::Participante);
        zv::anotaai::TravaPedidoAnotaAI(Doc._Id);
        linha = ap::ObterPedidoAnotaAi(Doc._Id);
        if (linha->_check == QLatin1String("3"))
            return;
        linha->Id = Doc._Id;
        linha->_from = Doc.From;
        linha->Updatedat = Doc.UpdatedAt;
        linha->Saleschannel = Doc.SalesChannel;
        linha->_check = Doc.Check;
        linha->Pedido = texto;
        // The family's other programs read this column: an amount the import would refuse is not kept.
        linha->Valortotal = zv::anotaai::ValorValido(pedido.Total) ? pedido.Total : 0.0;
        linha->Cliente = pedido.Customer.Name;
        linha->Endereco = pedido.DeliveryAddress.FormattedAddress;
        linha->NumeroPedido = pedido.ShortReference;
        bool statusConhecido = false;
        const QString status = zv::anotaai::StatusDoCheck(Doc.Check, &statusConhecido);
        if (statusConhecido)
            linha->Status = status;
        linha->Tipo = pedido.Type == QLatin1String("DELIVERY") ? QStringLiteral("ENTREGA") : QStringLiteral("BALCAO");
        linha->Telefone = zv::FormataTelefoneTexto(pedido.Customer.Phone);
        // A summary for people: cut to the column rather than losing the order over it.
        linha->DescricaoPagamento = pedido.getDescricaoPagamento().left(TamanhoDescricaoPagamento);
        // A date the platform left out or wrote otherwise is stored empty: it is shown, never computed with.
        linha->CreatedAt = zv::anotaai::DataHoraLocal(pedido.CreatedAt);
        linha->PreparationStartDateTime = zv::anotaai::DataHoraLocal(pedido.PreparationStartDateTime);
        linha->Time_Max = zv::anotaai::DataHoraLocal(pedido.Time_Max);
        if (linha->ErroImportacao.startsWith(PrefixoErroAtualizacao))
            linha->ErroImportacao.clear();

        const TPassosPedido passos = PassosDoPedido(*linha, Doc._Id, Doc.Check, Config);
        aceitar = passos.Aceitar;
        importar = passos.Importar;
        erroAnterior = linha->ErroImportacao;
        if ((aceitar || importar) && !erroId.isEmpty()) {
            erro = erroId;
            linha->ErroImportacao = erro;
            aceitar = importar = false;
        }
        if (aceitar)
            ap::MarcarAceitePorEstePrograma(Doc._Id);
        ap::GravarPedidoAnotaAi(*linha);
        transacao.Commit();
    }
    if (!erro.isEmpty()) {
        LogaErro(*linha, erroAnterior, erro);
        return;
    }
    if (aceitar || importar)
        AceitaEImporta(*linha, aceitar, importar, pedido, Config);
}

void AceitarEImportarPedidoAnotaAI(const QString& Id)
{
    const auto linha = ap::ObterPedidoAnotaAi(Id);
    if (linha->Codanotaaipedido == 0 || linha->_check == QLatin1String("3"))
        return;
    const bool aceitar = linha->_check == QLatin1String("0");
    const bool importar = linha->Codentrega == 0 && (aceitar || ap::AceitoPorEstePrograma(Id));
    if (!aceitar && !importar)
        return;
    TAnotaAI_Order pedido;
    try {
        QString erro;
        QString texto;
        if (importar) {
            // Fetched again: the row may hold an old text. An order that does not come back is neither
            // accepted nor imported now; the next poll tries again.
            texto = ObterPedidoAnotaAIJson(Id);
            if (texto.trimmed().isEmpty()) {
                RegistraErro(*linha, QStringLiteral("Não foi possível obter o pedido na Anota AI; nova tentativa na próxima consulta."));
                return;
            }
            if (!pedido.Parse(texto))
                erro = QStringLiteral("O pedido recebido da Anota AI não é um objeto JSON; nova tentativa na próxima consulta.");
            else
                erro = ConfereIdPedido(Id, pedido);
        }
        // The text fetched with its error, and this program's mark, committed before the partner is
        // asked, under the order's lock so a refresh in another copy of the program cannot put the old
        // values back.
        {
            TzvTransacao transacao(*zv::ConexaoObrigatoria(), TzvTransacao::Participante);
            zv::anotaai::TravaPedidoAnotaAI(Id);
            if (importar)
                ap::GravarJsonPedido(Id, texto, erro.isEmpty() ? QString() : erro);
            if (aceitar && erro.isEmpty())
                ap::MarcarAceitePorEstePrograma(Id);
            transacao.Commit();
        }
        if (!erro.isEmpty()) {
            LogaErro(*linha, linha->ErroImportacao, erro);
            return;
        }
    } catch (const std::exception& e) {
        RegistraErro(*linha, Mensagem(e));
        return;
    }
    AceitaEImporta(*linha, aceitar, importar, pedido, LerConfigAnotaAI());
}
