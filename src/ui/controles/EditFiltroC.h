#pragma once
// An edit that carries a column, an operator name and a value kind, lets through only what the kind
// allows, and gives its condition with the typed value as the parameter ":valor".
#include "ui/controles/uCondicaoSQL.h"

#include <QLineEdit>

enum TTipoValor { TNenhum, TInteiro, TFloat };

class TEditFiltroC : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditFiltroC(QWidget* owner = nullptr);

    TTipoValor TipoValor() const noexcept { return FTipoValor; }
    void SetTipoValor(TTipoValor t) { FTipoValor = t; }
    const QString& Campo() const noexcept { return FCampo; }
    void SetCampo(const QString& c) { FCampo = c; }
    const QString& Filtro() const noexcept { return FFiltro; }
    void SetFiltro(const QString& f) { FFiltro = f; }

    // The condition, or an empty one (no number typed; an operator it does not know). A text that is
    // not a whole number in an integer edit raises the conversion error.
    TCondicaoSQL FormulaWhare() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    TTipoValor FTipoValor = TNenhum;
    QString FCampo;
    QString FFiltro;
};
