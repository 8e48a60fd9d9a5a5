// Creating a company database: bootstrap, municipalities, every migration script, demo data.
#include "fakes/FakeAnotaAI.h"
#include "fakes/FakeIfood.h"
#include "migrations/uCriaBanco.h"
#include "platform/PastaPrograma.h"
#include "support/BancoTeste.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace QuorvaneTest;

namespace {

class CriaBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        FServidor = ServidorTeste::DoAmbiente();
        static int n = 0;
        FNome = "qt_cria_" + std::to_string(getpid()) + "_" + std::to_string(n++);
        zv::DefinePastaPrograma(FPasta.path());
    }
    void TearDown() override
    {
        ExecutaSql(FServidor.ConnInfo("postgres"), "drop database if exists \"" + FNome + "\" with (force)");
        zv::DefinePastaPrograma(QString());
    }
    zv::TOpcoesCriaBanco Opcoes() const
    {
        zv::TOpcoesCriaBanco o;
        o.Host = QString::fromStdString(FServidor.host);
        o.Porta = std::stoi(FServidor.porta);
        o.Usuario = QString::fromStdString(FServidor.usuario);
        o.Nome = QString::fromStdString(FNome);
        return o;
    }
    std::string Valor(const std::string& sql) const { return ConsultaValor(FServidor.ConnInfo(FNome), sql); }

    ServidorTeste FServidor;
    std::string FNome;
    QTemporaryDir FPasta;
};

} // namespace

TEST_F(CriaBanco, DemoTemMunicipiosEmitenteUsuarioFormasEProdutos)
{
    auto o = Opcoes();
    o.Demo = true;
    o.SenhaDemo = "s3nh@ demo";
    const auto r = zv::CriaBancoEmpresa(o);
    EXPECT_TRUE(r.Criado);
    EXPECT_EQ(r.VersaoFinal, 2339);
    EXPECT_EQ(Valor("select versaobanco from configuracao"), "2339");
    EXPECT_EQ(Valor("select count(*) from configuracao"), "1");

    EXPECT_EQ(Valor("select count(*) from cidade"), "5570");
    EXPECT_EQ(Valor("select uf from cidade where nomecidade = 'Alta Floresta D''Oeste'"), "RO");
    EXPECT_EQ(Valor("select count(*) from cidade where nomecidade = 'Bom Jesus'"), "5");   // homonyms in five states

    // The staff member logs in with the name and password as stored (the login's own query).
    EXPECT_EQ(Valor("select count(*) from funcionario where usuario = 'DEMO' and senha = 's3nh@ demo'"), "1");
    EXPECT_EQ(Valor("select administrador from funcionario where usuario = 'DEMO'"), "t");
    EXPECT_EQ(Valor("select count(*) from vendedor v join funcionario f on f.codfuncionario = v.codfuncionario where f.usuario = 'DEMO'"), "1");

    EXPECT_EQ(Valor("select c.nomecidade || '/' || c.uf || ' ' || r.nomeregime from emitente e join cidade c on c.codcidade = e.codcidade "
                    "join regimetributario r on r.codregime = e.codregime"),
              "São Paulo/SP Simples Nacional");
    EXPECT_EQ(Valor("select count(*) from formapagamento where descricao = 'DINHEIRO' and permitetroco"), "1");
    EXPECT_EQ(Valor("select count(*) from formapagamento where upper(nomepagamentonfce) = upper('Pagamento Instantâneo (PIX)')"), "1");
    EXPECT_EQ(Valor("select count(*) from produto p join grupo g on g.codgrupo = p.codgrupo where p.quantidade > 0 and p.preco > 0"), "6");
    // The fake partners' orders name these products by their codes.
    using A = fake::FakeAnotaAI;
    EXPECT_EQ(Valor("select descricao from produto where codproduto = " + std::to_string(A::ProdutoDemoXBurguer)), "X-BURGUER");
    EXPECT_EQ(Valor("select descricao from produto where codproduto = " + std::to_string(A::ProdutoDemoBatata)), "BATATA FRITA PORÇÃO");
    EXPECT_EQ(Valor("select descricao from produto where codproduto = " + std::to_string(A::ProdutoDemoRefrigerante)),
              "REFRIGERANTE LATA 350ML");
    const auto demo = A::PedidoDemo("d1", 1);
    EXPECT_EQ(demo["items"][0]["externalId"], std::to_string(A::ProdutoDemoXBurguer));
    EXPECT_EQ(demo["items"][0]["subItems"][0]["externalId"], std::to_string(A::ProdutoDemoBatata));
    EXPECT_EQ(demo["items"][1]["externalId"], std::to_string(A::ProdutoDemoRefrigerante));
    EXPECT_EQ(nlohmann::json::parse(fake::FakeIfood::PedidoPadrao("i1"))["items"][0]["externalCode"], std::to_string(A::ProdutoDemoXBurguer));

    // Again, with another password: nothing duplicated, the staff member takes the new password.
    const std::vector<std::string> contagens{"emitente", "funcionario", "vendedor", "formapagamento", "grupo", "produto", "cidade"};
    std::vector<std::string> antes;
    for (const auto& t : contagens)
        antes.push_back(Valor("select count(*) from " + t));
    o.SenhaDemo = "outra";
    const auto r2 = zv::CriaBancoEmpresa(o);
    EXPECT_FALSE(r2.Criado);
    EXPECT_EQ(r2.Scripts, 0);
    for (size_t i = 0; i < contagens.size(); ++i)
        EXPECT_EQ(Valor("select count(*) from " + contagens[i]), antes[i]) << contagens[i];
    EXPECT_EQ(Valor("select senha from funcionario where usuario = 'DEMO'"), "outra");
}

TEST_F(CriaBanco, SubstituirRecomecaDoZeroEErrosSaoClaros)
{
    auto o = Opcoes();
    o.Municipios = false;
    o.Scripts = zv::TAtualizacaoBanco::DeTextos({"create table marca_teste (a int);"});
    zv::CriaBancoEmpresa(o);
    ExecutaSql(FServidor.ConnInfo(FNome), "insert into marca_teste values (1)");
    o.Substituir = true;
    EXPECT_TRUE(zv::CriaBancoEmpresa(o).Criado);
    EXPECT_EQ(Valor("select count(*) from marca_teste"), "0");
    EXPECT_EQ(Valor("select count(*) from cidade"), "0");
    EXPECT_EQ(Valor("select versaobanco from configuracao"), "0");

    auto semNome = Opcoes();
    semNome.Nome = " ";
    EXPECT_THROW(zv::CriaBancoEmpresa(semNome), std::runtime_error);
    auto semSenha = Opcoes();
    semSenha.Demo = true;
    EXPECT_THROW(zv::CriaBancoEmpresa(semSenha), std::runtime_error);
    auto semServidor = Opcoes();
    semServidor.Porta = 1;
    EXPECT_THROW(zv::CriaBancoEmpresa(semServidor), std::exception);
}
