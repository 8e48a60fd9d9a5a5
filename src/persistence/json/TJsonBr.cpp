#include "persistence/json/TJsonBr.h"

#include "persistence/mapping/zvBlob.h"
#include "persistence/values/zvJsonNumero.h"
#include "persistence/values/zvNullable.h"
#include "persistence/values/zvTipos.h"
#include "platform/Regional.h"

#include <charconv>
#include <mutex>
#include <unordered_map>

using zv::Metadados;
using zv::Propriedade;
using zv::TipoPropriedade;

namespace {

// ---------------------------------------------------------------------------------------------------
// The per-class cache

std::mutex& MonitorCache()
{
    static std::mutex m;
    return m;
}

std::unordered_map<const Metadados*, std::shared_ptr<const TJsonBrObject::TListaMeta>>& Cache()
{
    static std::unordered_map<const Metadados*, std::shared_ptr<const TJsonBrObject::TListaMeta>> c;
    return c;
}

std::shared_ptr<const TJsonBrObject::TListaMeta> ConstroiMeta(const Metadados& aClasse)
{
    auto lista = std::make_shared<TJsonBrObject::TListaMeta>();
    const auto& props = aClasse.Propriedades();
    lista->reserve(props.size());
    for (const Propriedade& p : props) {
        TJsonBrObject::TPropMeta m;
        m.Prop = &p;
        zv::json::EscreveTexto(m.NomeJson, p.GetJsonName());
        m.NomeJson += ':';
        m.Kind = p.Tipo();
        m.ChaveLeitura = (p.GetAliasCampo().isEmpty() ? p.GetNomePg() : p.GetAliasCampo()).toLower();
        m.PrimeiraChave = aClasse.FindPropertyByCampo(m.ChaveLeitura) == &p;
        lista->push_back(std::move(m));
    }
    return lista;
}

// Exceeding the nesting cap is reported once, not wrapped at every level on the way out.
class EJsonBrAninhamento : public EJsonBrException {
public:
    using EJsonBrException::EJsonBrException;
};

[[noreturn]] void FalhaGet(const Propriedade& p, const QString& causa)
{
    throw Exception(QStringLiteral("Erro no GetValue() da propriedade [") + p.Nome() + QStringLiteral("]\r\n") + causa);
}

[[noreturn]] void FalhaSet(const Propriedade& p, const QString& causa)
{
    throw Exception(QStringLiteral("Erro no SetValue() da propriedade [") + p.Nome() + QStringLiteral("]\r\n") + causa);
}

template <class V> const V& Le(const void* m) { return *static_cast<const V*>(m); }
template <class V> V& Grava(void* m) { return *static_cast<V*>(m); }

void EscreveInteiro(std::string& s, std::int64_t v)
{
    char b[24];
    const auto r = std::to_chars(b, b + sizeof b, v);
    s.append(b, r.ptr);
}

// 8-bit text (the desktop's AnsiString) as JSON: its characters read in the shop's code page.
void EscreveBytes(std::string& s, const QByteArray& b)
{
    bool ascii = true;
    for (const char c : b)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    zv::json::EscreveTexto(s, ascii ? QString::fromLatin1(b) : zv::Regional::DeWindows1252(b));
}

// ---------------------------------------------------------------------------------------------------
// Writing

void EscreveObjeto(std::string& s, const TzvEntidade* obj, bool store, int nivel);

void EscreveListaItens(std::string& s, const TzvEntidade* const* itens, std::size_t n, bool store, int nivel)
{
    s += '[';
    for (std::size_t i = 0; i < n; ++i) {
        if (i)
            s += ", ";
        EscreveObjeto(s, itens[i], store, nivel);
    }
    s += ']';
}

// A held zero date is the empty text, not null.
template <class D> void EscreveNullableData(std::string& s, const Nullable<D>& n)
{
    if (!n.FHasValue)
        s += "null";
    else if (n.FValue.IsZero())
        s += "\"\"";
    else
        zv::json::EscreveDataHora(s, n.FValue.Valor);
}

void EscreveNullable(std::string& s, TipoPropriedade interno, const void* m)
{
    switch (interno) {
    case TipoPropriedade::Integer: {
        const auto& n = Le<Nullable<int32_t>>(m);
        n.FHasValue ? EscreveInteiro(s, n.FValue) : void(s += "null");
        return;
    }
    case TipoPropriedade::Int64: {
        const auto& n = Le<Nullable<int64_t>>(m);
        n.FHasValue ? EscreveInteiro(s, n.FValue) : void(s += "null");
        return;
    }
    case TipoPropriedade::Double: {
        const auto& n = Le<Nullable<double>>(m);
        n.FHasValue ? zv::json::EscreveReal(s, n.FValue) : void(s += "null");
        return;
    }
    case TipoPropriedade::Currency: {
        const auto& n = Le<Nullable<::Currency>>(m);
        n.FHasValue ? zv::json::EscreveMoedaEscalada(s, n.FValue.Escalado) : void(s += "null");
        return;
    }
    case TipoPropriedade::String: {
        const auto& n = Le<Nullable<QString>>(m);
        n.FHasValue ? zv::json::EscreveTexto(s, n.FValue) : void(s += "null");
        return;
    }
    case TipoPropriedade::Boolean: {
        const auto& n = Le<Nullable<bool>>(m);
        s += !n.FHasValue ? "null" : n.FValue ? "true" : "false";
        return;
    }
    case TipoPropriedade::DateTime: EscreveNullableData(s, Le<Nullable<TDateTime>>(m)); return;
    case TipoPropriedade::Date: EscreveNullableData(s, Le<Nullable<TDate>>(m)); return;
    case TipoPropriedade::Time: EscreveNullableData(s, Le<Nullable<TTime>>(m)); return;
    default: s += "null"; return;
    }
}

// A float array as the desktop wrote it: elements in the general float form.
template <class V, class F> void EscreveArray(std::string& s, const std::vector<V>& a, F escreve)
{
    s += '[';
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i)
            s += ", ";
        escreve(a[i]);
    }
    s += ']';
}

