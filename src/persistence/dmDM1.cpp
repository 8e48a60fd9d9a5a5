#include "persistence/dmDM1.h"

TDM1* TDM1::DM1 = nullptr;

TDM1::TDM1() : FConexaoPropria(std::make_unique<TzvConexao>())
{
    FConexaoPropria->ApplicationName = QStringLiteral("QuorvaneRetaguarda");
    QConfiguracao.SetSQL(QStringLiteral("select integracaoifood, tempoconsultapedidoanotaai from configuracao2"));
    QConfiguracao.AdicionaCampo(QStringLiteral("integracaoifood"), ftBoolean);
    QConfiguracao.AdicionaCampo(QStringLiteral("tempoconsultapedidoanotaai"), ftInteger);
    QConfiguracao.SetConnection(GetConn());
    if (!DM1)
        DM1 = this;
    DataModuleCreate();
}

TDM1::~TDM1()
{
    QConfiguracao.SetConnection(nullptr);
    if (DM1 == this)
        DM1 = nullptr;
}

void TDM1::DataModuleCreate()
{
    TipoMesa = QStringLiteral("Mesa");
    VersaoApp.clear();
}

void TDM1::DefineConexaoPrincipal(TzvConexao* conexao)
{
    FConexao = conexao;
    QConfiguracao.SetConnection(GetConn());
}

TzvConexao* ConexaoPrincipal()
{
    return TDM1::DM1 ? TDM1::DM1->GetConn() : nullptr;
}
