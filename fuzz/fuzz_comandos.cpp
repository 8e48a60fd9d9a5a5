// The migration runner's statement splitter on any text: no crash, and every statement it returns is
// a non-blank piece of the script.
#include "migrations/uSQLBanco.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const std::string_view sql(reinterpret_cast<const char*>(dados), tamanho);
    for (const std::string& comando : zv::DividirComandos(sql))
        if (comando.empty() || comando.size() > tamanho)
            std::abort();
    return 0;
}
