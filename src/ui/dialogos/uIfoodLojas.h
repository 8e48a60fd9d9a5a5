#pragma once
// The iFood store checklist: the stores of ifood_loja by name, each ticked when this installation reads
// it; confirming (button or F9) writes the ticks back, cancelling (button, F10, Esc, close box) writes
// nothing. The window sees its keys first: F9, F10 and Esc run their button and then reach the focused
// control as they came. With more than one store and none ticked it asks first, because then every store is read.
#include <QDialog>
#include <QStringList>

#include <exception>

class QFrame;
class QLabel;
class QListWidget;
class QToolButton;
class TDMIfood;

class TFIfoodLojas : public QDialog {
public:
    explicit TFIfoodLojas(TDMIfood& dm, QWidget* parent = nullptr);

    QFrame* pnTitulo = nullptr;
    QLabel* lbTitulo = nullptr;
    QLabel* lbSubTitulo = nullptr;
    QListWidget* clbLojas = nullptr;
    QFrame* pnRodape = nullptr;
    QToolButton* BtnConfirmar = nullptr;
    QToolButton* BtnCancelar = nullptr;

    // The merchant id of every line, in list order.
    QStringList FMerchants;

    void CarregaLojas();
    int TotalMarcadas() const;
    void GravaSelecao();
    void BtnConfirmarClick();
    void BtnCancelarClick();

    // A database error met while the window ran (it closed the window); raised again to the caller.
    void RelancaErro();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    TDMIfood& FDM;
    std::exception_ptr FErro;
    bool FRepassando = false;   // a key is being passed on to its control after its button ran
};

// Shows the window modally for the iFood client's store selection (installed at start-up).
void InstalaJanelaLojasIfood();
