#include "support/BancoEmpresa.h"

namespace QuorvaneTest {

void BancoEmpresa::SetUp()
{
    BancoTeste::SetUp();
    if (HasFatalFailure())
        return;
    QUORVANE_EXIGE_TEMPLATE();
    FConexao = ConectaBancoTeste(Banco());
    FDM1 = std::make_unique<TDM1>();
    FDM1->DefineConexaoPrincipal(FConexao.get());
}

void BancoEmpresa::TearDown()
{
    FDM1.reset();
    FechaConexaoTeste(FConexao);
    BancoTeste::TearDown();
}

void BancoEmpresa::NovoEmitente(const std::string& cnpjcpf)
{
    Banco().Executa(cnpjcpf.empty()
                        ? "insert into emitente (razaosocial, codcidade, codregime) select 'Loja', min(codcidade), 1 from cidade"
                        : "insert into emitente (razaosocial, codcidade, codregime, cnpjcpf) select 'Loja', min(codcidade), 1, '"
                              + cnpjcpf + "' from cidade");
}

} // namespace QuorvaneTest
