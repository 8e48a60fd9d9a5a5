#pragma once
// The program's shared dialogs, reachable from every layer. The routines below forward to one installed
// implementation: the windows of src/ui in the running program, a scripted one in tests. Until one is
// installed a headless implementation answers: it writes the request to standard error, never waits, and
// gives the cancel answer (false, empty value).
#include "platform/uTipos.h"

#include <QString>
#include <memory>

namespace zv {

class IDialogos {
public:
    virtual ~IDialogos() = default;

    // Modal message; true only when the user pressed the confirming button.
    virtual bool ExibeMensagem(const QString& texto, TTipoAlerta tipo, const QString& captionConfirmar,
                               const QString& captionCancelar) = 0;
    // Modal one-value prompt; `valor` carries the initial value in and the trimmed answer out (empty when
    // cancelled). `detalhe`, when not empty, is shown under the title as text the user can select and copy:
    // what the answer depends on and may have to be typed elsewhere (an address, a code).
    virtual bool ObterCampo(const QString& caption, const QString& titulo, QString& valor, int tamanhoMaximo,
                            int tamanhoMinimo, TCOperacaoCampo operacao, const QString& detalhe) = 0;
    // The non-modal loading window. Never raises.
    virtual void Carregando(TAcaoCarregando acao) = 0;
    virtual void AtualizaCarregando(const QString& texto) = 0;
    // Asks an administrator (tipo 0) or any active user (tipo 1) for a password or an employee card; true
    // when authorised, with the employee's code in TDM1.CodFuncionarioLiberacao.
    virtual bool SolicitaAutorizacaoADM(int tipo, const QString& tipoOperacao, const QString& formulario) = 0;
};

// Installs the implementation every routine below uses; nullptr restores the headless one.
// Returns the one installed before, so a test can put it back.
std::shared_ptr<IDialogos> InstalaDialogos(std::shared_ptr<IDialogos> dialogos);
std::shared_ptr<IDialogos> DialogosInstalados();

// The headless implementation: reports on standard error and answers "cancel".
class TDialogosSemTela : public IDialogos {
public:
    bool ExibeMensagem(const QString& texto, TTipoAlerta tipo, const QString& captionConfirmar,
                       const QString& captionCancelar) override;
    bool ObterCampo(const QString& caption, const QString& titulo, QString& valor, int tamanhoMaximo,
                    int tamanhoMinimo, TCOperacaoCampo operacao, const QString& detalhe) override;
    void Carregando(TAcaoCarregando acao) override;
    void AtualizaCarregando(const QString& texto) override;
    bool SolicitaAutorizacaoADM(int tipo, const QString& tipoOperacao, const QString& formulario) override;
};

bool ExibeMensagem(const QString& texto, TTipoAlerta tipo = TAPressioneESC,
                   const QString& captionConfirmar = QString(), const QString& captionCancelar = QString());
bool ObterCampo(const QString& caption, const QString& titulo, QString& valor, int tamanhoMaximo,
                int tamanhoMinimo, TCOperacaoCampo operacao, const QString& detalhe = QString());
void Carregando(TAcaoCarregando acao);
void AtualizaCarregando(const QString& texto);
bool SolicitaAutorizacaoADM(int tipo, const QString& tipoOperacao, const QString& formulario);

} // namespace zv
