// The migrated company database holds every PostgreSQL column the staff, cash-register, cash-session and
// consumer-invoice records map, joined tables included; on the MySQL side, which has no database here,
// the selects name the cloud tables' columns under the right table aliases.
#include "db/ConformidadeBanco.h"
#include "persistence/sql/zvSQL.h"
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

namespace {
template <class T> QString SelectMy()
{
    zv::GeradorSQL g(zv::MetadadosDe<T>(), false);
    QString s;
    g.Select(s);
    return s.simplified();
}
} // namespace

TEST(PessoalCaixaMySql, ColunasEAliasesDoLadoMySql)
{
    // Staff: funcionario_apps alone, the seller values as its own columns, the PostgreSQL-only ones left out.
    const QString f = SelectMy<TFuncionario>();
    EXPECT_TRUE(f.startsWith(QStringLiteral("SELECT f.codfuncionario, f.codvendedor, f.usuario_id, f.nome,"))) << f.toStdString();
    EXPECT_TRUE(f.endsWith(QStringLiteral("f.saldo_dc FROM funcionario_apps f"))) << f.toStdString();
    for (const char* fora : {"join", "v.", "codcidade", "inativo", "rest_", "respvisor"})
        EXPECT_FALSE(f.contains(QLatin1String(fora))) << fora;
    EXPECT_EQ(f.count(u','), 32);

    // Sessions: abertura_caixas with the user's name; the key is id, the operator usuario_id.
    EXPECT_EQ(SelectMy<TMovimentoAcumulado>(),
              QStringLiteral("SELECT m.empresa_id, m.id, m.usuario_id, m.data_registro, m.datafinal, m.imei, m.codapp, m.uuid, "
                             "m.created_at, m.updated_at, m.status, f.nome FROM abertura_caixas m inner join usuarios f on f.id = m.usuario_id"));
}
