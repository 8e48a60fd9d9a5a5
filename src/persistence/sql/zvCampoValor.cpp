#include "persistence/sql/zvCampoValor.h"

#include "persistence/sql/zvSQLTexto.h"
#include "persistence/compression/zvUtils.h"

#include <cmath>

namespace {

enum class Padrao { Valor, Todo, Fim };   // the value, "%value%", "value%"

QString ComPadrao(Padrao p, const QString& t)
{
    switch (p) {
    case Padrao::Todo: return QLatin1Char('%') + t + QLatin1Char('%');
    case Padrao::Fim: return t + QLatin1Char('%');
    case Padrao::Valor: break;
    }
    return t;
}

QString NomeParametro(const TzvParams& AParams) { return QStringLiteral("p_") + QString::number(AParams.size()); }

QString AdicionaParametro(TzvParams& AParams, TFieldType aTipo, Variant aValor)
{
    TzvParam p{NomeParametro(AParams), aTipo, std::move(aValor)};
    const QString ref = QLatin1Char(':') + p.Nome;
    AParams.push_back(std::move(p));
    return ref;
}

} // namespace

TCampoValor::TCampoValor(const QString& aNome, TCVType aTipo, TCVWhere aTipoWhere)
    : Nome(aNome.toLower()), Tipo(aTipo), TipoWhere(aTipoWhere)
{
}

TFieldType TCampoValor::TipoParametro() const
{
    switch (Tipo) {
    case TCVTInteger:
    case TCVTArrayInteger: return ftInteger;
    case TCVTFloat: return ftFloat;
    case TCVTDate: return ftDate;
    case TCVTDateTime: return ftDateTime;
    case TCVTTime: return ftTime;
    case TCVTBoolean: return ftBoolean;
    default: return ftString;
    }
}

Variant TCampoValor::ValorParametro(bool IsPG, const zv::Propriedade& prp) const
{
    switch (Tipo) {
    case TCVTInteger:
        if (prp.IsFK(IsPG) && AsInteger == 0)
            return Variant::Null();
        return Variant(AsInteger);
    case TCVTFloat: {
        if (AsFloat == 0.0 && prp.IsDoubleZeroNull())
            return Variant::Null();
        const int p = prp.GetPrecision();
        return Variant(p >= 1 && p <= 15 ? zv::sql::Arredonda(AsFloat, p) : AsFloat);
    }
    case TCVTDate:
        if (AsDate.IsZero())
            return Variant::Null();
        return Variant(TDate(std::trunc(AsDate.Valor)));
    case TCVTDateTime:
        if (AsDateTime.IsZero())
            return Variant::Null();
        return Variant(zv::sql::SemMilissegundos(AsDateTime));
    case TCVTTime: {
        if (AsTime.IsZero())
            return Variant::Null();
        const double fracao = std::fabs(AsTime.Valor - std::trunc(AsTime.Valor));
        return Variant(TTime(zv::sql::SemMilissegundos(TDateTime(fracao))));
    }
    case TCVTBoolean:
        if (!AsBoolean && prp.IsBooleanFalseNull())
            return Variant::Null();
        return Variant(AsBoolean);
    case TCVTString:
        if (AsString.isEmpty() && prp.IsVazioNull())
            return Variant::Null();
        return Variant(prp.GetMaxSize() > 0 ? CopiaInicio(AsString, prp.GetMaxSize()) : AsString);
    default:
        return Variant::Null();
    }
}

