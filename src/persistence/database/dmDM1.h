#pragma once
// The first data module of the program: it hands every controller routine the main connection (GetConn)
// and keeps a few values of the run. (The application's own queries and values are in config/dmUteis.h.) The main connection itself belongs to the connection data module,
// which registers it here when it is created (DefineConexaoPrincipal); until then GetConn gives a
// connection of this module with the same settings, so GetConn never fails.
#include "persistence/database/zvConexao.h"
#include "persistence/database/zvDataSet.h"

#include <QString>

#include <memory>

class TDM1 {
public:
    TDM1();   // becomes the global DM1 when there is none
    ~TDM1();
    TDM1(const TDM1&) = delete;
    TDM1& operator=(const TDM1&) = delete;

    static TDM1* DM1;   // the program's instance

    // The main PostgreSQL connection (every data-access object is built on it).
    TzvConexao* GetConn() const noexcept { return FConexao ? FConexao : FConexaoPropria.get(); }
    void DefineConexaoPrincipal(TzvConexao* conexao);   // nullptr goes back to the module's own connection
    // This program moves stock itself: the database is never the unified back-office one.
    static constexpr bool BancoUnificado() noexcept { return false; }

    int CodFuncionarioLiberacao = 0;    // employee of the last administrator authorisation; 0 after a failed one
    bool BloqueadoSomenteFechamento = false;
    QString VersaoApp;

    // A query with neither text nor connection.
    TzvDataSet QCaixa;

private:
    void DataModuleCreate();
    std::unique_ptr<TzvConexao> FConexaoPropria;
    TzvConexao* FConexao = nullptr;
};

// Shorthand for TDM1::DM1->GetConn() that creates nothing: nullptr before the module exists.
TzvConexao* ConexaoPrincipal();
