#include "persistence/json/zvJsonExterno.h"

#include <cmath>
#include <limits>

namespace zv::json {

bool AninhamentoExcede(std::string_view utf8, int limite)
{
    int profundidade = 0;
    bool emTexto = false;
    bool escape = false;
    for (const char c : utf8) {
        if (emTexto) {
            if (escape)
                escape = false;
            else if (c == '\\')
                escape = true;
            else if (c == '"')
                emTexto = false;
            continue;
        }
        switch (c) {
        case '"':
            emTexto = true;
            break;
        case '[':
        case '{':
            if (++profundidade > limite)
                return true;
            break;
        case ']':
        case '}':
            // Unbalanced closers are the parser's to refuse; they never make room for deeper levels.
            if (profundidade > 0)
                --profundidade;
            break;
        default:
            break;
        }
    }
    return false;
}

nlohmann::ordered_json LeJsonExterno(std::string_view utf8, QString* aErro)
{
    if (aErro)
        aErro->clear();
    if (AninhamentoExcede(utf8)) {
        if (aErro)
            *aErro = QStringLiteral("JSON com mais de %1 níveis de aninhamento recusado").arg(ProfundidadeMaximaExterna);
        return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    }
    nlohmann::ordered_json r = nlohmann::ordered_json::parse(utf8.begin(), utf8.end(), nullptr, false);
    if (r.is_discarded() && aErro)
        *aErro = QStringLiteral("o texto não é JSON");
    return r;
}

nlohmann::ordered_json LeJsonExterno(const QString& aTexto, QString* aErro)
{
    const QByteArray utf8 = aTexto.toUtf8();
    return LeJsonExterno(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), aErro);
}

int InteiroSaturado(double aValor)
{
    if (std::isnan(aValor))
        return 0;
    if (aValor >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (aValor <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(aValor);
}

} // namespace zv::json
