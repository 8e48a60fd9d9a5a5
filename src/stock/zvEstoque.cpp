#include "stock/zvEstoque.h"

#include "stock/zvEstoqueEntrada.h"
#include "stock/zvEstoqueOrdemProducao.h"
#include "stock/zvEstoqueProducao.h"
#include "stock/zvEstoqueSaida.h"

namespace {

// The facade: its four parts, the production part shared by the other three. No part refers back to
// the facade, so dropping the engine releases them all once no caller holds a part.
class TzvEstoque final : public izvEstoque {
public:
    TzvEstoque()
        : FProducao(std::make_shared<TzvEstoqueProducao>()),
          FEntrada(std::make_shared<TzvEstoqueEntrada>(FProducao)),
          FSaida(std::make_shared<TzvEstoqueSaida>(FProducao)),
          FOrdemProducao(std::make_shared<TzvEstoqueOrdemProducao>(FProducao))
    {
    }
    std::shared_ptr<izvEstoqueEntrada> Entrada() override { return FEntrada; }
    std::shared_ptr<izvEstoqueSaida> Saida() override { return FSaida; }
    std::shared_ptr<izvEstoqueOrdemProducao> OrdemProducao() override { return FOrdemProducao; }
    std::shared_ptr<izvEstoqueProducao> Producao() override { return FProducao; }

private:
    std::shared_ptr<izvEstoqueProducao> FProducao;
    std::shared_ptr<izvEstoqueEntrada> FEntrada;
    std::shared_ptr<izvEstoqueSaida> FSaida;
    std::shared_ptr<izvEstoqueOrdemProducao> FOrdemProducao;
};

} // namespace

std::shared_ptr<izvEstoque> NovoEstoque() { return std::make_shared<TzvEstoque>(); }
