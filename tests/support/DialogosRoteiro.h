#pragma once
// Scripted dialogs for tests: every call is recorded, and the answers come from queues the test fills
// beforehand. An empty queue gives the cancel answer, so no test ever waits on a window.
//
//     QuorvaneTest::DialogosRoteirizados dialogos;          // installed until the end of the scope
//     dialogos->RespondeMensagem(true);                     // next ExibeMensagem confirms
//     dialogos->RespondeCampo(true, "12,5");                 // next ObterCampo answers 12,5
//     ... code under test ...
//     EXPECT_EQ(dialogos->Mensagens(), QStringList{"Cartão Inválido!"});
#include "platform/Dialogos.h"

#include <QMutex>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace QuorvaneTest {

struct ChamadaDialogo {
    QString Rotina;   // "ExibeMensagem", "ObterCampo", "Carregando", "AtualizaCarregando", "SolicitaAutorizacaoADM"
    QString Texto;    // message, prompt title, loading text, or the authorisation's operation kind
    int Tipo = 0;     // TTipoAlerta, TCOperacaoCampo, TAcaoCarregando or the authorisation's kind
    QString CaptionConfirmar, CaptionCancelar;   // ExibeMensagem
    QString Caption, ValorInicial;               // ObterCampo (Caption); initial value
    QString Detalhe;                             // ObterCampo: the selectable text under the title
    int TamanhoMaximo = 0, TamanhoMinimo = 0;    // ObterCampo
    QString Formulario;                          // SolicitaAutorizacaoADM
};

class DialogosRoteiro : public zv::IDialogos {
public:
    void RespondeMensagem(bool resposta);
    void RespondeCampo(bool confirmou, const QString& valor = QString());
    // `efeito` runs before the answer is given (e.g. to set the authorised employee's code).
    void RespondeAutorizacao(bool autorizou, std::function<void()> efeito = {});

    std::vector<ChamadaDialogo> Chamadas() const;
    QStringList Mensagens() const;   // texts of every ExibeMensagem, in order
    void Limpa();

    bool ExibeMensagem(const QString& texto, zv::TTipoAlerta tipo, const QString& captionConfirmar,
                       const QString& captionCancelar) override;
    bool ObterCampo(const QString& caption, const QString& titulo, QString& valor, int tamanhoMaximo,
                    int tamanhoMinimo, zv::TCOperacaoCampo operacao, const QString& detalhe) override;
    void Carregando(zv::TAcaoCarregando acao) override;
    void AtualizaCarregando(const QString& texto) override;
    bool SolicitaAutorizacaoADM(int tipo, const QString& tipoOperacao, const QString& formulario) override;

private:
    mutable QMutex FMutex;
    std::vector<ChamadaDialogo> FChamadas;
    std::deque<bool> FMensagens;
    std::deque<std::pair<bool, QString>> FCampos;
    std::deque<std::pair<bool, std::function<void()>>> FAutorizacoes;
};

// Installs a fresh DialogosRoteiro for the lifetime of the object and puts the previous one back after.
class DialogosRoteirizados {
public:
    DialogosRoteirizados();
    ~DialogosRoteirizados();
    DialogosRoteirizados(const DialogosRoteirizados&) = delete;
    DialogosRoteirizados& operator=(const DialogosRoteirizados&) = delete;

    DialogosRoteiro* operator->() const { return FRoteiro.get(); }
    DialogosRoteiro& operator*() const { return *FRoteiro; }

private:
    std::shared_ptr<DialogosRoteiro> FRoteiro;
    std::shared_ptr<zv::IDialogos> FAnterior;
};

} // namespace QuorvaneTest
