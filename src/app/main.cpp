// Quorvane Integração: the program's entry point. It takes no command-line arguments.
#include "app/uDMAtualizacao.h"
#include "app/uPrincipal.h"
#include "app/uPrograma.h"
#include "app/uStatusAtualizacao.h"
#include "app/uSuporteRemoto.h"
#include "integrations/anotaai/uServicosAnotaAI.h"
#include "integrations/ifood/uCIfood.h"
#include "platform/Regional.h"
#include "ui/DialogosJanela.h"
#include "ui/uIfoodLojas.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::Regional::Instala();
    InstalaDialogosJanela();
    zv::InstalaSuporteRemoto();
    InstalaClienteIfood();
    InstalaIntegracaoAnotaAI();
    InstalaJanelaLojasIfood();
    zv::DefineFabricaStatus([] { return zv::TFStatusAtualizacao::Nova(); });
    return zv::ExecutaPrograma([] { return std::make_unique<TFPrincipal>(); });
}