void EscreveValor(std::string& s, const TJsonBrObject::TPropMeta& meta, const TzvEntidade& obj, bool store, int nivel)
{
    const Propriedade& p = *meta.Prop;
    const void* m = p.Endereco(obj);
    switch (meta.Kind) {
    case TipoPropriedade::Integer: EscreveInteiro(s, Le<int>(m)); return;
    case TipoPropriedade::Int64: EscreveInteiro(s, Le<int64_t>(m)); return;
    case TipoPropriedade::Boolean: s += Le<bool>(m) ? "true" : "false"; return;
    case TipoPropriedade::Enumeracao: EscreveInteiro(s, p.Operacoes()->LeOrdinal(m)); return;
    case TipoPropriedade::Double: zv::json::EscreveReal(s, Le<double>(m)); return;
    case TipoPropriedade::Currency: zv::json::EscreveMoedaEscalada(s, Le<::Currency>(m).Escalado); return;
    case TipoPropriedade::DateTime: zv::json::EscreveDataHora(s, Le<TDateTime>(m).Valor); return;
    case TipoPropriedade::Date: zv::json::EscreveDataHora(s, Le<TDate>(m).Valor); return;
    case TipoPropriedade::Time: zv::json::EscreveDataHora(s, Le<TTime>(m).Valor); return;
    case TipoPropriedade::String: zv::json::EscreveTexto(s, Le<QString>(m)); return;
    case TipoPropriedade::Bytes: EscreveBytes(s, Le<QByteArray>(m)); return;
    case TipoPropriedade::Variante: TJsonBrObject::EscreveVariant(s, Le<Variant>(m)); return;
    case TipoPropriedade::Blob: zv::json::EscreveTexto(s, Le<TBlob>(m).ToBytesString()); return;
    case TipoPropriedade::Nullable: EscreveNullable(s, p.TipoNullable(), m); return;
    case TipoPropriedade::ArrayString:
        EscreveArray(s, Le<std::vector<QString>>(m), [&](const QString& v) { zv::json::EscreveTexto(s, v); });
        return;
    case TipoPropriedade::ArrayInteger:
        EscreveArray(s, Le<std::vector<int>>(m), [&](int v) { EscreveInteiro(s, v); });
        return;
    case TipoPropriedade::ArrayInt64:
        // Decimal digits: the float form would round integers beyond 15 digits.
        EscreveArray(s, Le<std::vector<int64_t>>(m), [&](int64_t v) { EscreveInteiro(s, v); });
        return;
    case TipoPropriedade::ArrayDouble:
        EscreveArray(s, Le<std::vector<double>>(m), [&](double v) { zv::json::EscreveReal(s, v); });
        return;
    case TipoPropriedade::ArrayCurrency:
        EscreveArray(s, Le<std::vector<::Currency>>(m),
                     [&](::Currency v) { zv::json::EscreveMoedaEscalada(s, v.Escalado); });
        return;
    case TipoPropriedade::Objeto: {
        const TzvEntidade* filho = p.Operacoes()->Obtem(const_cast<void*>(m));
        EscreveObjeto(s, filho, store, nivel + 1);
        return;
    }
    case TipoPropriedade::ListaObjetos: {
        const auto* ops = p.Operacoes();
        void* lista = const_cast<void*>(m);
        const std::size_t n = ops->Tamanho(lista);
        std::vector<const TzvEntidade*> itens(n);
        for (std::size_t i = 0; i < n; ++i)
            itens[i] = ops->Item(lista, i);
        EscreveListaItens(s, itens.data(), n, store, nivel + 1);
        return;
    }
    }
    s += "null";
}

