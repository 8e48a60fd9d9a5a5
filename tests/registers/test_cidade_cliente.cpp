// Cities from a platform's name and state, and the find-or-insert of an imported order's customer, on a
// clone of the migrated company database with the 5,570 IBGE municipalities.
#include "config/BancoConfig.h"
#include "persistence/database/zvPoolQuery.h"
#include "persistence/database/zvTransacao.h"
#include "registers/ControllerCidade.h"
#include "registers/ControllerCliente.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

using namespace QuorvaneTest;

namespace {

class CidadeCliente : public BancoConfig {
protected:
    void SetUp() override
    {
        BancoConfig::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CodCampinas = Codigo(3509502);
    }
    // codcidade of an IBGE municipality code.
    int Codigo(int ibge) { return std::stoi(Valor("select codcidade from cidade where codigomunicipio = " + std::to_string(ibge))); }
    void CriaEmitente() { Banco().Executa("insert into emitente (razaosocial, codcidade, codregime) values ('Loja', " + std::to_string(CodCampinas) + ", 1)"); }
    int Clientes() { return std::stoi(Valor("select count(*) from cliente")); }
    std::string Coluna(int codcliente, const std::string& coluna)
    {
        return Valor("select coalesce(" + coluna + "::text, '<null>') from cliente where codcliente = " + std::to_string(codcliente));
    }

    int CodCampinas = 0;
};

std::unique_ptr<TCliente> ClienteDoPedido(const QString& id, const QString& nome, const QString& rua, const QString& numero)
{
    auto c = std::make_unique<TCliente>();
    c->AnotaAi_Id = id;
    c->Razaosocialnome = nome;
    c->Logradouro = rua;
    c->Numero = numero;
    c->Bairro = QStringLiteral("Centro");
    c->Cep = QStringLiteral("13010-000");
    c->PontoReferencia = QStringLiteral("Perto da praça");
    c->Complemento = QStringLiteral("Apto 1");
    c->Celular = QStringLiteral("(19)99999-0000");
    c->AnotaAi_Phone = QStringLiteral("19999990000");
    c->Nomecidade = QStringLiteral("Sao Paulo");
    c->Uf = QStringLiteral("SP");
    return c;
}

} // namespace

TEST_F(CidadeCliente, CidadePeloNomeEEstadoComoAPlataformaEnvia)
{
    CriaEmitente();
    struct Caso {
        const char* uf;
        const char* nome;
        int ibge;   // 0: the issuer's city
    };
    for (const Caso& c : {Caso{"SP", "Sao Paulo", 3550308}, Caso{"sp", "são paulo", 3550308}, Caso{" SP ", "  SÃO PAULO ", 3550308},
                          Caso{"RO", "Alta Floresta D'Oeste", 1100015}, Caso{"PI", "Bom Jesus", 2201903},
                          Caso{"RS", "Bom Jesus", 4302303},
                          // the city named exactly so, not "Bom Jesus do Oeste" of the same state
                          Caso{"SC", "Bom Jesus", 4202537}, Caso{"", "Alta Floresta D'Oeste", 1100015},
                          Caso{"SP", "Cidade Que Nao Existe", 0}, Caso{"SP", "", 0}, Caso{"SP", "   ", 0},
                          Caso{"XX", "Sao Paulo", 0}}) {
        SCOPED_TRACE(std::string(c.uf) + "/" + c.nome);
        EXPECT_EQ(controller::cidade::GetCodCidade(QString::fromUtf8(c.uf), QString::fromUtf8(c.nome)),
                  c.ibge ? Codigo(c.ibge) : CodCampinas);
    }
}

