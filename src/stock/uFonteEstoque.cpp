#include "stock/uFonteEstoque.h"

#include "persistence/values/zvExcecao.h"

#include <array>
#include <mutex>

namespace zv::estoque {

namespace {
constexpr int kTipos = static_cast<int>(zv::tmOrdemProducao) + 1;
std::mutex gTrava;
std::array<std::shared_ptr<izvFonteItensSaida>, kTipos> gFontes;
} // namespace

void RegistraFonteSaida(TTipoMovimentacao aTipo, std::shared_ptr<izvFonteItensSaida> aFonte)
{
    std::lock_guard<std::mutex> trava(gTrava);
    gFontes.at(static_cast<std::size_t>(aTipo)) = std::move(aFonte);
}

std::shared_ptr<izvFonteItensSaida> FonteSaida(TTipoMovimentacao aTipo)
{
    std::shared_ptr<izvFonteItensSaida> fonte;
    {
        std::lock_guard<std::mutex> trava(gTrava);
        const int i = static_cast<int>(aTipo);
        if (i >= 0 && i < kTipos)
            fonte = gFontes[static_cast<std::size_t>(i)];
    }
    if (!fonte)
        throw Exception(QStringLiteral("Operação Não Suportada"));
    return fonte;
}

} // namespace zv::estoque