void EscreveObjeto(std::string& s, const TzvEntidade* obj, bool store, int nivel)
{
    if (!obj) {
        s += "null";
        return;
    }
    if (nivel > TJsonBrObject::ProfundidadeMaxima)
        throw EJsonBrAninhamento(QStringLiteral("Registros aninhados em mais de %1 níveis: o JSON não foi gerado")
                                     .arg(TJsonBrObject::ProfundidadeMaxima));
    const Metadados& classe = obj->GetMetadados();
    const auto meta = TJsonBrObject::GetPropsMeta(classe);
    const std::size_t inicio = s.size();
    s += '{';
    if (store) {
        s += "\"ClassName\":";
        zv::json::EscreveTexto(s, classe.NomeClasse());
        s += ',';
    }
    for (const auto& m : *meta) {
        s += m.NomeJson;
        try {
            EscreveValor(s, m, *obj, store, nivel);
        } catch (const EJsonBrAninhamento&) {
            throw;
        } catch (const Exception& e) {
            FalhaGet(*m.Prop, e.Message());
        } catch (const std::exception& e) {
            FalhaGet(*m.Prop, QString::fromUtf8(e.what()));
        }
        s += ',';
    }
    if (s.size() == inicio + 1) {
        s += '}';
        return;
    }
    if (s.back() == ',')
        s.pop_back();
    s += '}';
}

// ---------------------------------------------------------------------------------------------------
// Reading

// aChave is already in lower case; ASCII letters are compared directly, anything else through the
// same lower-casing the metadata look-up uses.
bool MesmoNome(const QString& aNome, const QString& aChave)
{
    if (aNome.size() != aChave.size())
        return false;
    const QChar* a = aNome.constData();
    const QChar* b = aChave.constData();
    for (qsizetype i = 0, n = aNome.size(); i < n; ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y)
            continue;
        if (x >= 0x80 || y >= 0x80)
            return aNome.toLower() == aChave;
        if (!(x >= u'A' && x <= u'Z' && x + 32 == y))
            return false;
    }
    return true;
}

QString TextoDoValor(const TJsonValor& v)
{
    return v.tipo() == TJsonValor::Tipo::Texto ? v.Texto() : VarToStr(TJsonBrObject::ParaVariant(v));
}

// Items of an array property read from the value's text: "[", "]" and quotes removed, split at commas,
// leading blanks of each item dropped.
QStringList ItensDoTexto(const TJsonValor& v)
{
    QString t = v.EhJson() ? v.Json()->ToJson() : TextoDoValor(v);
    t.remove(u'[').remove(u']').remove(u'"');
    if (t.isEmpty())
        return {};
    QStringList itens = t.split(u',');
    for (QString& i : itens) {
        qsizetype k = 0;
        while (k < i.size() && i.at(k).unicode() <= 32)
            ++k;
        i.remove(0, k);
    }
    return itens;
}

