#include "dashboard/DTODashboardMovimento.h"

#include "persistence/json/zvJsonExterno.h"
#include "persistence/values/zvExcecao.h"

#include <array>

using nlohmann::ordered_json;

void TDashboardMovimentoPayload::CriarObjetos()
{
    Movimento = std::make_unique<TDashboardMovimento>();
    Itens = TObjectList<TDashboardMovimentoItem>();
    Pagamentos = TObjectList<TDashboardMovimentoPgto>();
}

namespace {

// A document nested deeper than the program reads is refused like text that is not JSON: the writer
// and the copies below recurse once per level.
ordered_json LeJson(const QString& aTexto, const QString& aMensagemInvalido)
{
    ordered_json r = zv::json::LeJsonExterno(aTexto);
    if (r.is_discarded())
        throw Exception(aMensagemInvalido);
    return r;
}

void EscreveTexto(QString& aSaida, const std::string& aUtf8)
{
    static const char* const hex = "0123456789ABCDEF";
    const QString texto = QString::fromStdString(aUtf8);
    aSaida += QLatin1Char('"');
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"': aSaida += QLatin1String("\\\""); continue;
        case u'\\': aSaida += QLatin1String("\\\\"); continue;
        case u'/': aSaida += QLatin1String("\\/"); continue;
        case u'\b': aSaida += QLatin1String("\\b"); continue;
        case u'\t': aSaida += QLatin1String("\\t"); continue;
        case u'\n': aSaida += QLatin1String("\\n"); continue;
        case u'\f': aSaida += QLatin1String("\\f"); continue;
        case u'\r': aSaida += QLatin1String("\\r"); continue;
        default: break;
        }
        if (u < 32 || u >= 128) {
            const std::array<char, 6> esc{'\\', 'u', hex[(u >> 12) & 0xF], hex[(u >> 8) & 0xF], hex[(u >> 4) & 0xF], hex[u & 0xF]};
            aSaida += QLatin1String(esc.data(), 6);
        } else {
            aSaida += c;
        }
    }
    aSaida += QLatin1Char('"');
}

void EscreveValor(QString& aSaida, const ordered_json& v)
{
    switch (v.type()) {
    case ordered_json::value_t::object: {
        aSaida += QLatin1Char('{');
        bool primeiro = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!primeiro)
                aSaida += QLatin1Char(',');
            primeiro = false;
            EscreveTexto(aSaida, it.key());
            aSaida += QLatin1Char(':');
            EscreveValor(aSaida, it.value());
        }
        aSaida += QLatin1Char('}');
        return;
    }
    case ordered_json::value_t::array: {
        aSaida += QLatin1Char('[');
        bool primeiro = true;
        for (const auto& e : v) {
            if (!primeiro)
                aSaida += QLatin1Char(',');
            primeiro = false;
            EscreveValor(aSaida, e);
        }
        aSaida += QLatin1Char(']');
        return;
    }
    case ordered_json::value_t::string:
        EscreveTexto(aSaida, v.get_ref<const std::string&>());
        return;
    default:
        // Numbers, Booleans and null have no characters to escape.
        aSaida += QString::fromStdString(v.dump());
        return;
    }
}

} // namespace

void TDashboardMovimentoPayload::Parse(const QString& psJSON)
{
    const ordered_json valor = LeJson(psJSON, QStringLiteral("JSON do dashboard invalido"));
    if (!valor.is_object())
        throw Exception(QStringLiteral("Payload do dashboard deve ser um objeto JSON"));
    if (valor.contains("movimento")) {
        TzvEntidade::Parse(psJSON);
        return;
    }
    // A flat header: its columns become the header, its "itens" and "pagamentos" the lines.
    ordered_json movimento = valor;
    dashboard::RemoverPar(&movimento, "itens");
    dashboard::RemoverPar(&movimento, "pagamentos");
    ordered_json envelope = ordered_json::object();
    envelope["movimento"] = std::move(movimento);
    envelope["itens"] = valor.contains("itens") ? valor["itens"] : ordered_json::array();
    envelope["pagamentos"] = valor.contains("pagamentos") ? valor["pagamentos"] : ordered_json::array();
    TzvEntidade::Parse(dashboard::JsonAscii(envelope));
}

QString TDashboardMovimentoPayload::ToEnvioJSON() const
{
    ordered_json valor = LeJson(ToJSON(), QStringLiteral("Falha ao serializar payload do dashboard"));
    if (!valor.is_object())
        throw Exception(QStringLiteral("Payload do dashboard deve ser um objeto JSON"));
    if (auto it = valor.find("movimento"); it != valor.end() && it->is_object())
        dashboard::RemoverCamposFilaMovimento(&*it);
    for (const char* lista : {"itens", "pagamentos"}) {
        auto it = valor.find(lista);
        if (it == valor.end() || !it->is_array())
            continue;
        for (auto& linha : *it)
            if (linha.is_object())
                dashboard::RemoverCamposFilaFilho(&linha);
    }
    return dashboard::JsonAscii(valor);
}

namespace dashboard {

void RemoverPar(ordered_json* aObjeto, const std::string& Nome)
{
    if (aObjeto && aObjeto->is_object())
        aObjeto->erase(Nome);
}

void RemoverCamposFilaMovimento(ordered_json* aObjeto)
{
    for (const char* nome : {"id", "empresa_id", "status_fila", "tentativas", "ultima_tentativa_em", "proxima_tentativa_em",
                             "enviado_em", "ultimo_erro", "payload_json", "created_at", "updated_at"})
        RemoverPar(aObjeto, nome);
}

void RemoverCamposFilaFilho(ordered_json* aObjeto)
{
    for (const char* nome : {"id", "empresa_id", "dashboard_movimento_id", "created_at", "updated_at"})
        RemoverPar(aObjeto, nome);
}

QString JsonAscii(const ordered_json& aValor)
{
    QString r;
    EscreveValor(r, aValor);
    return r;
}

QString CortaCaracteres(const QString& aTexto, int aQuantidade)
{
    if (aQuantidade <= 0)
        return QString();
    qsizetype i = 0;
    int contados = 0;
    while (i < aTexto.size() && contados < aQuantidade) {
        if (aTexto.at(i).isHighSurrogate() && i + 1 < aTexto.size() && aTexto.at(i + 1).isLowSurrogate())
            i += 2;
        else
            ++i;
        ++contados;
    }
    return aTexto.left(i);
}

} // namespace dashboard
