#pragma once
// A TzvConexao on a test database, connected.
#include "persistence/database/zvConexao.h"
#include "support/BancoTeste.h"

#include <memory>

namespace QuorvaneTest {

inline std::unique_ptr<TzvConexao> ConectaBancoTeste(const BancoTemporario& banco)
{
    auto c = std::make_unique<TzvConexao>();
    c->Server = QString::fromStdString(banco.Servidor().host);
    c->Port = QString::fromStdString(banco.Servidor().porta).toInt();
    c->Username = QString::fromStdString(banco.Servidor().usuario);
    c->Database = QString::fromStdString(banco.Nome());
    c->Connect();
    return c;
}

} // namespace QuorvaneTest