QString TCampoValor::ValorSQL(bool aQuoted, bool IsPG, const zv::Propriedade& prp) const
{
    static const QString nulo = QStringLiteral("null");
    switch (Tipo) {
    case TCVTInteger:
        if (prp.IsFK(IsPG) && AsInteger == 0)
            return nulo;
        return QString::number(AsInteger);
    case TCVTFloat:
        if (AsFloat == 0.0 && prp.IsDoubleZeroNull())
            return nulo;
        return prp.GetPrecision() > 0 ? zv::sql::FormataFixo(AsFloat, prp.GetPrecision()) : zv::sql::FormataGeral(AsFloat);
    case TCVTDate:
        return AsDate.IsZero() ? nulo : QLatin1Char('\'') + zv::sql::DataSQL(AsDate.Valor) + QLatin1Char('\'');
    case TCVTDateTime:
        return AsDateTime.IsZero() ? nulo : QLatin1Char('\'') + zv::sql::DataHoraSQL(AsDateTime.Valor) + QLatin1Char('\'');
    case TCVTTime:
        return AsTime.IsZero() ? nulo : QLatin1Char('\'') + zv::sql::HoraSQL(AsTime.Valor) + QLatin1Char('\'');
    case TCVTBoolean:
        if (!AsBoolean && prp.IsBooleanFalseNull())
            return nulo;
        if (IsPG)
            return AsBoolean ? QStringLiteral("true") : QStringLiteral("false");
        return AsBoolean ? QStringLiteral("1") : QStringLiteral("0");
    case TCVTString: {
        if (AsString.isEmpty() && prp.IsVazioNull())
            return nulo;
        const QString t = prp.GetMaxSize() > 0 ? CopiaInicio(AsString, prp.GetMaxSize()) : AsString;
        return aQuoted ? zv::sql::Aspas(t, IsPG) : t;
    }
    case TCVTArrayString: {
        QStringList itens;
        for (const QString& s : AsArrayString)
            itens << zv::sql::Aspas(s, IsPG);
        return QLatin1Char('(') + itens.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    case TCVTArrayInteger: {
        QStringList itens;
        for (int i : AsArrayInteger)
            itens << QString::number(i);
        return QLatin1Char('(') + itens.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    case TCVTNull:
        break;
    }
    return nulo;
}

QString TCampoValor::AddParametro(const char* aFormato, bool IsPG, const zv::Propriedade& prp, TzvParams& AParams) const
{
    Padrao padrao = Padrao::Valor;
    if (qstrcmp(aFormato, "%%%s%%") == 0)
        padrao = Padrao::Todo;
    else if (qstrcmp(aFormato, "%s%%") == 0)
        padrao = Padrao::Fim;
    TFieldType tipo = TipoParametro();
    Variant valor = ValorParametro(IsPG, prp);
    if (padrao != Padrao::Valor && !valor.IsNull()) {
        const QString t = Tipo == TCVTString ? valor.ToString() : ValorSQL(false, IsPG, prp);
        valor = Variant(ComPadrao(padrao, t));
        tipo = ftString;
    }
    return AdicionaParametro(AParams, tipo, std::move(valor));
}

QString TCampoValor::Where(bool IsPG, const zv::Propriedade& prp, bool AliasTable, TzvParams* AParams) const
{
    const QString& C = prp.GetNomeColuna(IsPG, AliasTable);
    auto V = [&] { return AParams ? AddParametro("%s", IsPG, prp, *AParams) : ValorSQL(true, IsPG, prp); };
    auto P = [&](Padrao p) {
        if (AParams)
            return AddParametro(p == Padrao::Todo ? "%%%s%%" : "%s%%", IsPG, prp, *AParams);
        return zv::sql::Aspas(ComPadrao(p, ValorSQL(false, IsPG, prp)), IsPG);
    };
    static const QString apenasNumerosMy =
        QStringLiteral("replace(replace(replace(replace(replace(replace(");
    static const QString restoNumerosMy =
        QStringLiteral(", '.', ''), '-', ''), '/', ''), ' ', ''), '(', ''), ')', '') like ");

    switch (TipoWhere) {
    case twIgual: return C + QLatin1String(" = ") + V();
    case twDiferente: return C + QLatin1String(" <> ") + V();
    case twMenor: return C + QLatin1String(" < ") + V();
    case twMaior: return C + QLatin1String(" > ") + V();
    case twMenorIgual: return C + QLatin1String(" <= ") + V();
    case twMaiorIgual: return C + QLatin1String(" >= ") + V();
    case twLikeSemAcento:
        if (IsPG)
            return QLatin1String(" remove_acento(") + C + QLatin1String(") ilike remove_acento(") + V() + QLatin1String(") ");
        return C + QLatin1String(" like ") + V();
    case twLikeAll:
        return C + (IsPG ? QLatin1String(" ilike ") : QLatin1String(" like ")) + P(Padrao::Todo);
    case twLikeAllSemAcento:
        if (IsPG)
            return QLatin1String(" remove_acento(") + C + QLatin1String(") ilike remove_acento(") + P(Padrao::Todo)
                + QLatin1String(")");
        return C + QLatin1String(" like ") + P(Padrao::Todo);
    case twLikeAllOnlyNumber:
    case twLikeEndOnlyNumber: {
        const Padrao p = TipoWhere == twLikeAllOnlyNumber ? Padrao::Todo : Padrao::Fim;
        if (IsPG)
            return QLatin1String("regexp_replace(") + C + QLatin1String(", '[^0-9]*', '','g') ilike ") + P(p);
        return apenasNumerosMy + C + restoNumerosMy + P(p);
    }
    case twLikeEnd:
        return C + (IsPG ? QLatin1String(" ilike ") : QLatin1String(" like ")) + P(Padrao::Fim);
    case twIn:
    case twNotIn: {
        const bool inteiros = Tipo == TCVTArrayInteger;
        const std::size_t n = inteiros ? AsArrayInteger.size() : AsArrayString.size();
        if (n == 0)
            return TipoWhere == twIn ? QStringLiteral("1=0") : QStringLiteral("1=1");
        QStringList itens;
        for (std::size_t i = 0; i < n; ++i) {
            if (AParams)
                itens << (inteiros ? AdicionaParametro(*AParams, ftInteger, Variant(AsArrayInteger[i]))
                                   : AdicionaParametro(*AParams, ftString, Variant(AsArrayString[i])));
            else
                itens << (inteiros ? QString::number(AsArrayInteger[i]) : zv::sql::Aspas(AsArrayString[i], IsPG));
        }
        return C + (TipoWhere == twIn ? QLatin1String(" in (") : QLatin1String(" not in (")) + itens.join(QLatin1String(", "))
            + QLatin1Char(')');
    }
    case twNull: return C + QLatin1String(" is null");
    case twNotNull: return C + QLatin1String(" is not null");
    case twIgualSemZeros:
        return QLatin1String(" trim(leading '0' from ") + C + QLatin1String(") = trim(leading '0' from ") + V()
            + QLatin1String(") ");
    }
    return QString();
}

QString TCampoValor::GetWhere(bool IsPG, const zv::Propriedade& prpRtti, bool AliasTable) const
{
    return Where(IsPG, prpRtti, AliasTable, nullptr);
}

QString TCampoValor::GetWhere(bool IsPG, const zv::Propriedade& prpRtti, bool AliasTable, TzvParams& AParams) const
{
    return Where(IsPG, prpRtti, AliasTable, &AParams);
}

QString TCampoValor::GetSetValues(bool IsPG, const zv::Propriedade& prpRtti, bool AliasTable) const
{
    return prpRtti.GetNomeColuna(IsPG, AliasTable) + QLatin1String(" = ") + ValorSQL(true, IsPG, prpRtti);
}

QString TCampoValor::GetSetValues(bool IsPG, const zv::Propriedade& prpRtti, bool AliasTable, TzvParams& AParams) const
{
    return prpRtti.GetNomeColuna(IsPG, AliasTable) + QLatin1String(" = ") + AddParametro("%s", IsPG, prpRtti, AParams);
}

// ---- factories ----

namespace {
template <class V> TCampoValor Com(const QString& aNome, TCVType aTipo, TCVWhere aTipoWhere, V TCampoValor::*aCampo,
                                   const V& aValor)
{
    TCampoValor c(aNome, aTipo, aTipoWhere);
    c.*aCampo = aValor;
    return c;
}
} // namespace

TCampoValor CampoValor(const QString& aNome, const QString& aValor, TCVWhere aTipoWhere)
{
    return Com(aNome, TCVTString, aTipoWhere, &TCampoValor::AsString, aValor);
}
TCampoValor CampoValor(const QString& aNome, const char* aValor, TCVWhere aTipoWhere)
{
    return CampoValor(aNome, QString::fromUtf8(aValor), aTipoWhere);
}
TCampoValor CampoValor(const QString& aNome, int aValor, TCVWhere aTipoWhere)
{
    return Com(aNome, TCVTInteger, aTipoWhere, &TCampoValor::AsInteger, aValor);
}
TCampoValor CampoValor(const QString& aNome, double aValor, TCVWhere aTipoWhere)
{
    return Com(aNome, TCVTFloat, aTipoWhere, &TCampoValor::AsFloat, aValor);
}
TCampoValor CampoValor(const QString& aNome, TDate aValor, TCVWhere aTipoWhere)
{
    return Com(aNome, TCVTDate, aTipoWhere, &TCampoValor::AsDate, aValor);
}
TCampoValor CampoValor(const QString& aNome, TDateTime aValor, TCVWhere aTipoWhere)
{
    return Com(aNome, TCVTDateTime, aTipoWhere, &TCampoValor::AsDateTime, aValor);
}
TCampoValor CampoValor(const QString& aNome, bool aValor, TCVWhere aTipoWhere)
{
    return Com(aNome, TCVTBoolean, aTipoWhere, &TCampoValor::AsBoolean, aValor);
}
TCampoValor CampoValor(const QString& aNome, const std::vector<int>& aValor, TCVWhere aTipoWhere)
{
    return Com(aNome, TCVTArrayInteger, aTipoWhere, &TCampoValor::AsArrayInteger, aValor);
}
TCampoValor CampoValor(const QString& aNome, const std::vector<QString>& aValor, TCVWhere aTipoWhere)
{
    return Com(aNome, TCVTArrayString, aTipoWhere, &TCampoValor::AsArrayString, aValor);
}

TCampoValor CampoValorIsNull(const QString& aNome) { return TCampoValor(aNome, TCVTNull, twNull); }
TCampoValor CampoValorIsNotNull(const QString& aNome) { return TCampoValor(aNome, TCVTNull, twNotNull); }

TCampoOrder::TCampoOrder(const QString& aNome, TCOType aTipo) : Nome(aNome.toLower()), Tipo(aTipo) {}

TCampoOrder CampoOrder(const QString& aNome, TCOType aTipo, bool aAdicionaAlias)
{
    TCampoOrder o(aNome, aTipo);
    o.AdicionaAlias = aAdicionaAlias;
    return o;
}

TCampoAgrupado::TCampoAgrupado(const QString& aNome, TCAType aTipo) : Nome(aNome.toLower()), Tipo(aTipo) {}
