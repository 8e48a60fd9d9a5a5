// The migrated company database holds every PostgreSQL column the payment-method record maps.
#include "db/ConformidadeBanco.h"
#include "sales/DTOFormaPagamento.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;

TEST_F(BancoTeste, ColunasDosRegistrosDeVendasExistemNoBancoMigrado)
{
    if (!BancoTemporario::TemplateExiste())
        GTEST_SKIP() << "no migrated template database (the test command makes one)";
    EXPECT_EQ(ColunasAusentes(Banco().ConnInfo(), ColunasDe<TFormaPagamento>()), std::vector<std::string>{});
}
