#include "integrations/anotaai/uJsonAnotaAI.h"

#include "persistence/json/zvJsonExterno.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QDateTime>

#include <cmath>
#include <limits>
#include <string>

namespace zv::anotaai {

namespace {

QString DeUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

double RealDoValor(const Json& v)
{
    switch (v.type()) {
    case Json::value_t::number_integer: return static_cast<double>(v.get<int64_t>());
    case Json::value_t::number_unsigned: return static_cast<double>(v.get<uint64_t>());
    case Json::value_t::number_float: {
        const double d = v.get<double>();
        return std::isfinite(d) ? d : 0.0;
    }
    case Json::value_t::boolean: return v.get<bool>() ? 1.0 : 0.0;
    case Json::value_t::string: {
        bool ok = false;
        const double d = DeUtf8(v.get_ref<const std::string&>()).trimmed().toDouble(&ok);
        return ok && std::isfinite(d) ? d : 0.0;
    }
    default: return 0.0;
    }
}

int InteiroDoValor(const Json& v)
{
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        const int64_t n = v.get<int64_t>();
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max() ? static_cast<int>(n) : 0;
    }
    if (v.is_string()) {
        bool ok = false;
        const QString t = DeUtf8(v.get_ref<const std::string&>()).trimmed();
        const int n = t.toInt(&ok);
        if (ok)
            return n;
    }
    const double d = std::trunc(RealDoValor(v));
    return d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max() ? static_cast<int>(d) : 0;
}

bool BooleanoDoValor(const Json& v)
{
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number())
        return RealDoValor(v) != 0.0;
    if (v.is_string()) {
        const QString t = DeUtf8(v.get_ref<const std::string&>()).trimmed();
        return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1");
    }
    return false;
}

void Define(const Propriedade& p, TzvEntidade& r, const Json& v)
{
    void* m = p.Endereco(r);
    switch (p.Tipo()) {
    case TipoPropriedade::String: *static_cast<QString*>(m) = TextoDoValor(v); return;
    case TipoPropriedade::Integer: *static_cast<int*>(m) = InteiroDoValor(v); return;
    case TipoPropriedade::Double: *static_cast<double*>(m) = RealDoValor(v); return;
    case TipoPropriedade::Boolean: *static_cast<bool*>(m) = BooleanoDoValor(v); return;
    case TipoPropriedade::Objeto:
        if (v.is_object()) {
            TzvEntidade* filho = p.Operacoes()->Obtem(m);
            if (!filho && p.Operacoes()->Cria)
                filho = p.Operacoes()->Cria(m);
            if (filho)
                PreencheDeObjeto(*filho, v);
        }
        return;
    case TipoPropriedade::ListaObjetos:
        if (v.is_array())
            for (const Json& e : v)
                if (e.is_object())
                    PreencheDeObjeto(*p.Operacoes()->Adiciona(m), e);
        return;
    default:
        // The integration's records hold no other kind.
        return;
    }
}

} // namespace

QString TextoJson(const Json& aValor) { return DeUtf8(aValor.dump(-1, ' ', false, Json::error_handler_t::replace)); }

QString TextoDoValor(const Json& v)
{
    switch (v.type()) {
    case Json::value_t::string: return DeUtf8(v.get_ref<const std::string&>());
    case Json::value_t::null:
    case Json::value_t::discarded: return QString();
    default:
        // Numbers keep the JSON form: the serializer writes "." whatever the locale.
        return TextoJson(v);
    }
}

void PreencheDeObjeto(TzvEntidade& aRegistro, const Json& aObjeto)
{
    if (!aObjeto.is_object())
        return;
    const Metadados& md = aRegistro.GetMetadados();
    for (auto it = aObjeto.begin(); it != aObjeto.end(); ++it) {
        const Propriedade* p = md.FindPropertyByCampo(DeUtf8(it.key()));
        if (p)
            Define(*p, aRegistro, it.value());
    }
}

bool PreencheDeJson(TzvEntidade& aRegistro, const QString& aJson, bool* aEhJson)
{
    const Json j = zv::json::LeJsonExterno(aJson);
    if (aEhJson)
        *aEhJson = !j.is_discarded();
    if (j.is_discarded() || !j.is_object())
        return false;
    PreencheDeObjeto(aRegistro, j);
    return true;
}

TDateTime DataHoraLocal(const QString& aTexto, bool* ok)
{
    const QString t = aTexto.trimmed();
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(t, Qt::ISODate);
    if (ok)
        *ok = dt.isValid();
    if (!dt.isValid())
        return TDateTime();
    return TDateTime::FromQDateTime(dt.toLocalTime());
}

} // namespace zv::anotaai
