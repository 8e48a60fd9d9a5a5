#pragma once
// A test database with the staff, tax-table, audit and configuration tables the shared utility routines
// and the authorisation window read, the data modules TDM1 and TDMUteis pointed at it, and scripted
// dialogs. Staff rows (codfuncionario, nome, senha, administrador, inativo):
//   1 ANA ADMIN   "123"  admin
//   2 BRUNO       "456"  not admin
//   3 CARLA INAT  "789"  admin, inactive
#include "persistence/database/dmDM1.h"
#include "config/dmUteis.h"
#include "support/BancoTeste.h"
#include "support/DialogosRoteiro.h"

#include <memory>

namespace QuorvaneTest {

class BancoUtilitarios : public BancoTeste {
protected:
    BancoUtilitarios() { FBancoVazio = true; }
    void SetUp() override;
    void TearDown() override;
    // The configuration switches of the authorisation window.
    void Configura(const QString& prefixoCartao, bool usaCartao, bool naoExibirInativo);

    std::unique_ptr<TzvConexao> FConexao;
    std::unique_ptr<TDM1> FDM1;
    std::unique_ptr<TDMUteis> FDMUteis;
    std::unique_ptr<DialogosRoteirizados> FDialogos;
};

} // namespace QuorvaneTest
