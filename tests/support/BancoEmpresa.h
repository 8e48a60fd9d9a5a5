#pragma once
// A clone of the migrated company database with the data module TDM1 pointed at it, as the program runs
// the controllers: the base of the fixtures of the business folders.
#include "persistence/database/dmDM1.h"
#include "support/BancoTeste.h"
#include "support/ConexaoTeste.h"

#include <memory>
#include <string>

namespace QuorvaneTest {

class BancoEmpresa : public BancoTeste {
protected:
    // Derived set-ups go on only when neither skipped nor failed here.
    void SetUp() override;
    void TearDown() override;
    std::string Valor(const std::string& sql) { return Banco().Valor(sql); }
    // The issuer "Loja" in a real city, so the default customer "Consumidor Final" can be created; its
    // CNPJ/CPF as given (none when empty).
    void NovoEmitente(const std::string& cnpjcpf = std::string());

    std::unique_ptr<TzvConexao> FConexao;
    std::unique_ptr<TDM1> FDM1;
};

} // namespace QuorvaneTest
