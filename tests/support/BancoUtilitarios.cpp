#include "support/BancoUtilitarios.h"

#include "support/ConexaoTeste.h"

namespace QuorvaneTest {

void BancoUtilitarios::SetUp()
{
    BancoTeste::SetUp();
    if (HasFatalFailure())
        return;
    Banco().Executa(
        "create table funcionario (codfuncionario serial primary key, nome varchar(41), usuario varchar(20), "
        "  senha varchar(20), administrador boolean default false, inativo boolean default false);"
        "insert into funcionario (codfuncionario, nome, usuario, senha, administrador, inativo) values "
        "  (1, 'ANA ADMIN', 'ana', '123', true, false), (2, 'BRUNO', 'bruno', '456', false, false),"
        "  (3, 'CARLA INAT', 'carla', '789', true, true);"
        "create table ibpt (codibpt serial primary key, ncm varchar(10), aliqnacional double precision);"
        "insert into ibpt (ncm, aliqnacional) values ('22021000', 12.5), ('19059090', 13.45);"
        "create table operacaoadm (codoperacaoadm serial primary key, formulario varchar(50), codusuario integer,"
        "  dataoperacao timestamp without time zone, tipooperacao varchar(150));"
        "create table configuracao (codconfiguracao serial primary key, pdvprefixocartao varchar(10));"
        "create table configuracao2 (codconfiguracao serial primary key, retaguardausacartaosenhaadm boolean,"
        "  naoexibir_usuario_inativo boolean);"
        "insert into configuracao (pdvprefixocartao) values (null);"
        "insert into configuracao2 (retaguardausacartaosenhaadm, naoexibir_usuario_inativo) values (false, false);");
    FConexao = ConectaBancoTeste(Banco());
    FDM1 = std::make_unique<TDM1>();
    FDM1->DefineConexaoPrincipal(FConexao.get());
    FDMUteis = std::make_unique<TDMUteis>();
    FDialogos = std::make_unique<DialogosRoteirizados>();
}

void BancoUtilitarios::Configura(const QString& prefixoCartao, bool usaCartao, bool naoExibirInativo)
{
    Banco().Executa("update configuracao set pdvprefixocartao = "
                    + (prefixoCartao.isNull() ? std::string("null") : "'" + prefixoCartao.toStdString() + "'"));
    Banco().Executa(std::string("update configuracao2 set retaguardausacartaosenhaadm = ") + (usaCartao ? "true" : "false")
                    + ", naoexibir_usuario_inativo = " + (naoExibirInativo ? "true" : "false"));
}

void BancoUtilitarios::TearDown()
{
    FDialogos.reset();
    FDMUteis.reset();
    FDM1.reset();
    FechaConexaoTeste(FConexao);
    BancoTeste::TearDown();
}

} // namespace QuorvaneTest
