#pragma once
// What a caller asks of the generic data access besides the record class: filters and assignments
// (TCampoValor), ordering (TCampoOrder) and grouping (TCampoAgrupado), all naming columns by their
// PostgreSQL column or select alias; and the named query parameter (TzvParam) every statement carries.
//
// They are values: build them with the factories (CampoValor("nome", "ana", twLikeAll)) and hand them
// over; nothing needs freeing.
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipoCampo.h"
#include "persistence/values/zvTipos.h"
#include "persistence/values/zvVariant.h"

#include <QString>

#include <vector>

enum TCVType {
    TCVTInteger,
    TCVTFloat,
    TCVTDate,
    TCVTDateTime,
    TCVTTime,
    TCVTBoolean,
    TCVTString,
    TCVTArrayString,
    TCVTArrayInteger,
    TCVTNull,
};

enum TCVWhere {
    twIgual,               // =
    twDiferente,           // <>
    twMenor,               // <
    twMaior,               // >
    twMenorIgual,          // <=
    twMaiorIgual,          // >=
    twLikeSemAcento,       // whole text, without accents or case (PostgreSQL)
    twLikeAll,             // contains
    twLikeAllSemAcento,    // contains, without accents or case (PostgreSQL)
    twLikeAllOnlyNumber,   // the column's digits contain the value
    twLikeEndOnlyNumber,   // the column's digits start with the value
    twLikeEnd,             // starts with
    twIn,
    twNotIn,
    twNull,
    twNotNull,
    twIgualSemZeros,       // equal once leading zeros are dropped from both
};

// One named query parameter: p_0, p_1, … in the order the statement's text was built. A Null value
// binds SQL null.
struct TzvParam {
    QString Nome;
    TFieldType Tipo = ftUnknown;
    Variant Valor;
};
// The parameters of one statement (AParams).
using TzvParams = std::vector<TzvParam>;

// One comparison of a column with a value (a filter), or one assignment of a column (an UPDATE's SET).
class TCampoValor {
public:
    QString Nome;   // lower case
    TCVType Tipo = TCVTNull;
    TCVWhere TipoWhere = twIgual;
    // Only the value selected by Tipo is read.
    QString AsString;
    int AsInteger = 0;
    TDate AsDate;
    bool AsBoolean = false;
    TTime AsTime;
    TDateTime AsDateTime;
    double AsFloat = 0.0;
    std::vector<QString> AsArrayString;
    std::vector<int> AsArrayInteger;

    TCampoValor(const QString& aNome, TCVType aTipo, TCVWhere aTipoWhere);

    // The WHERE fragment for the property mapped to Nome on a side, the value as a literal or bound as
    // parameters appended to AParams.
    QString GetWhere(bool IsPG, const zv::Propriedade& prpRtti, bool AliasTable) const;
    QString GetWhere(bool IsPG, const zv::Propriedade& prpRtti, bool AliasTable, TzvParams& AParams) const;
    // The SET item "column = value".
    QString GetSetValues(bool IsPG, const zv::Propriedade& prpRtti, bool AliasTable) const;
    QString GetSetValues(bool IsPG, const zv::Propriedade& prpRtti, bool AliasTable, TzvParams& AParams) const;

private:
    TFieldType TipoParametro() const;
    Variant ValorParametro(bool IsPG, const zv::Propriedade& prp) const;
    QString AddParametro(const char* aFormato, bool IsPG, const zv::Propriedade& prp, TzvParams& AParams) const;
    QString ValorSQL(bool aQuoted, bool IsPG, const zv::Propriedade& prp) const;
    QString Where(bool IsPG, const zv::Propriedade& prp, bool AliasTable, TzvParams* AParams) const;
};

TCampoValor CampoValor(const QString& aNome, const QString& aValor, TCVWhere aTipoWhere);
TCampoValor CampoValor(const QString& aNome, const char* aValor, TCVWhere aTipoWhere);
TCampoValor CampoValor(const QString& aNome, int aValor, TCVWhere aTipoWhere);
TCampoValor CampoValor(const QString& aNome, double aValor, TCVWhere aTipoWhere);
TCampoValor CampoValor(const QString& aNome, TDate aValor, TCVWhere aTipoWhere);
TCampoValor CampoValor(const QString& aNome, TDateTime aValor, TCVWhere aTipoWhere);
TCampoValor CampoValor(const QString& aNome, bool aValor, TCVWhere aTipoWhere);
TCampoValor CampoValor(const QString& aNome, const std::vector<int>& aValor, TCVWhere aTipoWhere);
TCampoValor CampoValor(const QString& aNome, const std::vector<QString>& aValor, TCVWhere aTipoWhere);
TCampoValor CampoValorIsNull(const QString& aNome);
TCampoValor CampoValorIsNotNull(const QString& aNome);

enum TCOType { tcoCrescente, tcoDecrescente };

// One ORDER BY item. With Raw, Nome is written as it stands (it must still be a plain column name).
class TCampoOrder {
public:
    QString Nome;   // lower case
    TCOType Tipo = tcoCrescente;
    bool AdicionaAlias = true;
    bool Raw = false;

    TCampoOrder(const QString& aNome, TCOType aTipo);
};

TCampoOrder CampoOrder(const QString& aNome, TCOType aTipo, bool aAdicionaAlias = true);

enum TCAType { TCATNenhum, TCATMin, TCATMax, TCATSum };

// One item of a grouped select: a plain (grouped) column or an aggregate.
class TCampoAgrupado {
public:
    QString Nome;   // lower case
    TCAType Tipo = TCATNenhum;

    TCampoAgrupado(const QString& aNome, TCAType aTipo);
};
