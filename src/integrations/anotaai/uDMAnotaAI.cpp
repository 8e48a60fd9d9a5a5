#include "integrations/anotaai/uDMAnotaAI.h"

#include "config/uHelperConfig.h"
#include "integrations/anotaai/ControllerAnotaAiPedido.h"
#include "integrations/anotaai/uFuncoesIntegracaoAnotaAI.h"
#include "persistence/database/dmDM1.h"
#include "platform/Log.h"
#include "platform/Som.h"

TDMAnotaAI* DMAnotaAI = nullptr;

namespace {
const QString ColunasPainel = QStringLiteral(
    "p.codanotaaipedido, p.id, p._check, p.tipo, p.numeropedido, TO_CHAR(p.preparationStartDateTime, 'HH24:MI') as horapedido, "
    "TO_CHAR(p.time_max, 'HH24:MI') as horario_maximo, p.cliente, p.valortotal, p.telefone, p.descricaopagamento, p.endereco, ");
const QString ComEntrega = QStringLiteral(
    "p.codentrega, e.sequenciadiariaentrega, 'Cód. ' || p.codentrega || ' - Sequência: ' || e.sequenciadiariaentrega as entregaimportada, "
    "p.erroimportacao from anotaaipedido p left join entrega e on e.codentrega = p.codentrega ");
} // namespace

TDMAnotaAI::TDMAnotaAI(QObject* aOwner)
    : QObject(aOwner), QEmAnalise(ConexaoPrincipal()), QEmProducao(ConexaoPrincipal()), QPronto(ConexaoPrincipal())
{
    QEmAnalise.SetSQL(QStringLiteral(
        "select codanotaaipedido, id, _check, tipo, numeropedido, TO_CHAR(preparationStartDateTime, 'HH24:MI') as horapedido, "
        "TO_CHAR(time_max, 'HH24:MI') as horario_maximo, cliente, valortotal, telefone, descricaopagamento, endereco, erroimportacao "
        "from anotaaipedido where _check = '0' order by codanotaaipedido desc"));
    QEmProducao.SetSQL(QStringLiteral("select ") + ColunasPainel + ComEntrega
                       + QStringLiteral("where _check = '1' order by p.codanotaaipedido desc"));
    QPronto.SetSQL(QStringLiteral("select ") + ColunasPainel + ComEntrega
                   + QStringLiteral("where _check = '2' order by p.codanotaaipedido desc"));

    tmAlertanovoPedido.setInterval(5000);
    connect(&tmAlertanovoPedido, &QTimer::timeout, this, &TDMAnotaAI::tmAlertanovoPedidoTimer);
    tmAlertanovoPedido.start();
}

TDMAnotaAI::~TDMAnotaAI()
{
    if (DMAnotaAI == this)
        DMAnotaAI = nullptr;
}

void TDMAnotaAI::tmAlertanovoPedidoTimer()
{
    const zv::TPassoAutomatico automatico;
    try {
        const int anterior = CodUltimoPedido;
        const int atual = controller::anotaaipedido::UltimoCodAnotaAiPedido();
        CodUltimoPedido = atual;
        const bool aceiteAutomatico = GetConfigBoolean(ChaveAnotaAiAceiteAutomatico, 0);
        // This program has no order panel, so a change always goes to the bell.
        if (!aceiteAutomatico) {
            if (atual != anterior)
                zv::TocaSom(QStringLiteral("campainha.wav"), true);
            return;
        }
        const int anteriorNaoImportado = CodUltimoPedidoNaoImportado;
        const int naoImportado = controller::anotaaipedido::UltimoCodAnotaAiPedidoNaoImportado();
        CodUltimoPedidoNaoImportado = naoImportado;
        if (naoImportado > 0 && naoImportado != anteriorNaoImportado)
            zv::TocaSom(QStringLiteral("campainha.wav"), true);
    } catch (const std::exception& e) {
        zv::GravaLog(QStringLiteral("Integracao Anotaai"), QStringLiteral("anotaaipedido"), QStringLiteral("tmAlertanovoPedidoTimer"),
                     QString::fromUtf8(e.what()), false, false);
    }
}
