// Actions that wait for the commit of the transaction open when they were handed over: run after the
// outermost commit, dropped with the scope that rolls back, at once outside a transaction.
#include "persistence/database/BancoTransacao.h"
#include "persistence/database/zvTransacao.h"

#include <gtest/gtest.h>

#include <string>

using namespace QuorvaneTest;

using TransacaoConfirmacao = BancoTransacao;

TEST_F(TransacaoConfirmacao, AcoesSeguemOCommitMaisExternoESaemComORollbackDoSeuEscopo)
{
    FConexao->AoConfirmar(Marca("fora"));
    EXPECT_EQ(FFeitas, "fora;");
    FFeitas.clear();
    {
        TzvTransacao externa(*FConexao);
        FConexao->AoConfirmar(Marca("externa"));
        {
            TzvTransacao confirmada(*FConexao);
            FConexao->AoConfirmar(Marca("confirmada"));
            confirmada.Commit();
        }
        {
            TzvTransacao desfeita(*FConexao, TzvTransacao::PontoDeSalvamento);
            FConexao->AoConfirmar(Marca("desfeita"));
            FConexao->AoConfirmar([] { throw std::runtime_error("falha"); });
        }
        FConexao->AoConfirmar([] { throw std::runtime_error("falha de uma ação"); });
        FConexao->AoConfirmar(Marca("depois da falha"));
        EXPECT_EQ(FFeitas, "") << "nothing runs before the outermost commit";
        externa.Commit();
    }
    EXPECT_EQ(FFeitas, "externa;confirmada;depois da falha;");

    FFeitas.clear();
    {
        TzvTransacao desfeita(*FConexao);
        FConexao->AoConfirmar(Marca("perdida"));
    }
    {
        TzvTransacao quebrada(*FConexao);
        FConexao->AoConfirmar(Marca("quebrada"));
        EXPECT_ANY_THROW(FConexao->Executa(QStringLiteral("select 1/0")));
        EXPECT_ANY_THROW(quebrada.Commit());
    }
    {
        TzvTransacao outra(*FConexao);
        outra.Commit();
    }
    EXPECT_EQ(FFeitas, "") << "a rolled-back or failed transaction runs nothing, later ones do not revive it";
}