template <class I> I LeInteiroTexto(const QString& item)
{
    const QByteArray b = item.trimmed().toLatin1();
    I v{};
    const auto r = std::from_chars(b.constData(), b.constData() + b.size(), v);
    if (b.isEmpty() || r.ec != std::errc() || r.ptr != b.constData() + b.size())
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(item));
    return v;
}

double LeRealTexto(const QString& item)
{
    const QByteArray b = item.trimmed().toLatin1();
    double v = 0;
    const auto r = std::from_chars(b.constData(), b.constData() + b.size(), v);
    if (b.isEmpty() || r.ec != std::errc() || r.ptr != b.constData() + b.size())
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(item));
    return v;
}

template <class V, class F> void GravaItens(void* m, const QStringList& itens, F converte)
{
    std::vector<V> r;
    r.reserve(static_cast<std::size_t>(itens.size()));
    for (const QString& i : itens)
        r.push_back(converte(i));
    Grava<std::vector<V>>(m) = std::move(r);
}

void DefineArray(TipoPropriedade kind, const TJsonValor& v, void* m)
{
    if (kind == TipoPropriedade::ArrayString && v.EhArray()) {
        std::vector<QString> r;
        r.reserve(v.Json()->Values().size());
        for (const TJsonValor& e : v.Json()->Values())
            r.push_back(e.tipo() == TJsonValor::Tipo::Texto ? e.Texto() : e.ToJson());
        Grava<std::vector<QString>>(m) = std::move(r);
        return;
    }
    const QStringList itens = ItensDoTexto(v);
    switch (kind) {
    case TipoPropriedade::ArrayString: GravaItens<QString>(m, itens, [](const QString& i) { return i; }); return;
    case TipoPropriedade::ArrayInteger: GravaItens<int>(m, itens, LeInteiroTexto<int>); return;
    case TipoPropriedade::ArrayInt64: GravaItens<int64_t>(m, itens, LeInteiroTexto<int64_t>); return;
    case TipoPropriedade::ArrayDouble: GravaItens<double>(m, itens, LeRealTexto); return;
    case TipoPropriedade::ArrayCurrency:
        GravaItens<::Currency>(m, itens, [](const QString& i) { return ::Currency(LeRealTexto(i)); });
        return;
    default: return;
    }
}

[[noreturn]] void FalhaNaoArvore(const TJsonValor& v)
{
    throw EJsonBrException(QStringLiteral("JSONBrVariantData.Data(%1<>JSONVariant)").arg(v.CodigoTipoVariant()));
}

