// The migrated company database holds every PostgreSQL column the staff, cash-register, cash-session and
// consumer-invoice records map, joined tables included.
#include "db/ConformidadeBanco.h"
#include "registers/DTOCaixa.h"
#include "registers/DTOFuncionario.h"
#include "registers/DTOMovimentoAcumulado.h"
#include "registers/DTONFce.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;

TEST_F(BancoTeste, ColunasDosRegistrosDePessoalCaixaENFceExistemNoBancoMigrado)
{
    if (!BancoTemporario::TemplateExiste())
        GTEST_SKIP() << "no migrated template database (the test command makes one)";
    std::vector<TColunaEsperada> e;
    for (auto&& classe : {ColunasDe<TFuncionario>(), ColunasDe<TCaixa>(), ColunasDe<TMovimentoAcumulado>(), ColunasDe<TNFce>()})
        e.insert(e.end(), classe.begin(), classe.end());
    // Staff: 63 PostgreSQL columns, 4 of them from vendedor and Inativo in both tables; sessions: 8 and
    // the operator's name from funcionario.
    EXPECT_EQ(e.size(), 64u + 22u + 9u + 21u);
    EXPECT_EQ(ColunasAusentes(Banco().ConnInfo(), e), std::vector<std::string>{});
}
