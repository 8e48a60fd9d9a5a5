// The JSON parser on any bytes: it never raises, and what it accepts it writes back as text it
// accepts again to the same text.
#include "persistence/json/zvJsonData.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const QByteArray texto(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    TJsonData::TOrcamento orcamento;
    orcamento.Valores = 100'000;
    orcamento.Bytes = std::size_t(64) << 20;
    TJsonData j;
    if (!j.FromJson(QString::fromUtf8(texto), orcamento))
        return 0;
    const QString escrito = j.ToJson();
    TJsonData de_novo;
    if (!de_novo.FromJson(escrito) || de_novo.ToJson() != escrito)
        std::abort();
    return 0;
}
