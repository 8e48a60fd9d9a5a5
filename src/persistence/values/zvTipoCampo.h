#pragma once
// The data type of a dataset field or of a query parameter, with the names the family's code has always
// used for them (ftString, ftInteger, …), and the class-name tag of a field ("TStringField",
// "TIntegerField", …) that lists, searches and reports carry as a column's type.
#include <QString>

enum TFieldType {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes,
    ftVarBytes,
    ftAutoInc,
    ftBlob,
    ftMemo,
    ftGraphic,
    ftFixedChar,
    ftWideString,
    ftLargeint,
    ftGuid,
    ftTimeStamp,
    ftFMTBcd,
    ftWideMemo,
    ftShortint,
    ftByte,
    ftLongWord,
};

namespace zv {

// Integer kinds (small integer, integer, word, auto-increment, large integer, long word, short integer, byte).
constexpr bool EhTipoInteiro(TFieldType t) noexcept
{
    return t == ftSmallint || t == ftInteger || t == ftWord || t == ftAutoInc || t == ftLargeint || t == ftLongWord
        || t == ftShortint || t == ftByte;
}
// Float kinds (float, currency, BCD, FMT BCD).
constexpr bool EhTipoReal(TFieldType t) noexcept
{
    return t == ftFloat || t == ftCurrency || t == ftBCD || t == ftFMTBcd;
}
// Date and time kinds (date, time, date-time, time stamp).
constexpr bool EhTipoData(TFieldType t) noexcept
{
    return t == ftDate || t == ftTime || t == ftDateTime || t == ftTimeStamp;
}
constexpr bool EhTipoTexto(TFieldType t) noexcept
{
    return t == ftString || t == ftFixedChar || t == ftWideString || t == ftMemo || t == ftWideMemo || t == ftGuid;
}
constexpr bool EhTipoBinario(TFieldType t) noexcept
{
    return t == ftBlob || t == ftBytes || t == ftVarBytes || t == ftGraphic;
}

// The field class of a type: "TStringField", "TIntegerField", "TFloatField", "TDateField", "TBooleanField", …
inline QString NomeClasseCampo(TFieldType t)
{
    switch (t) {
    case ftString: case ftFixedChar: case ftGuid: return QStringLiteral("TStringField");
    case ftWideString: return QStringLiteral("TWideStringField");
    case ftSmallint: case ftShortint: case ftByte: return QStringLiteral("TSmallintField");
    case ftInteger: case ftWord: case ftLongWord: return QStringLiteral("TIntegerField");
    case ftAutoInc: return QStringLiteral("TAutoIncField");
    case ftLargeint: return QStringLiteral("TLargeintField");
    case ftBoolean: return QStringLiteral("TBooleanField");
    case ftFloat: return QStringLiteral("TFloatField");
    case ftCurrency: return QStringLiteral("TCurrencyField");
    case ftBCD: return QStringLiteral("TBCDField");
    case ftFMTBcd: return QStringLiteral("TFMTBCDField");
    case ftDate: return QStringLiteral("TDateField");
    case ftTime: return QStringLiteral("TTimeField");
    case ftDateTime: return QStringLiteral("TDateTimeField");
    case ftTimeStamp: return QStringLiteral("TSQLTimeStampField");
    case ftMemo: return QStringLiteral("TMemoField");
    case ftWideMemo: return QStringLiteral("TWideMemoField");
    case ftBlob: return QStringLiteral("TBlobField");
    case ftGraphic: return QStringLiteral("TGraphicField");
    case ftBytes: return QStringLiteral("TBytesField");
    case ftVarBytes: return QStringLiteral("TVarBytesField");
    case ftUnknown: break;
    }
    return QStringLiteral("TField");
}

} // namespace zv
