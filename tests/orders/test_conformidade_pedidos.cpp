// The migrated company database holds every PostgreSQL column the delivery, item, add-on, option and
// partial-payment records map, in their own tables and in the tables and views their joins name.
#include "db/ConformidadeBanco.h"
#include "orders/DTOAcrescimo.h"
#include "orders/DTOEntrega.h"
#include "orders/DTOOpcoesItens.h"
#include "orders/DTOPagamentoParcial.h"
#include "orders/DTOProdutoEntrega.h"
#include "orders/DTOProdutoPedido.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;

TEST_F(BancoTeste, ColunasDosRegistrosDePedidosExistemNoBancoMigrado)
{
    if (!BancoTemporario::TemplateExiste())
        GTEST_SKIP() << "no migrated template database (the test command makes one)";
    std::vector<TColunaEsperada> e;
    for (auto&& classe : {ColunasDe<TEntrega>(), ColunasDe<TProdutoEntrega>(), ColunasDe<TProdutoPedido>(),
                          ColunasDe<TAcrescimo>(), ColunasDe<TOpcoesItens>(), ColunasDe<TPagamentoParcial>()})
        e.insert(e.end(), classe.begin(), classe.end());
    EXPECT_EQ(ColunasAusentes(Banco().ConnInfo(), e), std::vector<std::string>{});
}
