#pragma once
// An empty test database with a TzvConexao connected to it, and a trail of the commit actions that ran.
#include "persistence/database/zvConexao.h"
#include "support/BancoTeste.h"
#include "support/ConexaoTeste.h"

#include <functional>
#include <memory>
#include <string>

namespace QuorvaneTest {

class BancoTransacao : public BancoTeste {
protected:
    BancoTransacao() { FBancoVazio = true; }
    void SetUp() override
    {
        BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        FConexao = ConectaBancoTeste(Banco());
    }
    // An action that, when run, adds its name to FFeitas.
    std::function<void()> Marca(const std::string& nome)
    {
        return [this, nome] { FFeitas += nome + ";"; };
    }

    std::unique_ptr<TzvConexao> FConexao;
    std::string FFeitas;
};

} // namespace QuorvaneTest
