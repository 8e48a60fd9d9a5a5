#pragma once
// A TzvConexao on a test database, connected.
#include "persistence/database/zvConexao.h"
#include "persistence/database/zvPoolQuery.h"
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

// Closes a connection of ConectaBancoTeste, first taking it out of the query pool.
inline void FechaConexaoTeste(std::unique_ptr<TzvConexao>& c)
{
    if (c)
        TzvPoolQuery::RemoverConexao(c.get());
    c.reset();
}

} // namespace QuorvaneTest