// The kinds with a direct form; false when the generic value conversion has to decide.
bool DefineDireto(const TJsonBrObject::TPropMeta& meta, const TJsonValor& v, TzvEntidade& obj)
{
    const Propriedade& p = *meta.Prop;
    void* m = p.Endereco(obj);
    using T = TJsonValor::Tipo;
    switch (meta.Kind) {
    case TipoPropriedade::Integer:
        if (v.tipo() == T::Inteiro && v.Inteiro() >= INT32_MIN && v.Inteiro() <= INT32_MAX) {
            Grava<int>(m) = static_cast<int>(v.Inteiro());
            return true;
        }
        return v.EhNulo(); // null leaves it unchanged
    case TipoPropriedade::Int64:
        if (v.tipo() == T::Inteiro) {
            Grava<int64_t>(m) = v.Inteiro();
            return true;
        }
        return v.EhNulo();
    case TipoPropriedade::String:
        if (v.tipo() == T::Texto) {
            Grava<QString>(m) = v.Texto();
            return true;
        }
        if (v.EhNulo()) {
            Grava<QString>(m).clear();
            return true;
        }
        return false;
    case TipoPropriedade::Boolean:
        if (v.tipo() == T::Booleano) {
            Grava<bool>(m) = v.Booleano();
            return true;
        }
        return false;
    case TipoPropriedade::Double:
        if (v.tipo() == T::Real || v.tipo() == T::Inteiro || v.EhNulo()) {
            Grava<double>(m) = v.EhNulo() ? 0.0 : v.Real();
            return true;
        }
        return false;
    case TipoPropriedade::DateTime:
    case TipoPropriedade::Date:
    case TipoPropriedade::Time:
        if (v.tipo() == T::Texto || v.EhNulo()) {
            const TDateTime d = v.EhNulo() ? TDateTime() : JsonTextToDateTime(v.Texto());
            if (meta.Kind == TipoPropriedade::DateTime)
                Grava<TDateTime>(m) = d;
            else if (meta.Kind == TipoPropriedade::Date)
                Grava<TDate>(m) = TDate(d);
            else
                Grava<TTime>(m) = TTime(d);
            return true;
        }
        return false;
    case TipoPropriedade::Enumeracao:
        if (v.tipo() == T::Inteiro) {
            p.Operacoes()->GravaOrdinal(m, v.Inteiro());
            return true;
        }
        return v.EhNulo();
    case TipoPropriedade::Bytes:
        Grava<QByteArray>(m) = v.EhNulo() ? QByteArray() : zv::Regional::ParaWindows1252(TextoDoValor(v));
        return true;
    case TipoPropriedade::Blob:
        if (v.EhNulo())
            (void)Variant::Null().ToString(); // raises the cast error of a null into text
        Grava<TBlob>(m).ToStringBytes(TextoDoValor(v));
        return true;
    case TipoPropriedade::Nullable:
        p.SetNullableFromVariant(obj, TJsonBrObject::ParaVariant(v));
        return true;
    case TipoPropriedade::ArrayString:
    case TipoPropriedade::ArrayInteger:
    case TipoPropriedade::ArrayInt64:
    case TipoPropriedade::ArrayDouble:
    case TipoPropriedade::ArrayCurrency:
        DefineArray(meta.Kind, v, m);
        return true;
    case TipoPropriedade::Objeto: {
        TzvEntidade* filho = p.Operacoes()->Obtem(m);
        if (!filho)
            return true; // no record to fill
        if (!v.EhJson())
            FalhaNaoArvore(v);
        TJsonBrObject::ToObject(*v.Json(), *filho);
        return true;
    }
    case TipoPropriedade::ListaObjetos: {
        if (!v.EhJson())
            FalhaNaoArvore(v);
        if (!v.EhArray())
            return true; // an object names no property of a list
        const auto* ops = p.Operacoes();
        // One new record per element, added to the list the record already holds; an element that is
        // not an object stops the loop.
        for (const TJsonValor& e : v.Json()->Values()) {
            if (!e.EhObjeto())
                break;
            TJsonBrObject::ToObject(*e.Json(), *ops->Adiciona(m));
        }
        return true;
    }
    default: return false;
    }
}

void Define(const TJsonBrObject::TPropMeta& meta, const TJsonValor& v, TzvEntidade& obj)
{
    try {
        if (DefineDireto(meta, v, obj))
            return;
    } catch (const Exception& e) {
        FalhaSet(*meta.Prop, e.Message());
    } catch (const std::exception& e) {
        FalhaSet(*meta.Prop, QString::fromUtf8(e.what()));
    }
    // Everything else by the generic value conversion (which reports its own failures the same way).
    meta.Prop->SetValueFromVariant(TJsonBrObject::ParaVariant(v), obj);
}

} // namespace

// ---------------------------------------------------------------------------------------------------

std::shared_ptr<const TJsonBrObject::TListaMeta> TJsonBrObject::GetPropsMeta(const Metadados& aClasse)
{
    // The last classes this thread used, so that writing a list does not take the lock per record. The
    // entries are shared, never changed, so a stale copy is as good as the stored one.
    thread_local std::vector<std::pair<const Metadados*, std::shared_ptr<const TListaMeta>>> recentes;
    for (const auto& r : recentes)
        if (r.first == &aClasse)
            return r.second;
    std::shared_ptr<const TListaMeta> meta;
    {
        std::lock_guard<std::mutex> trava(MonitorCache());
        const auto it = Cache().find(&aClasse);
        if (it != Cache().end())
            meta = it->second;
    }
    if (!meta) {
        // Built outside the lock: two threads may build the same entry; the later one is kept.
        meta = ConstroiMeta(aClasse);
        std::lock_guard<std::mutex> trava(MonitorCache());
        Cache()[&aClasse] = meta;
    }
    if (recentes.size() >= 16)
        recentes.erase(recentes.begin());
    recentes.emplace_back(&aClasse, meta);
    return meta;
}

