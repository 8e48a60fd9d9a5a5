#pragma once
// The column editor of a list grid ("Alterar Coluna"): which captioned columns show, the font size and
// bold, or "Restaurar Padrão" for the grid's default columns. Nothing is stored here: the layout is
// stored when the form closes.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TDBGridC;

class TFEditarLista : public QDialog {
    Q_OBJECT
public:
    explicit TFEditarLista(QWidget* parent = nullptr);

    QListWidget* CheckListBox1 = nullptr;
    QCheckBox* CBNegrito = nullptr;
    QLineEdit* EdtFonte = nullptr;
    QPushButton* BtnRestaurar = nullptr;
    bool Restaurar = false;

    // Fills the dialog from the grid, and applies what it holds back to the grid (after it closed). An
    // empty or invalid font size raises the conversion error after the visibility was applied.
    void Prepara(const TDBGridC& grade);
    void Aplica(TDBGridC& grade) const;

protected:
    void showEvent(QShowEvent* e) override;
};
