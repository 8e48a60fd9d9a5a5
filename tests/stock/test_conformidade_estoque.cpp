// The migrated company database holds every PostgreSQL column (own table, joined tables and views) the
// product, origin-line, production, stock-balance, fiscal-code, purchase-item and production-order-item
// records map.
#include "db/ConformidadeBanco.h"
#include "stock/DTOCfop.h"
#include "stock/DTOOrdemProducaoProduto.h"
#include "stock/DTOProducao.h"
#include "stock/DTOProducaoProduto.h"
#include "stock/DTOProduto.h"
#include "stock/DTOProdutoCompra.h"
#include "stock/DTOProdutoOrigemFinal.h"
#include "stock/DTOSaldoProduto.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;

TEST_F(BancoTeste, ColunasDosRegistrosDeEstoqueExistemNoBancoMigrado)
{
    if (!BancoTemporario::TemplateExiste())
        GTEST_SKIP() << "no migrated template database (the test command makes one)";
    std::vector<TColunaEsperada> e;
    for (auto&& classe : {ColunasDe<TProduto>(), ColunasDe<TProdutoOrigemFinal>(), ColunasDe<TProducao>(),
                          ColunasDe<TProducaoProduto>(), ColunasDe<TSaldoProduto>(), ColunasDe<TCfop>(),
                          ColunasDe<TProdutoCompra>(), ColunasDe<TOrdemProducaoProduto>()})
        e.insert(e.end(), classe.begin(), classe.end());
    EXPECT_EQ(ColunasAusentes(Banco().ConnInfo(), e), std::vector<std::string>{});
}
