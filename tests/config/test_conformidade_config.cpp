// The migrated company database holds every PostgreSQL column the configuration, settings, issuer and
// device records map.
#include "config/DTOConfig.h"
#include "config/DTOConfiguracao.h"
#include "config/DTOConfiguracao2.h"
#include "config/DTODispositivos.h"
#include "config/DTOEmitente.h"
#include "db/ConformidadeBanco.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;

TEST_F(BancoTeste, ColunasDosRegistrosDeConfiguracaoExistemNoBancoMigrado)
{
    QUORVANE_EXIGE_TEMPLATE();
    std::vector<TColunaEsperada> e;
    for (auto&& classe : {ColunasDe<TConfiguracao2>(), ColunasDe<TConfiguracao>(), ColunasDe<TConfig>(), ColunasDe<TEmitente>(),
                          ColunasDe<TDispositivos>()})
        e.insert(e.end(), classe.begin(), classe.end());
    EXPECT_EQ(e.size(), 160u + 70u + 7u + 25u + 20u);
    EXPECT_EQ(ColunasAusentes(Banco().ConnInfo(), e), std::vector<std::string>{});
}