TEST_F(CidadeCliente, CuringasNoNomeDaCidadeValemPorSiMesmos)
{
    CriaEmitente();
    Banco().Executa("insert into cidade (uf, nomecidade, codigomunicipio) values ('SP', 'Vila 100% Feliz', 9999901),"
                    " ('SP', 'Barra_Funda\\Velha', 9999902)");
    struct Caso {
        const char* nome;
        int ibge;
    };
    for (const Caso& c : {Caso{"%", 9999901}, Caso{"_", 9999902}, Caso{"S_o Paulo", 0}, Caso{"%Paulo", 0}, Caso{"100% Feliz", 9999901},
                          Caso{"a_F", 9999902}, Caso{"Funda\\Velha", 9999902}, Caso{"\\", 9999902}}) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(controller::cidade::GetCodCidade(QStringLiteral("SP"), QString::fromUtf8(c.nome)),
                  c.ibge ? Codigo(c.ibge) : CodCampinas);
    }
    EXPECT_EQ(controller::cidade::GetCodCidade(QStringLiteral("%"), QStringLiteral("Sao Paulo")), CodCampinas);
}

// The match on the register held in memory gives what the database's own accent- and case-free pattern
// gives, over the 5,570 municipalities: names as registered, in other cases and without accents, cut
// short, their last word, with and without the state.
TEST_F(CidadeCliente, MesmaCidadeQueABuscaNoBancoSobreTodosOsMunicipios)
{
    CriaEmitente();
    // The database's own match for each case (ilike is like on both sides in lower case), with the
    // register's side taken once.
    const std::string referencia = R"(
        with r as materialized (select codcidade, lower(remove_acento(nomecidade)) as ln, lower(remove_acento(uf)) as lu from cidade),
        c as (select nomecidade, uf from cidade where codigomunicipio % 97 = 0),
        q as (select uf as u, nomecidade as n from c
              union all select lower(uf), lower(remove_acento(nomecidade)) from c
              union all select upper(uf), upper(nomecidade) from c
              union all select '', btrim(left(lower(nomecidade), 5)) from c
              union all select uf, regexp_replace(nomecidade, '^.* ', '') from c
              union all select left(uf, 1), btrim(left(remove_acento(nomecidade), 4)) from c),
        e as (select u, n, replace(replace(replace(n, '\', '\\'), '%', '\%'), '_', '\_') as pn,
                     replace(replace(replace(u, '\', '\\'), '%', '\%'), '_', '\_') as pu from q),
        p as (select u, n, lower(remove_acento('%' || pn || '%')) as pl, lower(remove_acento('%' || pu || '%')) as ul,
                     lower(remove_acento(n)) as nl from e)
        select u || '|' || n || '|' || coalesce((
                 select codcidade from r where ln like pl and (u = '' or lu like ul)
                  order by (ln = nl) desc, codcidade limit 1), 0)
          from p)";
    const auto casos = Banco().Coluna(referencia);
    ASSERT_GT(casos.size(), 250u);
    int diferentes = 0;
    for (const std::string& caso : casos) {
        const QStringList partes = QString::fromStdString(caso).split(QLatin1Char('|'));
        ASSERT_EQ(partes.size(), 3);
        const int esperado = partes[2].toInt() > 0 ? partes[2].toInt() : CodCampinas;
        const int obtido = controller::cidade::GetCodCidade(partes[0], partes[1]);
        if (obtido != esperado && ++diferentes <= 10)
            ADD_FAILURE() << caso << " gave " << obtido;
    }
    EXPECT_EQ(diferentes, 0);
}

// The register held in memory follows what other programs (or another copy) change in it, as soon as
// they commit, and a database made from the same template is another register.
TEST_F(CidadeCliente, CidadesMudadasPorOutroProgramaValemNaProximaBusca)
{
    CriaEmitente();
    const auto busca = [] { return controller::cidade::GetCodCidade(QStringLiteral("SP"), QStringLiteral("Vila Quorvane")); };
    EXPECT_EQ(busca(), CodCampinas);

    auto outroPrograma = ConectaBancoTeste(Banco());
    {
        TzvTransacao t(*outroPrograma);
        outroPrograma->Executa(QStringLiteral("insert into cidade (uf, nomecidade, codigomunicipio) values ('SP', 'Vila Quorvane', 9999911)"));
        EXPECT_EQ(busca(), CodCampinas);   // not committed yet
        t.Commit();
    }
    const int nova = Codigo(9999911);
    EXPECT_EQ(busca(), nova);
    Banco().Executa("update cidade set nomecidade = 'Vila Outra' where codigomunicipio = 9999911");
    EXPECT_EQ(busca(), CodCampinas);
    EXPECT_EQ(controller::cidade::GetCodCidade(QStringLiteral("sp"), QStringLiteral("vila outra")), nova);
    Banco().Executa("delete from cidade where codigomunicipio = 9999911");
    EXPECT_EQ(controller::cidade::GetCodCidade(QStringLiteral("SP"), QStringLiteral("Vila Outra")), CodCampinas);
    TzvPoolQuery::RemoverConexao(outroPrograma.get());

    // Another clone of the template whose register changed as many times (four statements), in another way.
    Banco().Executa("update cidade set nomecidade = 'Vila Daqui' where codigomunicipio = 3550308");
    EXPECT_EQ(controller::cidade::GetCodCidade(QStringLiteral("SP"), QStringLiteral("Vila Daqui")), Codigo(3550308));
    BancoTemporario outro;
    outro.Executa("update cidade set nomecidade = 'Vila Dali' where codigomunicipio = 3550308");
    outro.Executa("insert into cidade (uf, nomecidade, codigomunicipio) values ('SP', 'X', 9999912);"
                  "delete from cidade where codigomunicipio = 9999912; update cidade set uf = uf where false");
    outro.Executa("insert into emitente (razaosocial, codcidade, codregime) select 'Loja', codcidade, 1 from cidade where codigomunicipio = 3509502");
    auto conexaoOutro = ConectaBancoTeste(outro);
    FDM1->DefineConexaoPrincipal(conexaoOutro.get());
    const int daqui = controller::cidade::GetCodCidade(QStringLiteral("SP"), QStringLiteral("Vila Daqui"));
    const int dali = controller::cidade::GetCodCidade(QStringLiteral("SP"), QStringLiteral("Vila Dali"));
    FDM1->DefineConexaoPrincipal(FConexao.get());
    TzvPoolQuery::RemoverConexao(conexaoOutro.get());
    EXPECT_EQ(daqui, std::stoi(outro.Valor("select codcidade from cidade where codigomunicipio = 3509502")));
    EXPECT_EQ(dali, std::stoi(outro.Valor("select codcidade from cidade where codigomunicipio = 3550308")));
    EXPECT_EQ(controller::cidade::GetCodCidade(QStringLiteral("SP"), QStringLiteral("Vila Daqui")), Codigo(3550308));
}

TEST_F(CidadeCliente, SemCidadeNemEmitenteALeituraFalha)
{
    try {
        controller::cidade::GetCodCidade(QStringLiteral("SP"), QStringLiteral("Cidade Que Nao Existe"));
        FAIL() << "no issuer";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Argument out of range"));
    }
}

TEST_F(CidadeCliente, ClienteAchadoPeloIdDaPlataformaTemOEnderecoAtualizadoEONomeMantido)
{
    Banco().Executa("insert into cliente (codcliente, razaosocialnome, celular, codcidade, anotaai_id, logradouro, numero, bairro) "
                    "values (50, 'Maria Antiga', '(11)1111-1111', " + std::to_string(CodCampinas)
                    + ", ' abc ', 'Rua Velha', '1', 'Velho')");
    const int antes = Clientes();
    const int cod = controller::cliente::LocalizarOuInserirCliente(
        ClienteDoPedido(QStringLiteral(" abc "), QStringLiteral("Maria Nova"), QStringLiteral("Rua Nova"), QStringLiteral("22")));
    EXPECT_EQ(cod, 50);
    EXPECT_EQ(Clientes(), antes);
    EXPECT_EQ(Valor("select razaosocialnome || '|' || celular || '|' || codcidade || '|' || logradouro || '|' || numero || '|' || bairro"
                    " || '|' || cep || '|' || pontoreferencia || '|' || complemento from cliente where codcliente = 50"),
              "Maria Antiga|(11)1111-1111|" + std::to_string(CodCampinas) + "|Rua Nova|22|Centro|13010-000|Perto da praça|Apto 1");
}

TEST_F(CidadeCliente, ClienteAchadoSemIdPeloNomeRuaENumero)
{
    const QString rua41 = QStringLiteral("Rua A") + QString(36, QLatin1Char('a'));
    Banco().Executa("insert into cliente (codcliente, razaosocialnome, logradouro, numero, codcidade) values "
                    "(60, 'João', '" + rua41.toStdString() + "', '10', " + std::to_string(CodCampinas) + "), (61, 'João', 'Rua A', '11', "
                    + std::to_string(CodCampinas) + ")");
    // A blank id counts as none.
    EXPECT_EQ(controller::cliente::LocalizarOuInserirCliente(
                  ClienteDoPedido(QStringLiteral("   "), QStringLiteral("João"), QStringLiteral("Rua A"), QStringLiteral("11"))),
              61);
    // Name, street and number are compared by their first 65, 41 and 20 characters.
    EXPECT_EQ(controller::cliente::LocalizarOuInserirCliente(
                  ClienteDoPedido(QString(), QStringLiteral("João"), rua41 + QStringLiteral(" fundos"), QStringLiteral("10"))),
              60);
    // Letter case counts: another customer.
    CriaEmitente();
    const int antes = Clientes();
    const int outro = controller::cliente::LocalizarOuInserirCliente(
        ClienteDoPedido(QString(), QStringLiteral("joão"), QStringLiteral("Rua A"), QStringLiteral("11")));
    EXPECT_NE(outro, 61);
    EXPECT_EQ(Clientes(), antes + 1);
}

TEST_F(CidadeCliente, ClienteNovoInseridoComACidadeDoPedido)
{
    // Same name and address as a stored customer, but an id nobody has: no look-up by name.
    Banco().Executa("insert into cliente (codcliente, razaosocialnome, logradouro, numero, codcidade) values (70, 'Ana', 'Rua B', '5', "
                    + std::to_string(CodCampinas) + ")");
    const int cod = controller::cliente::LocalizarOuInserirCliente(
        ClienteDoPedido(QStringLiteral("novo-1 "), QStringLiteral("Ana"), QStringLiteral("Rua B"), QStringLiteral("5")));
    EXPECT_NE(cod, 70);
    EXPECT_EQ(Coluna(cod, "anotaai_id"), "novo-1 ");
    EXPECT_EQ(Coluna(cod, "codcidade"), std::to_string(Codigo(3550308)));
    EXPECT_EQ(Coluna(cod, "anotaai_phone"), "19999990000");
    EXPECT_EQ(Coluna(cod, "codvendedor"), "<null>");
    // The next order of the same buyer finds it.
    EXPECT_EQ(controller::cliente::LocalizarOuInserirCliente(
                  ClienteDoPedido(QStringLiteral("novo-1 "), QStringLiteral("Ana"), QString(), QString())),
              cod);
}

// A customer found has its stored address replaced by the order's whenever the order brings any part of
// one, even without a street; a pickup, or an order whose six address fields are all blank, leaves the
// stored address alone.
TEST_F(CidadeCliente, EnderecoDoClienteAchadoSoFicaQuandoORetiraOuNadaVem)
{
    const std::string guardado = "Rua C|7|Jardim|13000-000|Portão azul|Casa 2";
    struct Caso {
        const char* nome;
        bool retirada;
        std::function<void(TCliente&)> endereco;   // applied to a record with every address field blank
        std::string esperado;
    };
    const Caso casos[] = {
        {"entrega sem endereco", false, [](TCliente&) {}, guardado},
        {"entrega com brancos", false,
         [](TCliente& c) {
             c.Logradouro = QStringLiteral("  ");
             c.Bairro = QStringLiteral(" ");
         },
         guardado},
        {"entrega com bairro e numero sem rua", false,
         [](TCliente& c) {
             c.Bairro = QStringLiteral("Cambuí");
             c.Numero = QStringLiteral("15");
         },
         "|15|Cambuí|||"},
        {"entrega so com referencia", false, [](TCliente& c) { c.PontoReferencia = QStringLiteral("Ao lado do mercado"); },
         "||||Ao lado do mercado|"},
        {"entrega completa", false,
         [](TCliente& c) {
             c.Logradouro = QStringLiteral("Rua Nova");
             c.Numero = QStringLiteral("22");
             c.Bairro = QStringLiteral("Centro");
             c.Cep = QStringLiteral("13010-000");
             c.PontoReferencia = QStringLiteral("Perto da praça");
             c.Complemento = QStringLiteral("Apto 1");
         },
         "Rua Nova|22|Centro|13010-000|Perto da praça|Apto 1"},
        {"retirada com o endereco da loja", true,
         [](TCliente& c) {
             c.Logradouro = QStringLiteral("Rua da Loja");
             c.Numero = QStringLiteral("1");
         },
         guardado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Banco().Executa("delete from cliente where codcliente = 80; insert into cliente (codcliente, razaosocialnome, logradouro, numero, "
                        "bairro, cep, pontoreferencia, complemento, codcidade, anotaai_id) values (80, 'Pedro', 'Rua C', '7', 'Jardim', "
                        "'13000-000', 'Portão azul', 'Casa 2', " + std::to_string(CodCampinas) + ", 'p-80')");
        auto pedido = std::make_unique<TCliente>();
        pedido->AnotaAi_Id = QStringLiteral("p-80");
        pedido->Razaosocialnome = QStringLiteral("Pedro");
        c.endereco(*pedido);
        EXPECT_EQ(controller::cliente::LocalizarOuInserirCliente(std::move(pedido), false, c.retirada), 80);
        // NULL reads as empty: what counts is that the stored value was replaced.
        EXPECT_EQ(Valor("select concat_ws('|', coalesce(logradouro, ''), coalesce(numero, ''), coalesce(bairro, ''), coalesce(cep, ''), "
                        "coalesce(pontoreferencia, ''), coalesce(complemento, '')) from cliente where codcliente = 80"),
                  c.esperado);
    }
}

TEST_F(CidadeCliente, ClienteSemCidadeCadastradaEAchadoENaoDuplicado)
{
    Banco().Executa("insert into cliente (codcliente, razaosocialnome, logradouro, numero, codcidade, anotaai_id) values "
                    "(90, 'Sem Cidade', 'Rua D', '1', null, 'sc-1'), (91, 'Cidade Sumida', 'Rua E', '2', 999999, null)");
    const int antes = Clientes();
    EXPECT_EQ(controller::cliente::LocalizarOuInserirCliente(
                  ClienteDoPedido(QStringLiteral("sc-1"), QStringLiteral("Sem Cidade"), QStringLiteral("Rua D"), QStringLiteral("1"))),
              90);
    EXPECT_EQ(controller::cliente::LocalizarOuInserirCliente(
                  ClienteDoPedido(QString(), QStringLiteral("Cidade Sumida"), QStringLiteral("Rua E"), QStringLiteral("2"))),
              91);
    EXPECT_EQ(Clientes(), antes);
}

TEST_F(CidadeCliente, FalhaNaInclusaoNaoDeixaNadaEDesfazComOChamador)
{
    // No issuer and a city that does not exist: the city look-up fails, nothing is inserted.
    auto semCidade = ClienteDoPedido(QStringLiteral("x-1"), QStringLiteral("Zé"), QStringLiteral("Rua F"), QStringLiteral("3"));
    semCidade->Nomecidade = QStringLiteral("Cidade Que Nao Existe");
    const int antes = Clientes();
    EXPECT_THROW(controller::cliente::LocalizarOuInserirCliente(std::move(semCidade)), Exception);
    EXPECT_EQ(Clientes(), antes);

    // Inside the caller's transaction (an order import) the insert goes with the caller's rollback.
    {
        TzvTransacao importacao(*FConexao);
        controller::cliente::LocalizarOuInserirCliente(
            ClienteDoPedido(QStringLiteral("x-2"), QStringLiteral("Zé"), QStringLiteral("Rua F"), QStringLiteral("3")));
        EXPECT_EQ(importacao.Nivel(), 1);
    }
    EXPECT_EQ(Clientes(), antes);
}

TEST_F(CidadeCliente, ConsumidorFinalInseridoUmaVezComACidadeDoEmitente)
{
    try {
        controller::cliente::GetConsumidorFinal();
        FAIL() << "no issuer";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao Obter Consumidor Final - Argument out of range"));
    }
    EXPECT_EQ(Valor("select count(*) from cliente where razaosocialnome = 'Consumidor Final'"), "0");

    CriaEmitente();
    const int cod = controller::cliente::GetConsumidorFinal();
    EXPECT_GT(cod, 0);
    EXPECT_EQ(Coluna(cod, "codcidade"), std::to_string(CodCampinas));
    EXPECT_EQ(controller::cliente::GetConsumidorFinal(), cod);
    EXPECT_EQ(Valor("select count(*) from cliente where razaosocialnome = 'Consumidor Final'"), "1");

    // One stored without a city of the register is still the default customer.
    Banco().Executa("update cliente set codcidade = null where codcliente = " + std::to_string(cod));
    EXPECT_EQ(controller::cliente::GetConsumidorFinal(), cod);
    // Only the exact name counts.
    Banco().Executa("update cliente set razaosocialnome = 'CONSUMIDOR FINAL' where codcliente = " + std::to_string(cod));
    EXPECT_NE(controller::cliente::GetConsumidorFinal(), cod);
}

// Two copies of the program import the same buyer at once: the second waits for the first one's
// transaction and then finds the customer it inserted. The second copy is this test program again, run
// on the same database with a filter that picks ImportadorConcorrente.SegundaCopia.
TEST_F(CidadeCliente, DoisImportadoresAoMesmoTempoDeixamUmCliente)
{
    CriaEmitente();
    TzvTransacao primeira(*FConexao);
    const int cod = controller::cliente::LocalizarOuInserirCliente(
        ClienteDoPedido(QStringLiteral("conc-1"), QStringLiteral("Bia"), QStringLiteral("Rua G"), QStringLiteral("9")));

    QProcess segunda;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUORVANE_SEGUNDA_COPIA_BANCO"), QString::fromStdString(Banco().Nome()));
    segunda.setProcessEnvironment(env);
    segunda.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ImportadorConcorrente.SegundaCopia")});
    ASSERT_TRUE(segunda.waitForStarted(10000));

    // Wait until the second copy is blocked on the customer's lock, then finish the first import.
    bool esperando = false;
    for (int i = 0; i < 1500 && !esperando && segunda.state() == QProcess::Running; ++i) {
        esperando = Valor("select count(*) from pg_locks where locktype = 'advisory' and not granted") != "0";
        if (!esperando)
            segunda.waitForFinished(20);
    }
    EXPECT_TRUE(esperando) << segunda.readAllStandardOutput().toStdString();
    primeira.Commit();

    ASSERT_TRUE(segunda.waitForFinished(30000));
    const QString saida = QString::fromUtf8(segunda.readAllStandardOutput());
    EXPECT_EQ(segunda.exitCode(), 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("codcliente=%1;").arg(cod))) << saida.toStdString();
    EXPECT_EQ(Valor("select count(*) from cliente where anotaai_id = 'conc-1'"), "1");
}

TEST(ImportadorConcorrente, SegundaCopia)
{
    const QString banco = qEnvironmentVariable("QUORVANE_SEGUNDA_COPIA_BANCO");
    if (banco.isEmpty())
        GTEST_SKIP() << "run by DoisImportadoresAoMesmoTempoDeixamUmCliente";
    const ServidorTeste s = ServidorTeste::DoAmbiente();
    TzvConexao conexao;
    conexao.Server = QString::fromStdString(s.host);
    conexao.Port = QString::fromStdString(s.porta).toInt();
    conexao.Username = QString::fromStdString(s.usuario);
    conexao.Database = banco;
    conexao.Connect();
    {
        TDM1 dm;
        dm.DefineConexaoPrincipal(&conexao);
        const int cod = controller::cliente::LocalizarOuInserirCliente(
            ClienteDoPedido(QStringLiteral("conc-1"), QStringLiteral("Bia"), QStringLiteral("Rua G"), QStringLiteral("9")));
        std::printf("codcliente=%d;\n", cod);
        std::fflush(stdout);
    }
    TzvPoolQuery::RemoverConexao(&conexao);
}
