#pragma once
// The progress window of the migrations and of the update download: borderless, centred, blue, with
// a white panel holding an image and the caption "Aguarde Realizando Atualização do Sistema.", and a
// progress bar at the bottom on which the status text is drawn.
#include "migrations/uDMAtualizacao.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace zv {

class TFStatusAtualizacao : public QWidget, public IStatusAtualizacao {
    Q_OBJECT
public:
    explicit TFStatusAtualizacao(QWidget* parent = nullptr);

    QProgressBar* ProgressBar1 = nullptr;
    QLabel* LbStatus = nullptr;
    QLabel* LbAguarde = nullptr;

    void Mostrar() override;
    void Fechar() override;
    void Status(const QString& texto) override;
    void Barra(int posicao, int maximo) override;
    void Titulo(const QString& texto) override;

    // The window the migration module gets in the running program.
    static std::unique_ptr<IStatusAtualizacao> Nova();

protected:
    void resizeEvent(QResizeEvent* e) override;
};

} // namespace zv