void TJsonBrObject::ObjectToJson(std::string& aSaida, const TzvEntidade* aObject, bool aStoreClassName)
{
    EscreveObjeto(aSaida, aObject, aStoreClassName, 1);
}

QString TJsonBrObject::ObjectToJson(const TzvEntidade* aObject, bool aStoreClassName)
{
    std::string s;
    EscreveObjeto(s, aObject, aStoreClassName, 1);
    return zv::json::ParaQString(s);
}

void TJsonBrObject::ObjectListToJson(std::string& aSaida, const TzvEntidade* const* aItens, std::size_t aQtd,
                                     bool aStoreClassName)
{
    EscreveListaItens(aSaida, aItens, aQtd, aStoreClassName, 1);
}

void TJsonBrObject::EscreveVariant(std::string& s, const Variant& v)
{
    std::visit(
        [&s](const auto& x) {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<X, Variant::TEmpty> || std::is_same_v<X, Variant::TNull>)
                s += "null"; // an unassigned value too: an empty member would not be JSON
            else if constexpr (std::is_same_v<X, bool>)
                s += x ? "true" : "false";
            else if constexpr (std::is_same_v<X, int32_t> || std::is_same_v<X, int64_t>)
                EscreveInteiro(s, x);
            else if constexpr (std::is_same_v<X, double>)
                zv::json::EscreveReal(s, x);
            else if constexpr (std::is_same_v<X, ::Currency>)
                zv::json::EscreveMoedaEscalada(s, x.Escalado);
            else if constexpr (std::is_same_v<X, QString>)
                zv::json::EscreveTexto(s, x);
            else if constexpr (std::is_same_v<X, TDate> || std::is_same_v<X, TTime> || std::is_same_v<X, TDateTime>)
                zv::json::EscreveDataHora(s, x.Valor);
            else
                EscreveBytes(s, x);
        },
        v.Valor());
}

QString TJsonBrObject::ValueToJson(const Variant& aValue)
{
    std::string s;
    EscreveVariant(s, aValue);
    return zv::json::ParaQString(s);
}

QString TJsonBrObject::DynArrayStringToJson(const std::vector<QString>& aValue)
{
    std::string s;
    EscreveArray(s, aValue, [&](const QString& v) { zv::json::EscreveTexto(s, v); });
    return zv::json::ParaQString(s);
}

QString TJsonBrObject::DynArrayIntegerToJson(const std::vector<int>& aValue)
{
    std::string s;
    EscreveArray(s, aValue, [&](int v) { EscreveInteiro(s, v); });
    return zv::json::ParaQString(s);
}

QString TJsonBrObject::DynArrayDoubleToJson(const std::vector<double>& aValue)
{
    std::string s;
    EscreveArray(s, aValue, [&](double v) { zv::json::EscreveReal(s, v); });
    return zv::json::ParaQString(s);
}

bool TJsonBrObject::ToObject(const TJsonData& aDados, TzvEntidade& aObject)
{
    if (aDados.Kind() != jtkObject)
        return false;
    const Metadados& classe = aObject.GetMetadados();
    const auto meta = GetPropsMeta(classe);
    const auto& lista = *meta;
    const auto& nomes = aDados.Names();
    const auto& valores = aDados.Values();
    const Propriedade* primeira = classe.Propriedades().data();
    // Members usually come in declaration order: try the property after the last one matched first.
    std::size_t dica = 0;
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        const TPropMeta* m = nullptr;
        if (dica < lista.size() && lista[dica].PrimeiraChave && MesmoNome(nomes[i], lista[dica].ChaveLeitura)) {
            m = &lista[dica];
        } else if (const Propriedade* p = classe.FindPropertyByCampo(nomes[i])) {
            m = &lista[static_cast<std::size_t>(p - primeira)];
        }
        if (!m)
            continue;
        dica = static_cast<std::size_t>(m - lista.data()) + 1;
        Define(*m, valores[i], aObject);
    }
    return true;
}

