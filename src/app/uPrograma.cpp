#include "app/uPrograma.h"

#include "app/uEncerramentoSessao.h"
#include "dashboard/uDashboardSync.h"
#include "session/cFuncoesConexaoBanco.h"
#include "session/dbDMConexao.h"
#include "session/dmListaBancos.h"
#include "update/uAtualizador.h"
#include "migrations/uDMAtualizacao.h"
#include "app/uLogin.h"
#include "persistence/database/dmDM1.h"
#include "config/dmUteis.h"
#include "persistence/database/zvPoolQuery.h"

#include <QApplication>
#include <QPointer>

namespace zv {

int ExecutaPrograma(const TCriaJanelaPrincipal& criaPrincipal)
{
    // The title is the login's caption; it is not made Qt's display name, which would be appended to the
    // caption of every other window.
    const QString titulo = QString::fromUtf8(TituloAplicacao);
    LimpaEncerramentoSolicitado();

    // Creating a module opens no connection.
    auto dm1 = std::make_unique<TDM1>();
    auto dmUteis = std::make_unique<TDMUteis>();
    auto dmListaBancos = std::make_unique<TDMListaBancos>();
    auto dmConexao = std::make_unique<TDMConexao>();
    auto login = std::make_unique<TFLogin>();
    login->setWindowTitle(titulo);

    const bool ok = login->exec() == QDialog::Accepted && !EncerramentoSolicitado() && !TerminoSolicitado()
                    && !EncerramentoSessaoSolicitado();
    int codigo = 0;
    if (ok) {
        // Normally nothing is left pending: the company activation has just run the scripts.
        VerificarAtualizacao(0, true, false, false);
        login.reset();
        // Rows left pending by an earlier run or by the family's other programs go out from now on.
        TDashboardSync::Iniciar();
        std::unique_ptr<QWidget> principal = criaPrincipal ? criaPrincipal() : nullptr;
        if (principal) {
            QPointer<QWidget> janela(principal.get());
            principal->show();
            // The loop ends when the main window closes (it may already have ended the run itself).
            if (!TerminoSolicitado() && !EncerramentoSessaoSolicitado() && janela && janela->isVisible())
                codigo = QApplication::exec();
        }
        // Its threads store what is still queued while the main connection's settings are still there.
        TDashboardSync::Finalizar();
        atualizacaoapi::FinalizaAtualizacaoAPI();
        TzvPoolQuery::Finaliza();
        principal.reset();
    } else {
        login.reset();
        dmConexao.reset();
        dmListaBancos.reset();
        atualizacaoapi::FinalizaAtualizacaoAPI();
    }
    // The rest goes in the reverse order of its creation.
    dmConexao.reset();
    dmListaBancos.reset();
    dmUteis.reset();
    dm1.reset();
    return codigo;
}

} // namespace zv
