#pragma once
// What the dataset's own source files share and nobody else uses: the row and table-description records,
// and the value routines between the server's text and Variant (zvDataSet.cpp).
#include "persistence/database/zvDataSet.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <vector>

struct TzvDataSet::TLinha {
    int Origem = -1;   // row of the result; -1 for a row inserted here
    TUpdateStatus Status = usUnmodified;
    std::unique_ptr<std::vector<Variant>> Atual;      // values when they differ from the result
    std::unique_ptr<std::vector<Variant>> Original;   // values before the pending change, when not the result's
    std::vector<bool> Definidos;   // a row inserted here: the fields given a value (written even when null)
};

struct TzvDataSet::TMetadados {
    struct TColuna {
        QString Nome;
        QString Padrao;
        bool Gerada = false;
        bool Chave = false;
    };
    unsigned Oid = 0;
    TzvGatilhosApos GatilhosAposInserir;   // user AFTER INSERT triggers (row or statement)
    TzvGatilhosApos GatilhosAposAlterar;   // user AFTER UPDATE triggers (row or statement)
    QString Nome;   // as the server writes it, quoted where needed
    std::map<int, TColuna> Colunas;   // by attribute number
};

namespace zv::dataset {

// The value of a field of type `tipo` from the server's text of n bytes.
Variant valorDoTexto(TFieldType tipo, const char* p, int n);
// The value converted to a field's type and size (as assigning it to the field does).
Variant converteParaCampo(const Variant& v, TFieldType tipo, int tamanho);
// The value as the server reads it, by the value's own kind; false for null.
bool textoNeutro(const Variant& v, QByteArray& saida);
// Order of two values: null first, then numbers, dates and texts by their own order.
int comparaValores(const Variant& a, const Variant& b, bool semCaixa);

} // namespace zv::dataset
