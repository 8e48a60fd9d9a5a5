#pragma once
// What the record mapping needs of a result set and of an editable row, and nothing more: the libpq
// results and the in-memory dataset implement these two interfaces, and the mapping copies rows into
// records and records into rows through them.
#include "persistence/values/zvTipoCampo.h"
#include "persistence/values/zvTipos.h"
#include "persistence/values/zvVariant.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// Read-only rows of a result: random access by row and column, columns counted from 0.
class izvResultado {
public:
    virtual ~izvResultado() = default;

    virtual int QtdColunas() const = 0;
    virtual QString NomeColuna(int aColuna) const = 0;
    // Column of a name, without regard to case; -1 when absent. The default searches NomeColuna.
    virtual int IndiceColuna(const QString& aNome) const;
    virtual TFieldType TipoColuna(int aColuna) const = 0;
    // PostgreSQL type OID of the column; 0 when the result did not come from PostgreSQL.
    virtual unsigned OidColuna(int /*aColuna*/) const { return 0; }

    virtual int QtdLinhas() const = 0;
    virtual bool IsNull(int aLinha, int aColuna) const = 0;
    // The value as text, "" for null. Booleans "True"/"False", numbers with "." and without thousands
    // separators, dates "yyyy-mm-dd", date-times "yyyy-mm-dd hh:nn:ss", times "hh:nn:ss".
    virtual QString Texto(int aLinha, int aColuna) const = 0;
    // The field's bytes: binary columns decoded (bytea), any other column its text as it came (8-bit).
    virtual QByteArray Bytes(int aLinha, int aColuna) const = 0;

    // Typed reads of a non-null value; the defaults read Texto. An implementation over a typed store
    // overrides them to skip the text.
    virtual int64_t Inteiro(int aLinha, int aColuna) const;      // 0 when the text is not a number
    virtual double Real(int aLinha, int aColuna) const;          // 0 when the text is not a number
    virtual TDateTime DataHora(int aLinha, int aColuna) const;   // 0 when the text is no date or time
    // The value as a Variant of the column's kind; Null when null.
    virtual Variant Valor(int aLinha, int aColuna) const;
};

// The current row of an editable dataset (a row being edited or inserted).
class izvLinhaEditavel {
public:
    virtual ~izvLinhaEditavel() = default;

    virtual int IndiceColuna(const QString& aNome) const = 0;   // without regard to case; -1 when absent
    virtual TFieldType TipoColuna(int aColuna) const = 0;
    virtual bool SomenteLeitura(int aColuna) const = 0;
    // Writes a value converted to the column's kind; a Null or Empty Variant clears the field to null.
    virtual void Grava(int aColuna, const Variant& aValor) = 0;
    // The field's value as it now stands; Null when null.
    virtual Variant Valor(int aColuna) const = 0;
};
