#include "integrations/ifood/uJsonIfood.h"

namespace zv::ifood {

const json* Membro(const json* no, const char* chave)
{
    if (!no || !no->is_object())
        return nullptr;
    const auto it = no->find(chave);
    if (it == no->end() || it->is_null())
        return nullptr;
    return &*it;
}

QString Texto(const json* no, const char* chave)
{
    const json* v = Membro(no, chave);
    if (!v)
        return QString();
    if (v->is_string())
        return QString::fromStdString(v->get_ref<const std::string&>());
    if (v->is_structured())
        throw EInvalidCast();
    return QString::fromStdString(v->dump());
}

namespace {

double NumeroDe(const json& v)
{
    if (v.is_number())
        return v.get<double>();
    if (v.is_boolean())
        return v.get<bool>() ? 1 : 0;
    if (v.is_string()) {
        // Some answers write amounts as text ("10.00"); an empty or unreadable text counts as 0.
        bool ok = false;
        const double d = QString::fromStdString(v.get_ref<const std::string&>()).trimmed().toDouble(&ok);
        return ok ? d : 0;
    }
    throw EInvalidCast();
}

} // namespace

double Numero(const json* no, const char* chave)
{
    const json* v = Membro(no, chave);
    return v ? NumeroDe(*v) : 0;
}

bool Booleano(const json* no, const char* chave)
{
    const json* v = Membro(no, chave);
    if (!v)
        return false;
    if (v->is_boolean())
        return v->get<bool>();
    if (v->is_string())
        return QString::fromStdString(v->get_ref<const std::string&>()).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return false;
}

const json* Objeto(const json* no, const char* chave)
{
    const json* v = Membro(no, chave);
    return v && v->is_object() ? v : nullptr;
}

const json* Lista(const json* no, const char* chave)
{
    const json* v = Membro(no, chave);
    return v && v->is_array() ? v : nullptr;
}

const json& ComoObjeto(const json& v)
{
    if (!v.is_object())
        throw EInvalidCast();
    return v;
}

} // namespace zv::ifood