bool TJsonBrObject::JsonToObject(TzvEntidade* aObject, QStringView aJson)
{
    if (!aObject)
        return false;
    TJsonData d;
    if (!d.FromJson(aJson))
        return aJson.trimmed() == u"null";
    return ToObject(d, *aObject);
}

bool TJsonBrObject::JsonToObject(TzvEntidade* aObject, const QByteArray& aJsonUtf8)
{
    return JsonToObject(aObject, QString::fromUtf8(aJsonUtf8));
}

std::unique_ptr<TObjectList<TzvEntidade>> TJsonBrObject::JsonToObjectList(QStringView aJson, const Metadados& aTipo)
{
    TJsonData d;
    if (!d.FromJson(aJson) || d.Kind() != jtkArray)
        return nullptr;
    auto lista = std::make_unique<TObjectList<TzvEntidade>>();
    lista->reserve(d.Values().size());
    for (const TJsonValor& e : d.Values()) {
        if (!e.EhObjeto())
            return nullptr;
        auto item = aTipo.Cria();
        ToObject(*e.Json(), *item);
        lista->push_back(std::move(item));
    }
    return lista;
}

TJsonData TJsonBrObject::JsonVariant(const std::vector<Variant>& aValues)
{
    std::vector<TJsonValor> v;
    v.reserve(aValues.size());
    for (const Variant& x : aValues)
        v.push_back(DeVariant(x));
    TJsonData d;
    d.InitFrom(std::move(v));
    return d;
}

Variant TJsonBrObject::ParaVariant(const TJsonValor& v)
{
    switch (v.tipo()) {
    case TJsonValor::Tipo::Nulo: return Variant::Null();
    case TJsonValor::Tipo::Booleano: return Variant(v.Booleano());
    case TJsonValor::Tipo::Inteiro: return Variant(static_cast<long long>(v.Inteiro()));
    case TJsonValor::Tipo::Real: return Variant(v.Real());
    case TJsonValor::Tipo::DataHora: return Variant(TDateTime(v.Real()));
    case TJsonValor::Tipo::Texto: return Variant(v.Texto());
    case TJsonValor::Tipo::Json: return Variant(v.Json()->ToJson()); // a tree travels as its text
    }
    return Variant::Null();
}

TJsonValor TJsonBrObject::DeVariant(const Variant& aValor)
{
    return std::visit(
        [](const auto& x) -> TJsonValor {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<X, Variant::TEmpty> || std::is_same_v<X, Variant::TNull>)
                return TJsonValor();
            else if constexpr (std::is_same_v<X, bool>)
                return TJsonValor(x);
            else if constexpr (std::is_same_v<X, int32_t> || std::is_same_v<X, int64_t>)
                return TJsonValor(static_cast<std::int64_t>(x));
            else if constexpr (std::is_same_v<X, double>)
                return TJsonValor(x);
            else if constexpr (std::is_same_v<X, ::Currency>)
                return TJsonValor(x.ToDouble());
            else if constexpr (std::is_same_v<X, QString>)
                return TJsonValor(x);
            else if constexpr (std::is_same_v<X, TDate> || std::is_same_v<X, TTime> || std::is_same_v<X, TDateTime>)
                return TJsonValor::DataHora(x.Valor);
            else
                return TJsonValor(zv::Regional::DeWindows1252(x));
        },
        aValor.Valor());
}

QByteArray TJsonBr::ObjectToJsonUtf8(const TzvEntidade* aObject, bool aStoreClassName)
{
    std::string s;
    TJsonBrObject::ObjectToJson(s, aObject, aStoreClassName);
    return zv::json::ParaQByteArray(s);
}

bool TJsonData::ToObject(TzvEntidade* aObject) const { return aObject && TJsonBrObject::ToObject(*this, *aObject); }
