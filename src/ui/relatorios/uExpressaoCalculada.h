#pragma once
// The expressions of calculated report columns: numbers, field references <dataset."field">, + - * /,
// unary minus and parentheses, in square brackets, optionally summed over the rows ("[sum(expr ,band)]").
// Nothing else is evaluated: there is no script engine behind a report.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TExpressaoCalculada {
public:
    // Raises an Exception saying what is wrong and where.
    static TExpressaoCalculada Compila(const QString& texto);

    // A sum over the rows (a footer cell) rather than a value of one row.
    bool Soma() const noexcept { return FSoma; }
    // The fields the expression reads, in order of first use.
    const QStringList& Campos() const noexcept { return FCampos; }
    // The value for one row; a division by zero gives NaN (an empty cell).
    double Avalia(const std::function<double(const QString& campo)>& valorCampo) const;

    struct TNo;

private:
    std::shared_ptr<const TNo> FRaiz;
    bool FSoma = false;
    QStringList FCampos;
};
