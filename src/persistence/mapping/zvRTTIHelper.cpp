#include "persistence/mapping/zvRTTIHelper.h"

#include "persistence/mapping/zvBlob.h"
#include "persistence/compression/zvUtils.h"

#include <cxxabi.h>

#include <cstdlib>

// ---- TzvEntidade ----

const zv::Metadados& TzvEntidade::GetMetadados() const { return zv::MetadadosDe<TzvEntidade>(); }

// ---- izvResultado defaults ----

int izvResultado::IndiceColuna(const QString& aNome) const
{
    const int n = QtdColunas();
    for (int i = 0; i < n; ++i)
        if (NomeColuna(i).compare(aNome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int64_t izvResultado::Inteiro(int aLinha, int aColuna) const
{
    bool ok = false;
    const int64_t v = Texto(aLinha, aColuna).trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

double izvResultado::Real(int aLinha, int aColuna) const
{
    bool ok = false;
    const double v = Texto(aLinha, aColuna).trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

namespace {

// "hh:nn:ss" (seconds optional, fractions ignored) as a time of day; false when it is not one.
bool LeHora(const QString& t, double& fracao)
{
    if (t.size() < 5 || t.at(2) != QLatin1Char(':'))
        return false;
    bool okH = false, okM = false, okS = true;
    const int h = t.mid(0, 2).toInt(&okH);
    const int m = t.mid(3, 2).toInt(&okM);
    int s = 0;
    if (t.size() >= 8 && t.at(5) == QLatin1Char(':'))
        s = t.mid(6, 2).toInt(&okS);
    return okH && okM && okS && zv::datas::TryEncodeTime(h, m, s, 0, fracao);
}

} // namespace

TDateTime izvResultado::DataHora(int aLinha, int aColuna) const
{
    const QString t = Texto(aLinha, aColuna).trimmed();
    const TDateTime d = JsonTextToDateTime(t);
    if (!d.IsZero())
        return d;
    double fracao = 0;
    if (LeHora(t, fracao))
        return TDateTime(fracao);
    return TDateTime();
}

Variant izvResultado::Valor(int aLinha, int aColuna) const
{
    if (IsNull(aLinha, aColuna))
        return Variant::Null();
    const TFieldType tipo = TipoColuna(aColuna);
    if (zv::EhTipoInteiro(tipo)) {
        const int64_t v = Inteiro(aLinha, aColuna);
        if (tipo == ftLargeint || tipo == ftLongWord)
            return Variant(static_cast<long long>(v));
        return Variant(static_cast<int>(v));
    }
    if (tipo == ftBoolean) {
        const QString t = Texto(aLinha, aColuna);
        return Variant(t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("t")
                       || t == QLatin1String("1"));
    }
    if (zv::EhTipoReal(tipo))
        return Variant(Real(aLinha, aColuna));
    if (tipo == ftDate)
        return Variant(TDate(DataHora(aLinha, aColuna)));
    if (tipo == ftTime)
        return Variant(TTime(DataHora(aLinha, aColuna)));
    if (tipo == ftDateTime || tipo == ftTimeStamp)
        return Variant(DataHora(aLinha, aColuna));
    if (zv::EhTipoBinario(tipo))
        return Variant(Bytes(aLinha, aColuna));
    return Variant(Texto(aLinha, aColuna));
}

namespace zv {

// ---- Propriedade ----

Propriedade::Propriedade(QString aNome, TipoPropriedade aTipo, TipoPropriedade aTipoNullable,
                         void* (*aEndereco)(TzvEntidade*), const OperacoesEspeciais* aOps,
                         const std::type_info* aTipoCpp, void (*aCopia)(const void*, void*))
    : FNome(std::move(aNome)), FTipo(aTipo), FTipoNullable(aTipoNullable), FEndereco(aEndereco), FOps(aOps),
      FTipoCpp(aTipoCpp), FCopia(aCopia)
{
}

void Propriedade::Aplica(const zv::Campo& c) { FCampo = c; }
void Propriedade::Aplica(const zv::AliasCampo& a) { FAliasCampo = a; }
void Propriedade::Aplica(const zv::FormatField& f) { FFormat = f; }

void Propriedade::Conclui()
{
    FNomePg = FCampo ? FCampo->NamePg.toLower() : FNome;
    FNomeMy = FCampo ? FCampo->NameMy.toLower() : FNome;
    FAliasPg = FCampo ? FCampo->AliasPg.toLower() : QString();
    FAliasMy = FCampo ? FCampo->AliasMy.toLower() : QString();
    FAliasCampoTexto = (FCampo && FAliasCampo) ? FAliasCampo->Alias.toLower() : QString();

    FColunaPg = FNomePg.toLower();
    FColunaMy = FNomeMy.toLower();
    FColunaAliasPg = FAliasPg.isEmpty() ? FColunaPg : FAliasPg + QLatin1Char('.') + FColunaPg;
    FColunaAliasMy = FAliasMy.isEmpty() ? FColunaMy : FAliasMy + QLatin1Char('.') + FColunaMy;
    const QString comoAlias = FAliasCampoTexto.isEmpty() ? QString() : QLatin1String(" as ") + FAliasCampoTexto;
    FSelectPg = FColunaAliasPg + comoAlias;
    FSelectMy = FColunaAliasMy + comoAlias;
    FFieldPg = FAliasCampoTexto.isEmpty() ? FColunaPg : FAliasCampoTexto;
    FFieldMy = FAliasCampoTexto.isEmpty() ? FColunaMy : FAliasCampoTexto;

    if (!FCampo)
        FJsonName = FNome;
    else if (!FCampo->JsonName.trimmed().isEmpty())
        FJsonName = FCampo->JsonName.trimmed();
    else if (!FAliasCampoTexto.isEmpty())
        FJsonName = FAliasCampoTexto;
    else
        FJsonName = FNomePg;

    FMaxSize = (FCampo && FFormat) ? FFormat->MaxSize : 0;
    FPrecision = (FCampo && FFormat) ? FFormat->Precision : 0;
}

void Propriedade::ConfereTipo(const std::type_info& aTipo) const
{
    if (aTipo != *FTipoCpp)
        throw std::logic_error("property " + FNome.toStdString() + " is not of the type asked for");
}

namespace {

template <class V> V& Membro(void* m) { return *static_cast<V*>(m); }
template <class V> const V& Membro(const void* m) { return *static_cast<const V*>(m); }

// The Variant of a plain value of the given kind (Empty for kinds without a single value).
Variant VariantDoValor(TipoPropriedade tipo, const void* m, const OperacoesEspeciais* ops)
{
    switch (tipo) {
    case TipoPropriedade::Integer: return Variant(Membro<int>(m));
    case TipoPropriedade::Int64: return Variant(static_cast<long long>(Membro<int64_t>(m)));
    case TipoPropriedade::Boolean: return Variant(Membro<bool>(m));
    case TipoPropriedade::Enumeracao: return Variant(ops->LeOrdinal(m));
    case TipoPropriedade::Double: return Variant(Membro<double>(m));
    case TipoPropriedade::Currency: return Variant(Membro<::Currency>(m));
    case TipoPropriedade::DateTime: return Variant(Membro<TDateTime>(m));
    case TipoPropriedade::Date: return Variant(Membro<TDate>(m));
    case TipoPropriedade::Time: return Variant(Membro<TTime>(m));
    case TipoPropriedade::String: return Variant(Membro<QString>(m));
    case TipoPropriedade::Bytes: return Variant(Membro<QByteArray>(m));
    case TipoPropriedade::Variante: return Membro<Variant>(m);
    default: return Variant();
    }
}

template <class U> Variant VariantNullable(const void* m)
{
    const auto& n = Membro<::Nullable<U>>(m);
    return n.FHasValue ? Variant(n.FValue) : Variant::Null();
}

Variant VariantDoNullable(TipoPropriedade interno, const void* m)
{
    switch (interno) {
    case TipoPropriedade::Integer: return VariantNullable<int32_t>(m);
    case TipoPropriedade::Int64: {
        const auto& n = Membro<::Nullable<int64_t>>(m);
        return n.FHasValue ? Variant(static_cast<long long>(n.FValue)) : Variant::Null();
    }
    case TipoPropriedade::Boolean: return VariantNullable<bool>(m);
    case TipoPropriedade::Double: return VariantNullable<double>(m);
    case TipoPropriedade::Currency: return VariantNullable<::Currency>(m);
    case TipoPropriedade::DateTime: return VariantNullable<TDateTime>(m);
    case TipoPropriedade::Date: return VariantNullable<TDate>(m);
    case TipoPropriedade::Time: return VariantNullable<TTime>(m);
    case TipoPropriedade::String: return VariantNullable<QString>(m);
    default: return Variant::Null();
    }
}

bool TextoFalso(const QString& t)
{
    return t.isEmpty() || t == QLatin1String("0") || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
}

// A date read from a generic value: a date Variant as it is, any other by its text's fixed positions.
TDateTime DataDoVariant(const Variant& v)
{
    if (v.IsDate())
        return v.ToDateTime();
    return JsonTextToDateTime(VarToStr(v));
}

template <class U> void GravaNullable(void* m, const U& v)
{
    auto& n = Membro<::Nullable<U>>(m);
    n.FValue = v;
    n.FHasValue = true;
}
template <class U> void LimpaNullable(void* m) { Membro<::Nullable<U>>(m).Clear(); }

void LimpaNullableDoTipo(TipoPropriedade interno, void* m)
{
    switch (interno) {
    case TipoPropriedade::Integer: LimpaNullable<int32_t>(m); break;
    case TipoPropriedade::Int64: LimpaNullable<int64_t>(m); break;
    case TipoPropriedade::Boolean: LimpaNullable<bool>(m); break;
    case TipoPropriedade::Double: LimpaNullable<double>(m); break;
    case TipoPropriedade::Currency: LimpaNullable<::Currency>(m); break;
    case TipoPropriedade::DateTime: LimpaNullable<TDateTime>(m); break;
    case TipoPropriedade::Date: LimpaNullable<TDate>(m); break;
    case TipoPropriedade::Time: LimpaNullable<TTime>(m); break;
    case TipoPropriedade::String: LimpaNullable<QString>(m); break;
    default: break;
    }
}

// A date-time kind of property gets its value by the property's own type.
void GravaData(TipoPropriedade tipo, void* m, TDateTime v)
{
    if (tipo == TipoPropriedade::DateTime)
        Membro<TDateTime>(m) = v;
    else if (tipo == TipoPropriedade::Date)
        Membro<TDate>(m) = TDate(v);
    else
        Membro<TTime>(m) = TTime(v);
}

} // namespace

Variant Propriedade::GetValueNullable(const TzvEntidade* aInstancia) const
{
    if (!aInstancia)
        return Variant();
    const void* m = Endereco(*aInstancia);
    if (IsNullable())
        return VariantDoNullable(FTipoNullable, m);
    return VariantDoValor(FTipo, m, FOps);
}

Variant Propriedade::GetNullableVariant(const TzvEntidade& aInstancia) const
{
    if (!IsNullable())
        return GetValueNullable(&aInstancia);
    return VariantDoNullable(FTipoNullable, Endereco(aInstancia));
}

bool Propriedade::IsVazio(const TzvEntidade* aInstancia) const
{
    if (!aInstancia)
        return true;
    const void* m = Endereco(*aInstancia);
    const TipoPropriedade tipo = IsNullable() ? FTipoNullable : FTipo;
    if (IsNullable() && VariantDoNullable(FTipoNullable, m).IsNull())
        return true;   // holds no value
    switch (tipo) {
    case TipoPropriedade::String:
        return IsNullable() ? Membro<::Nullable<QString>>(m).FValue.isEmpty() : Membro<QString>(m).isEmpty();
    case TipoPropriedade::Integer:
        return (IsNullable() ? Membro<::Nullable<int32_t>>(m).FValue : Membro<int>(m)) == 0;
    case TipoPropriedade::Int64:
        return (IsNullable() ? Membro<::Nullable<int64_t>>(m).FValue : Membro<int64_t>(m)) == 0;
    case TipoPropriedade::Double:
        return (IsNullable() ? Membro<::Nullable<double>>(m).FValue : Membro<double>(m)) == 0.0;
    case TipoPropriedade::Currency:
        return (IsNullable() ? Membro<::Nullable<::Currency>>(m).FValue : Membro<::Currency>(m)).Escalado == 0;
    case TipoPropriedade::DateTime:
        return (IsNullable() ? Membro<::Nullable<TDateTime>>(m).FValue : Membro<TDateTime>(m)).IsZero();
    case TipoPropriedade::Date:
        return (IsNullable() ? Membro<::Nullable<TDate>>(m).FValue : Membro<TDate>(m)).IsZero();
    case TipoPropriedade::Time:
        return (IsNullable() ? Membro<::Nullable<TTime>>(m).FValue : Membro<TTime>(m)).IsZero();
    case TipoPropriedade::Variante: {
        const Variant& v = Membro<Variant>(m);
        return v.IsNullOrEmpty();
    }
    default:
        return false;
    }
}

// ---- result field into the property ----

void Propriedade::SetValueFromField(bool aIsPg, const izvResultado& aResultado, int aLinha, int aColuna,
                                    TzvEntidade& aInstancia) const
{
    SetValueFromFieldFlags(aIsPg, aResultado, aLinha, aColuna, IsPfx(aIsPg), IsFotoBytea(), IsNullable(), aInstancia);
}

void Propriedade::SetValueFromFieldFlags(bool /*aIsPg*/, const izvResultado& aResultado, int aLinha, int aColuna,
                                         bool aPfx, bool aFotoBytea, bool aIsNullable, TzvEntidade& aInstancia) const
{
    SetValueFromFieldFlags(aResultado, aLinha, aColuna, aResultado.TipoColuna(aColuna), aPfx, aFotoBytea, aIsNullable,
                           aInstancia);
}

void Propriedade::SetValueFromFieldFlags(const izvResultado& aResultado, int aLinha, int aColuna, TFieldType aTipoColuna,
                                         bool aPfx, bool aFotoBytea, bool aIsNullable, TzvEntidade& aInstancia) const
{
    void* m = Endereco(aInstancia);
    if (aIsNullable)
        CopiaNullable(aResultado, aLinha, aColuna, aTipoColuna, m);
    else
        CopiaPlano(aResultado, aLinha, aColuna, aTipoColuna, aPfx, aFotoBytea, m);
}

void Propriedade::CopiaPlano(const izvResultado& r, int l, int c, TFieldType tc, bool aPfx, bool aFotoBytea,
                             void* m) const
{
    // Bytes into a text or bytes property; other kinds are left as they are.
    auto gravaBytes = [&](const QByteArray& b) {
        if (FTipo == TipoPropriedade::String)
            Membro<QString>(m) = QString::fromLatin1(b);
        else if (FTipo == TipoPropriedade::Bytes)
            Membro<QByteArray>(m) = b;
    };
    if (aFotoBytea) {
        // The picture's bytes travel as Base64 text in the property.
        gravaBytes(EhTipoBinario(tc) && !r.IsNull(l, c) ? BlobParaBase64(r.Bytes(l, c)) : QByteArray());
        return;
    }
    if (aPfx) {
        gravaBytes(r.IsNull(l, c) ? QByteArray() : r.Bytes(l, c));
        return;
    }
    switch (FTipo) {
    case TipoPropriedade::Integer:
    case TipoPropriedade::Int64:
    case TipoPropriedade::Enumeracao: {
        if (r.IsNull(l, c))
            return;
        int64_t v = 0;
        if (EhTipoInteiro(tc)) {
            v = r.Inteiro(l, c);
        } else {
            const QString t = r.Texto(l, c).trimmed();
            if (t.isEmpty())
                return;
            bool ok = false;
            v = FTipo == TipoPropriedade::Int64 ? t.toLongLong(&ok) : t.toInt(&ok);
            if (!ok)
                v = 0;
        }
        if (FTipo == TipoPropriedade::Integer)
            Membro<int>(m) = static_cast<int>(v);
        else if (FTipo == TipoPropriedade::Int64)
            Membro<int64_t>(m) = v;
        else
            FOps->GravaOrdinal(m, v);
        return;
    }
    case TipoPropriedade::Boolean: {
        const QString t = r.Texto(l, c);
        // A boolean column that speaks PostgreSQL's own "t"/"f" reads the same as "True"/"False".
        Membro<bool>(m) = !(TextoFalso(t) || (t == QLatin1String("f") && tc == ftBoolean));
        return;
    }
    case TipoPropriedade::Double:
    case TipoPropriedade::Currency:
    case TipoPropriedade::DateTime:
    case TipoPropriedade::Date:
    case TipoPropriedade::Time: {
        if (r.IsNull(l, c))
            return;
        if (FTipo == TipoPropriedade::Date || (FTipo != TipoPropriedade::Double && FTipo != TipoPropriedade::Currency
                                               && EhTipoData(tc))) {
            GravaData(FTipo, m, r.DataHora(l, c));
            return;
        }
        double v = 0;
        if (EhTipoReal(tc)) {
            v = r.Real(l, c);
        } else if (EhTipoData(tc)) {
            v = r.DataHora(l, c).Valor;
        } else if (EhTipoInteiro(tc)) {
            v = static_cast<double>(r.Inteiro(l, c));
        } else {
            const QString t = r.Texto(l, c).trimmed();
            if (t.isEmpty())
                return;
            if (FTipo == TipoPropriedade::DateTime || FTipo == TipoPropriedade::Time) {
                // A date kept as text is read by its fixed positions rather than refused as no number.
                const TDateTime d = JsonTextToDateTime(t);
                double fracao = 0;
                if (!d.IsZero()) {
                    GravaData(FTipo, m, d);
                    return;
                }
                if (LeHora(t, fracao)) {
                    GravaData(FTipo, m, TDateTime(fracao));
                    return;
                }
            }
            if (FTipo == TipoPropriedade::Currency) {
                Membro<::Currency>(m) = Variant(t).ToCurrency();
                return;
            }
            v = Variant(t).ToDouble();
        }
        if (FTipo == TipoPropriedade::Double)
            Membro<double>(m) = v;
        else if (FTipo == TipoPropriedade::Currency)
            Membro<::Currency>(m) = ::Currency(v);
        else
            GravaData(FTipo, m, TDateTime(v));
        return;
    }
    case TipoPropriedade::Bytes:
        if (!r.IsNull(l, c))
            Membro<QByteArray>(m) = r.Bytes(l, c);
        return;
    case TipoPropriedade::String:
        Membro<QString>(m) = r.Texto(l, c);
        return;
    case TipoPropriedade::Variante:
        Membro<Variant>(m) = Variant(r.Texto(l, c));
        return;
    default:
        return;   // blobs, arrays, nested records and lists have no column form
    }
}

void Propriedade::CopiaNullable(const izvResultado& r, int l, int c, TFieldType tc, void* m) const
{
    switch (FTipoNullable) {
    case TipoPropriedade::String:
        if (r.IsNull(l, c))
            LimpaNullable<QString>(m);
        else
            GravaNullable<QString>(m, r.Texto(l, c));
        return;
    case TipoPropriedade::DateTime:
    case TipoPropriedade::Date:
    case TipoPropriedade::Time: {
        if (r.IsNull(l, c)) {
            LimpaNullableDoTipo(FTipoNullable, m);
            return;
        }
        const TDateTime d = EhTipoData(tc) ? r.DataHora(l, c) : JsonTextToDateTime(r.Texto(l, c));
        if (FTipoNullable == TipoPropriedade::DateTime)
            GravaNullable<TDateTime>(m, d);
        else if (FTipoNullable == TipoPropriedade::Date)
            GravaNullable<TDate>(m, TDate(d));
        else
            GravaNullable<TTime>(m, TTime(d));
        return;
    }
    default: {
        const Variant v = r.Valor(l, c);
        SetNullableFromVariantEm(m, v);
        return;
    }
    }
}

// ---- generic value into the property ----

void Propriedade::SetValueFromVariant(const Variant& aValor, TzvEntidade& aInstancia) const
{
    try {
        GravaVariantPlano(aValor, aInstancia);
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Erro no SetValue() da propriedade [") + FNome + QStringLiteral("]\r\n")
                        + e.Message());
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro no SetValue() da propriedade [") + FNome + QStringLiteral("]\r\n")
                        + QString::fromUtf8(e.what()));
    }
}

void Propriedade::GravaVariantPlano(const Variant& v, TzvEntidade& e) const
{
    void* m = Endereco(e);
    switch (FTipo) {
    case TipoPropriedade::Integer:
        if (!VarToStr(v).isEmpty())
            Membro<int>(m) = v.ToInt();
        return;
    case TipoPropriedade::Int64:
        if (!VarToStr(v).isEmpty())
            Membro<int64_t>(m) = v.ToInt64();
        return;
    case TipoPropriedade::String:
        Membro<QString>(m) = v.IsNullOrEmpty() ? QString() : v.ToString();
        return;
    case TipoPropriedade::Boolean:
        Membro<bool>(m) = v.ToBool();
        return;
    case TipoPropriedade::Enumeracao:
        FOps->GravaOrdinal(m, v.ToInt64());
        return;
    case TipoPropriedade::Double:
    case TipoPropriedade::Currency:
    case TipoPropriedade::DateTime:
    case TipoPropriedade::Date:
    case TipoPropriedade::Time: {
        const bool zero = v.IsNullOrEmpty() || VarToStr(v).isEmpty();
        if (FTipo == TipoPropriedade::Double)
            Membro<double>(m) = zero ? 0.0 : v.ToDouble();
        else if (FTipo == TipoPropriedade::Currency)
            Membro<::Currency>(m) = zero ? ::Currency() : v.ToCurrency();
        else
            GravaData(FTipo, m, zero ? TDateTime() : DataDoVariant(v));
        return;
    }
    case TipoPropriedade::Variante:
        Membro<Variant>(m) = v;
        return;
    case TipoPropriedade::Blob:
        Membro<TBlob>(m).ToStringBytes(VarToStr(v));
        return;
    case TipoPropriedade::Nullable:
        SetNullableFromVariantEm(m, v);
        return;
    default:
        return;
    }
}

void Propriedade::SetNullableFromVariant(TzvEntidade& aInstancia, const Variant& aValor) const
{
    SetNullableFromVariantEm(Endereco(aInstancia), aValor);
}

void Propriedade::SetNullableFromVariantEm(void* m, const Variant& v) const
{
    if (!IsNullable())
        return;
    if (v.IsNullOrEmpty()) {
        LimpaNullableDoTipo(FTipoNullable, m);
        return;
    }
    switch (FTipoNullable) {
    case TipoPropriedade::Integer: GravaNullable<int32_t>(m, v.ToInt()); return;
    case TipoPropriedade::Int64: GravaNullable<int64_t>(m, v.ToInt64()); return;
    case TipoPropriedade::Double: GravaNullable<double>(m, v.ToDouble()); return;
    case TipoPropriedade::Currency: GravaNullable<::Currency>(m, v.ToCurrency()); return;
    case TipoPropriedade::String: GravaNullable<QString>(m, v.ToString()); return;
    case TipoPropriedade::Boolean: GravaNullable<bool>(m, v.ToBool()); return;
    case TipoPropriedade::DateTime: GravaNullable<TDateTime>(m, DataDoVariant(v)); return;
    case TipoPropriedade::Date: GravaNullable<TDate>(m, TDate(DataDoVariant(v))); return;
    case TipoPropriedade::Time: GravaNullable<TTime>(m, TTime(DataDoVariant(v))); return;
    default: return;
    }
}

// ---- Metadados ----

Metadados::Metadados(QString aNomeClasse, QString aNomeQualificado, AtributosClasse aAtributos,
                     std::vector<Propriedade> aProprias, const Metadados* aPai,
                     std::unique_ptr<TzvEntidade> (*aCria)())
    : FNomeClasse(std::move(aNomeClasse)), FNomeQualificado(std::move(aNomeQualificado)),
      FAtributos(std::move(aAtributos)), FPai(aPai), FCria(aCria), FPropriedades(std::move(aProprias))
{
    if (FPai)
        FPropriedades.insert(FPropriedades.end(), FPai->Propriedades().begin(), FPai->Propriedades().end());
    for (int i = 0; i < static_cast<int>(FPropriedades.size()); ++i) {
        const Propriedade& p = FPropriedades[static_cast<std::size_t>(i)];
        const QString chave = (p.GetAliasCampo().isEmpty() ? p.GetNomePg() : p.GetAliasCampo()).toLower();
        if (!FPorCampo.contains(chave))
            FPorCampo.insert(chave, i);
    }
}

const Propriedade* Metadados::FindPropertyByCampo(const QString& aNome) const
{
    const auto it = FPorCampo.constFind(aNome.toLower());
    return it == FPorCampo.cend() ? nullptr : &FPropriedades[static_cast<std::size_t>(*it)];
}

const Propriedade* Metadados::FindPropertyByName(const QString& aNome) const
{
    for (const Propriedade& p : FPropriedades)
        if (p.Nome() == aNome)
            return &p;
    return nullptr;
}

namespace detalhe {
QString NomeQualificado(const std::type_info& aTipo)
{
    int status = 0;
    char* nome = abi::__cxa_demangle(aTipo.name(), nullptr, nullptr, &status);
    const QString r = (status == 0 && nome) ? QString::fromLatin1(nome) : QString::fromLatin1(aTipo.name());
    std::free(nome);
    return r;
}
} // namespace detalhe

template <> const Metadados& MetadadosDe<TzvEntidade>()
{
    static const Metadados m(QStringLiteral("TzvEntidade"), QStringLiteral("TzvEntidade"), AtributosClasse(),
                             std::vector<Propriedade>(), nullptr,
                             []() -> std::unique_ptr<TzvEntidade> { return std::make_unique<TzvEntidade>(); });
    return m;
}

} // namespace zv
