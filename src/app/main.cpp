// Quorvane Integração: the program's entry point. It takes no command-line arguments.
#include "app/uEncerramentoSessao.h"
#include "app/uPrincipal.h"
#include "app/uPrograma.h"
#include "app/uStatusAtualizacao.h"
#include "integrations/anotaai/uServicosAnotaAI.h"
#include "integrations/ifood/uCIfood.h"
#include "migrations/uDMAtualizacao.h"
#include "orders/uFontesEstoquePedidos.h"
#include "platform/Regional.h"
#include "sales/uFonteEstoqueVenda.h"
#include "session/cFuncoesConexaoBanco.h"
#include "ui/dialogos/DialogosJanela.h"
#include "ui/servicos/TelaSom.h"
#include "ui/servicos/TraducoesQt.h"
#include "ui/modulos/uEmitente.h"
#include "ui/dialogos/uIfoodLojas.h"
#include "update/uAtualizador.h"
#include "update/uSuporteRemoto.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::Regional::Instala();
    zvui::InstalaTraducoesQt();
    zv::InstalaEncerramentoSessao();
    // The stock engine knows every item it moves before any integration runs.
    zv::orders::RegistraFontesEstoque();
    zv::sales::RegistraFonteEstoqueVenda();
    // What the headless layers reach through interfaces: dialogs, screen grab and sound, progress window.
    InstalaDialogosJanela();
    const zvui::TTelaSomInstalada telaSom;
    zv::InstalaSuporteRemoto();
    InstalaClienteIfood();
    InstalaIntegracaoAnotaAI();
    InstalaJanelaLojasIfood();
    // A company without issuer opens the issuer register at the login.
    zv::DefineCadastroEmitente(AbreCadastroEmitente);
    zv::DefineFabricaStatus([] { return zv::TFStatusAtualizacao::Nova(); });
    zv::atualizacaoapi::DefineFabricaStatusAPI([] { return zv::TFStatusAtualizacao::Nova(); });
    return zv::ExecutaPrograma([] { return std::make_unique<TFPrincipal>(); });
}
