#pragma once
// The dialogs as windows: the implementation of zv::IDialogos the program installs at start-up
// (InstalaDialogosJanela). Called off the main thread, it answers as the headless implementation does
// (standard error, cancel) instead of touching a window.
#include "platform/Dialogos.h"

class TDialogosJanela : public zv::TDialogosSemTela {
public:
    bool ExibeMensagem(const QString& texto, zv::TTipoAlerta tipo, const QString& captionConfirmar,
                       const QString& captionCancelar) override;
    bool ObterCampo(const QString& caption, const QString& titulo, QString& valor, int tamanhoMaximo,
                    int tamanhoMinimo, zv::TCOperacaoCampo operacao, const QString& detalhe) override;
    void Carregando(zv::TAcaoCarregando acao) override;
    void AtualizaCarregando(const QString& texto) override;
    bool SolicitaAutorizacaoADM(int tipo, const QString& tipoOperacao, const QString& formulario) override;
};

void InstalaDialogosJanela();
