#pragma once
// A clone of the migrated company database with the data module TDM1 pointed at it, as the program
// runs the controllers of this layer.
#include "persistence/database/dmDM1.h"
#include "persistence/database/zvPoolQuery.h"
#include "support/BancoTeste.h"
#include "support/ConexaoTeste.h"

#include <memory>
#include <string>

namespace QuorvaneTest {

class BancoConfig : public BancoTeste {
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        QUORVANE_EXIGE_TEMPLATE();
        FConexao = ConectaBancoTeste(Banco());
        FDM1 = std::make_unique<TDM1>();
        FDM1->DefineConexaoPrincipal(FConexao.get());
    }
    void TearDown() override
    {
        FDM1.reset();
        if (FConexao)
            TzvPoolQuery::RemoverConexao(FConexao.get());
        FConexao.reset();
        BancoTeste::TearDown();
    }
    std::string Valor(const std::string& sql) { return Banco().Valor(sql); }

    std::unique_ptr<TzvConexao> FConexao;
    std::unique_ptr<TDM1> FDM1;
};

} // namespace QuorvaneTest
