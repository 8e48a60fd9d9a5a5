#include "ui/dialogos/DialogosJanela.h"

#include "ui/dialogos/UCarregando.h"
#include "ui/dialogos/uADM.h"
#include "ui/dialogos/uAlerta.h"
#include "ui/dialogos/uObterCampo.h"

#include <QCoreApplication>
#include <QThread>

namespace {
bool NaThreadDasJanelas()
{
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}
} // namespace

bool TDialogosJanela::ExibeMensagem(const QString& texto, zv::TTipoAlerta tipo, const QString& captionConfirmar,
                                    const QString& captionCancelar)
{
    if (!NaThreadDasJanelas())
        return TDialogosSemTela::ExibeMensagem(texto, tipo, captionConfirmar, captionCancelar);
    return UsaAlertaTelaCheia() ? ExibeAlertaTelaCheia(texto, tipo, captionConfirmar, captionCancelar)
                                : ExibeAlerta(texto, tipo, captionConfirmar, captionCancelar);
}

bool TDialogosJanela::ObterCampo(const QString& caption, const QString& titulo, QString& valor, int tamanhoMaximo,
                                 int tamanhoMinimo, zv::TCOperacaoCampo operacao, const QString& detalhe)
{
    if (!NaThreadDasJanelas())
        return TDialogosSemTela::ObterCampo(caption, titulo, valor, tamanhoMaximo, tamanhoMinimo, operacao, detalhe);
    return ObterCampoJanela(caption, titulo, valor, tamanhoMaximo, tamanhoMinimo, operacao, detalhe);
}

void TDialogosJanela::Carregando(zv::TAcaoCarregando acao)
{
    if (NaThreadDasJanelas())
        CarregandoJanela(acao);
}

void TDialogosJanela::AtualizaCarregando(const QString& texto)
{
    if (NaThreadDasJanelas())
        AtualizaCarregandoJanela(texto);
}

bool TDialogosJanela::SolicitaAutorizacaoADM(int tipo, const QString& tipoOperacao, const QString& formulario)
{
    if (!NaThreadDasJanelas())
        return TDialogosSemTela::SolicitaAutorizacaoADM(tipo, tipoOperacao, formulario);
    return SolicitaAutorizacaoADMJanela(tipo, tipoOperacao, formulario);
}

void InstalaDialogosJanela() { zv::InstalaDialogos(std::make_shared<TDialogosJanela>()); }
