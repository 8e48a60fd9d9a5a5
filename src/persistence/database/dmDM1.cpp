#include "persistence/database/dmDM1.h"

TDM1* TDM1::DM1 = nullptr;

TDM1::TDM1() : FConexaoPropria(std::make_unique<TzvConexao>())
{
    FConexaoPropria->ApplicationName = QStringLiteral("QuorvaneRetaguarda");
    if (!DM1)
        DM1 = this;
    DataModuleCreate();
}

TDM1::~TDM1()
{
    if (DM1 == this)
        DM1 = nullptr;
}

void TDM1::DataModuleCreate()
{
    VersaoApp.clear();
}

void TDM1::DefineConexaoPrincipal(TzvConexao* conexao)
{
    FConexao = conexao;
}

TzvConexao* ConexaoPrincipal()
{
    return TDM1::DM1 ? TDM1::DM1->GetConn() : nullptr;
}
