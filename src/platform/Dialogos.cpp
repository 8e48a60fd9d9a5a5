#include "platform/Dialogos.h"

#include <QMutex>
#include <cstdio>

namespace zv {
namespace {

QMutex mutexDialogos;
std::shared_ptr<IDialogos> dialogosInstalados;

std::shared_ptr<IDialogos> Atual()
{
    QMutexLocker lock(&mutexDialogos);
    if (!dialogosInstalados)
        dialogosInstalados = std::make_shared<TDialogosSemTela>();
    return dialogosInstalados;
}

void Relata(const QString& texto)
{
    std::fprintf(stderr, "%s\n", texto.toUtf8().constData());
    std::fflush(stderr);
}

} // namespace

std::shared_ptr<IDialogos> InstalaDialogos(std::shared_ptr<IDialogos> dialogos)
{
    QMutexLocker lock(&mutexDialogos);
    auto anterior = std::move(dialogosInstalados);
    dialogosInstalados = std::move(dialogos);
    return anterior;
}

std::shared_ptr<IDialogos> DialogosInstalados() { return Atual(); }

bool TDialogosSemTela::ExibeMensagem(const QString& texto, TTipoAlerta tipo, const QString&, const QString&)
{
    Relata(QStringLiteral("ExibeMensagem[%1]: %2").arg(int(tipo)).arg(texto));
    return false;
}

bool TDialogosSemTela::ObterCampo(const QString& caption, const QString& titulo, QString& valor, int, int,
                                  TCOperacaoCampo, const QString& detalhe)
{
    Relata(detalhe.isEmpty() ? QStringLiteral("ObterCampo: %1 - %2 (cancelado)").arg(caption, titulo)
                             : QStringLiteral("ObterCampo: %1 - %2\n%3\n(cancelado)").arg(caption, titulo, detalhe));
    valor.clear();
    return false;
}

void TDialogosSemTela::Carregando(TAcaoCarregando) {}

void TDialogosSemTela::AtualizaCarregando(const QString&) {}

bool TDialogosSemTela::SolicitaAutorizacaoADM(int tipo, const QString& tipoOperacao, const QString& formulario)
{
    Relata(QStringLiteral("SolicitaAutorizacaoADM[%1]: %2 %3 (negada)").arg(tipo).arg(tipoOperacao, formulario));
    return false;
}

bool ExibeMensagem(const QString& texto, TTipoAlerta tipo, const QString& captionConfirmar,
                   const QString& captionCancelar)
{
    return Atual()->ExibeMensagem(texto, tipo, captionConfirmar, captionCancelar);
}

bool ObterCampo(const QString& caption, const QString& titulo, QString& valor, int tamanhoMaximo,
                int tamanhoMinimo, TCOperacaoCampo operacao, const QString& detalhe)
{
    return Atual()->ObterCampo(caption, titulo, valor, tamanhoMaximo, tamanhoMinimo, operacao, detalhe);
}

void Carregando(TAcaoCarregando acao) { Atual()->Carregando(acao); }

void AtualizaCarregando(const QString& texto) { Atual()->AtualizaCarregando(texto); }

bool SolicitaAutorizacaoADM(int tipo, const QString& tipoOperacao, const QString& formulario)
{
    return Atual()->SolicitaAutorizacaoADM(tipo, tipoOperacao, formulario);
}

} // namespace zv
