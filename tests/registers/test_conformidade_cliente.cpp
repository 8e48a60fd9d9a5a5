// The migrated company database holds every PostgreSQL column the customer and city records map, the
// joined city and route columns included.
#include "db/ConformidadeBanco.h"
#include "registers/DTOCidade.h"
#include "registers/DTOCliente.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;

TEST_F(BancoTeste, ColunasDosRegistrosDeClienteECidadeExistemNoBancoMigrado)
{
    if (!BancoTemporario::TemplateExiste())
        GTEST_SKIP() << "no migrated template database (the test command makes one)";
    std::vector<TColunaEsperada> e;
    for (auto&& classe : {ColunasDe<TCliente>(), ColunasDe<TCidade>(), ColunasDe<TClienteLocalizacao>()})
        e.insert(e.end(), classe.begin(), classe.end());
    // Customer: 52 PostgreSQL properties, 5 of them read from cidade and rota; city 6; look-up 6.
    EXPECT_EQ(e.size(), 52u + 6u + 6u);
    EXPECT_EQ(ColunasAusentes(Banco().ConnInfo(), e), std::vector<std::string>{});
}
