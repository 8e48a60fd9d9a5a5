// The schema that the program's migration scripts build on a company database: run on a database fresh
// from the bootstrap, run again from version -1, objects at the versions the family gives them, and the
// functions, views, triggers and rows the program relies on.
#include "migrations/ScriptsEmbutidos.h"
#include "migrations/uDMAtualizacao.h"
#include "platform/PastaPrograma.h"
#include "support/BancoTeste.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace QuorvaneTest;
using V = std::vector<std::string>;

namespace {

// The runner of the program on one database, with the program's scripts or a prefix of them.
class Migrador {
public:
    explicit Migrador(const BancoTemporario& banco)
    {
        const auto& s = banco.Servidor();
        FPrincipal.Server = QString::fromStdString(s.host);
        FPrincipal.Port = std::stoi(s.porta);
        FPrincipal.Username = QString::fromStdString(s.usuario);
        FPrincipal.Database = QString::fromStdString(banco.Nome());
    }
    // Runs the pending scripts among the first `quantos` (all when negative); the figures of the run.
    zv::TDMAtualizacao::TResumo Roda(int quantos = -1)
    {
        std::shared_ptr<const zv::TAtualizacaoBanco> scripts = zv::TAtualizacaoBanco::Programa();
        if (quantos >= 0) {
            std::vector<std::string> textos;
            for (int i = 0; i < quantos; ++i)
                textos.emplace_back(zv::embutidos::ScriptMigracao(i));
            scripts = zv::TAtualizacaoBanco::DeTextos(textos);
        }
        zv::TDMAtualizacao dm(scripts);
        dm.AtualizarBanco(FPrincipal, false, false);
        return dm.Resumo();
    }

private:
    TzvConexao FPrincipal;
};

// Everything the scripts define, as comparable text lines: columns with type, default and nullability,
// constraints, indexes, views, functions, triggers and sequences of the company's schema.
V Catalogo(const BancoTemporario& b)
{
    return b.Coluna(R"(
        select 'coluna ' || table_name || '.' || column_name || ' ' || data_type || ' '
               || coalesce(character_maximum_length::text, '') || ' ' || coalesce(numeric_precision::text, '') || ','
               || coalesce(numeric_scale::text, '') || ' ' || is_nullable || ' ' || coalesce(column_default, '')
          from information_schema.columns where table_schema = 'public'
        union all
        select 'restricao ' || conrelid::regclass || ' ' || conname || ' ' || pg_get_constraintdef(oid)
          from pg_constraint where connamespace = 'public'::regnamespace
        union all
        select 'indice ' || indexname || ' ' || indexdef from pg_indexes where schemaname = 'public'
        union all
        select 'visao ' || viewname || ' ' || definition from pg_views where schemaname = 'public'
        union all
        select 'funcao ' || p.oid::regprocedure || ' ' || md5(coalesce(p.prosrc, ''))
          from pg_proc p where p.pronamespace = 'public'::regnamespace
        union all
        select 'gatilho ' || tgname || ' ' || pg_get_triggerdef(oid) from pg_trigger where not tgisinternal
        union all
        select 'sequencia ' || sequence_name from information_schema.sequences where sequence_schema = 'public'
        order by 1)");
}

// A company database fresh from the bootstrap and every script, made once for the suite; each test
// works on its own copy. The test command's migrated template serves when it exists.
class Esquema : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (BancoTemporario::TemplateExiste()) {
            FModelo = BancoTemporario::NomeTemplate();
            return;
        }
        QTemporaryDir pasta;
        zv::DefinePastaPrograma(pasta.path());
        FProprio = std::make_unique<BancoTemporario>(std::string(), true);
        FProprio->Executa(std::string(zv::embutidos::BootstrapBanco()));
        Migrador(*FProprio).Roda();
        zv::DefinePastaPrograma(QString());
        FModelo = FProprio->Nome();
    }
    static void TearDownTestSuite()
    {
        FProprio.reset();
        FModelo.clear();
    }
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        zv::DefinePastaPrograma(FPasta.path());
        FBanco = std::make_unique<BancoTemporario>(FModelo);
    }
    void TearDown() override
    {
        FBanco.reset();
        zv::DefinePastaPrograma(QString());
    }
    BancoTemporario& Banco() { return *FBanco; }
    // Runs the scripts after `versao` again on this test's database.
    zv::TDMAtualizacao::TResumo RodaDesde(int versao)
    {
        Banco().Executa("update configuracao set versaobanco = '" + std::to_string(versao) + "'");
        return Migrador(Banco()).Roda();
    }

    static std::string FModelo;
    static std::unique_ptr<BancoTemporario> FProprio;
    QTemporaryDir FPasta;
    std::unique_ptr<BancoTemporario> FBanco;
};
std::string Esquema::FModelo;
std::unique_ptr<BancoTemporario> Esquema::FProprio;

} // namespace

// ------------------------------------------------------------------------------ whole runs

TEST(EsquemaCompleto, BancoDoBootstrapRodaTudoSemFalhaERodarDeNovoNaoMudaNada)
{
    QTemporaryDir pasta;
    zv::DefinePastaPrograma(pasta.path());
    BancoTemporario banco(std::string(), true);
    banco.Executa(std::string(zv::embutidos::BootstrapBanco()));
    Migrador migrador(banco);

    const auto primeira = migrador.Roda();
    EXPECT_EQ(primeira.Falhas, 0);
    EXPECT_EQ(banco.Valor("select versaobanco from configuracao"), "2339");
    const V antes = Catalogo(banco);

    // The whole history again over a current schema: every statement finds its object and steps aside.
    banco.Executa("update configuracao set versaobanco = '-1'");
    const auto segunda = migrador.Roda();
    EXPECT_EQ(segunda.Falhas, 0);
    EXPECT_EQ(segunda.Scripts, 2340);
    EXPECT_EQ(banco.Valor("select versaobanco from configuracao"), "2339");
    const V depois = Catalogo(banco);
    EXPECT_EQ(antes.size(), depois.size());
    EXPECT_EQ(antes, depois);

    // The rows the scripts write are not written twice.
    EXPECT_EQ(banco.Valor("select count(*) from configuracao2"), "1");
    EXPECT_EQ(banco.Valor("select count(*) from config where chave = 'nuvem'"), "1");
    EXPECT_EQ(banco.Valor("select count(*) from formapagamento where descricao in ('PIX', 'SEM PAGAMENTO')"), "2");
    EXPECT_EQ(banco.Valor("select count(*) from regimetributario where codregime = 4"), "1");
    zv::DefinePastaPrograma(QString());
}

// The schema version is shared with the family's other programs: an object must not exist before the
// version that creates it, and must exist after it.
TEST(EsquemaCompleto, ObjetosAparecemNaVersaoDaFamilia)
{
    struct Objeto {
        int versao;
        const char* nome;
        const char* existe;   // a query whose single value is 1 when the object is there
    };
    const std::vector<Objeto> objetos = {
        {2, "tabela dispositivos", "select count(*) from information_schema.tables where table_name = 'dispositivos'"},
        {3, "tabela configuracaoformulario", "select count(*) from information_schema.tables where table_name = 'configuracaoformulario'"},
        {142, "tabela historicoregistro", "select count(*) from information_schema.tables where table_name = 'historicoregistro'"},
        {256, "funcao crosstab", "select count(*) from pg_proc where proname = 'crosstab' and pronargs = 1"},
        {280, "coluna cidade.regiao", "select count(*) from information_schema.columns where table_name = 'cidade' and column_name = 'regiao'"},
        {284, "funcao remove_acento", "select count(*) from pg_proc where proname = 'remove_acento'"},
        {640, "tabela executavel", "select count(*) from information_schema.tables where table_name = 'executavel'"},
        {1062, "tabela configuracao2", "select count(*) from information_schema.tables where table_name = 'configuracao2'"},
        {1091, "tabela operacaoadm", "select count(*) from information_schema.tables where table_name = 'operacaoadm'"},
        {1154, "tabela integracao", "select count(*) from information_schema.tables where table_name = 'integracao'"},
        {1471, "tabela app_update", "select count(*) from information_schema.tables where table_name = 'app_update'"},
        {1565, "funcao atualizar_timestamp", "select count(*) from pg_proc where proname = 'atualizar_timestamp'"},
        {1577, "visao producao_pendente_mesa", "select count(*) from pg_views where viewname = 'producao_pendente_mesa'"},
        {1584, "visao mesa_total_pago", "select count(*) from pg_views where viewname = 'mesa_total_pago'"},
        {1663, "visao vcrtemitente", "select count(*) from pg_views where viewname = 'vcrtemitente'"},
        {1672, "regime MEI", "select count(*) from regimetributario where codregime = 4 and nomeregime = 'MEI'"},
        {1704, "tabela config", "select count(*) from information_schema.tables where table_name = 'config'"},
        {1705, "tabela anotaaipedido", "select count(*) from information_schema.tables where table_name = 'anotaaipedido'"},
        {1729, "visao vtribprodutopdv", "select count(*) from pg_views where viewname = 'vtribprodutopdv'"},
        {1770, "coluna tempoconsultapedidoanotaai", "select count(*) from information_schema.columns where table_name = 'configuracao2' and column_name = 'tempoconsultapedidoanotaai'"},
        {1994, "visao venderecocliente", "select count(*) from pg_views where viewname = 'venderecocliente'"},
        {1995, "tabela dashboard_movimento", "select count(*) from information_schema.tables where table_name = 'dashboard_movimento'"},
        {2260, "chave nuvem", "select count(*) from config where chave = 'nuvem'"},
        {2329, "tabela ifood_loja", "select count(*) from information_schema.tables where table_name = 'ifood_loja'"},
    };
    QTemporaryDir pasta;
    zv::DefinePastaPrograma(pasta.path());
    BancoTemporario banco(std::string(), true);
    banco.Executa(std::string(zv::embutidos::BootstrapBanco()));
    Migrador migrador(banco);
    for (const auto& o : objetos) {
        EXPECT_EQ(migrador.Roda(o.versao).Falhas, 0);
        EXPECT_EQ(banco.Valor(o.existe), "0") << o.nome << " already before version " << o.versao;
        EXPECT_EQ(migrador.Roda(o.versao + 1).Falhas, 0);
        EXPECT_EQ(banco.Valor(o.existe), "1") << o.nome << " missing after version " << o.versao;
    }
    zv::DefinePastaPrograma(QString());
}

// ------------------------------------------------------------------------------ functions and views

TEST_F(Esquema, RemoveAcentoTrocaAsLetrasAcentuadasEMantemOResto)
{
    struct Caso {
        const char* entrada;
        const char* esperado;
    };
    for (const Caso& c : {Caso{"Ação Ônibus", "Acao Onibus"}, Caso{"áàãâä ÁÀÃÂÄ", "aaaaa AAAAA"},
                          Caso{"éèêë íìîï óòõôö úùûü", "eeee iiii ooooo uuuu"}, Caso{"ñÑçÇÿýÝ", "nNcCyyY"},
                          Caso{"São Paulo - SP, nº 10", "Sao Paulo - SP, nº 10"}, Caso{"", ""}}) {
        EXPECT_EQ(Banco().Valor(std::string("select remove_acento('") + c.entrada + "')"), c.esperado) << c.entrada;
    }
    EXPECT_EQ(Banco().Valor("select remove_acento(NULL) is null"), "t");
    // The accent-insensitive filter of the data access: column and value both stripped, then ilike.
    Banco().Executa("insert into cidade (nomecidade, uf, codigomunicipio) values ('Pão de Açúcar do Teste', 'AL', 2799999)");
    EXPECT_EQ(Banco().Coluna("select nomecidade from cidade where remove_acento(nomecidade) ilike remove_acento('%PAO DE ACUCAR DO T%')"),
              V{"Pão de Açúcar do Teste"});
}

TEST_F(Esquema, VcrtemitenteDaOCodigoDoRegimePelasSuasRegras)
{
    struct Caso {
        const char* regime;
        bool excesso, mei;
        const char* crt;
    };
    const std::vector<Caso> casos = {
        {"Simples Nacional", false, false, "1"}, {"Simples Nacional", true, false, "2"},
        {"Simples Nacional", false, true, "4"},  {"Simples Nacional", true, true, "3"},
        {"Regime Normal", false, false, "3"},    {"simples nacional", false, false, "3"},
    };
    const std::string cidade = Banco().Valor(
        "insert into cidade (nomecidade, uf, codigomunicipio) values ('Teste', 'SP', 3599999) returning codcidade");
    for (const auto& c : casos) {
        const std::string regime = Banco().Valor(std::string("insert into regimetributario (codregime, nomeregime) select max(codregime) + 1, '")
                                                 + c.regime + "' from regimetributario returning codregime");
        const std::string emitente = Banco().Valor("insert into emitente (codcidade, codregime, excessofaturamento, mei) values ("
                                                   + cidade + ", " + regime + ", " + (c.excesso ? "true" : "false") + ", "
                                                   + (c.mei ? "true" : "false") + ") returning codemitente");
        EXPECT_EQ(Banco().Valor("select crt from vcrtemitente where codemitente = " + emitente), c.crt)
            << c.regime << " excesso=" << c.excesso << " mei=" << c.mei;
    }
}

TEST_F(Esquema, VendereclienteJuntaAsPartesNaoVaziasDoEndereco)
{
    Banco().Executa("insert into cliente (codcliente, razaosocialnome, logradouro, numero, complemento, bairro) values "
                    "(900001, 'Completo', 'Rua A', '10', 'Apto 2', 'Centro'),"
                    "(900002, 'Sem numero', 'Rua B', '', NULL, 'Vila'),"
                    "(900003, 'Vazio', NULL, NULL, NULL, NULL),"
                    "(900004, 'So bairro', NULL, NULL, '', 'Jardim')");
    EXPECT_EQ(Banco().Coluna("select endereco from venderecocliente where codcliente > 900000 order by codcliente"),
              (V{"Rua A, 10 - Apto 2 - Centro", "Rua B - Vila", "", "- Jardim"}));
}

TEST_F(Esquema, VtribprodutopdvTemAsColunasQueOPdvImprime)
{
    EXPECT_EQ(Banco().Coluna("select column_name from information_schema.columns where table_name = 'vtribprodutopdv' "
                             "order by ordinal_position"),
              (V{"codproduto", "cstcsosn", "aliquotaicms", "codcfopsaida", "ncm", "cti", "cest", "ncmcorreto",
                 "contingenciaforcada", "unidademedida", "cclasstrib_nfce"}));
}

TEST_F(Esquema, VtribprodutopdvTomaCsosnNoSimplesECstNoRegimeNormal)
{
    Banco().Executa(
        "delete from emitente;"
        "insert into cfop (codcfop, codigo) values (900001, 5102), (900002, 5405);"
        "insert into aliquotaecf (cti, aliquota, codcfopsaida) values ('T18', 18, 900002);"
        "insert into ncm (ncm) values ('22021000');"
        "insert into produto (codproduto, cst, csosn, aliquotaicms, codcfop, ncm, cti, cest, unidademedida) values "
        "(900001, '000', '102', 18, 900001, ' 22021000 ', 'T18', '0300700', 'UN'),"
        "(900002, '060', '500', 18, NULL, '99999999', 'T18', '', 'KG'),"
        "(900003, '000', '102', 7, NULL, '', 'T07', '', 'UN');"
        "insert into cidade (codcidade, nomecidade, uf) values (900001, 'T', 'SP');"
        "insert into regimetributario (codregime, nomeregime) values (900001, 'Simples Nacional'), (900002, 'Regime Normal');"
        "insert into emitente (codcidade, codregime) values (900001, 900001)");
    // Product 3 has no CFOP of its own and no rate row: it is not listed.
    EXPECT_EQ(Banco().Coluna("select codproduto || ' ' || cstcsosn || ' ' || aliquotaicms || ' ' || codcfopsaida || ' ' || ncm "
                             "|| ' ' || coalesce(ncmcorreto, 'null') from vtribprodutopdv where codproduto > 900000 order by 1"),
              (V{"900001 102 0 900001 22021000 22021000", "900002 500 0 900002 99999999 null"}));
    Banco().Executa("update emitente set codregime = 900002");
    EXPECT_EQ(Banco().Coluna("select cstcsosn || ' ' || aliquotaicms from vtribprodutopdv where codproduto > 900000 order by codproduto"),
              (V{"000 18", "060 18"}));
}

// ------------------------------------------------------------------------------ tables and table orders

TEST_F(Esquema, MesaAbertaComItemSemImpressaoTemProducaoPendenteETotalPagoDescontaOTroco)
{
    Banco().Executa(
        "insert into pedido (codpedido, fechado) values (900001, false), (900002, false), (900003, true);"
        "insert into mesa (codmesa, nome, status, codpedido) values "
        "(900001, 'M1', 'ABERTA', 900001), (900002, 'M2', 'ABERTA', 900002), (900003, 'M3', 'LIVRE', NULL);"
        "insert into produto (codproduto, descricao) values (900001, 'X');"
        "insert into produtopedido (codproduto, codpedido, situacao, sequenciaacrescimo, impressao) values "
        "(900001, 900001, 'Válido', 0, NULL),"       // pending: valid main item not printed
        "(900001, 900002, 'Válido', 0, '1'),"        // printed
        "(900001, 900002, 'Cancelado', 0, NULL),"    // not valid
        "(900001, 900002, 'Válido', 5, NULL);"       // an add-on
        "insert into formapagamento (codformapagamento, descricao) values (900001, 'Dinheiro');"
        "insert into pagamentoparcial (codpedido, codformapagamento, valorpago, troco, cancelado) values "
        "(900001, 900001, 50, 5, false), (900001, 900001, 20, 0, false), (900001, 900001, 99, 0, true),"
        "(900003, 900001, 10, 0, false)");
    EXPECT_EQ(Banco().Coluna("select codmesa || ' ' || producaopendente from producao_pendente_mesa where codmesa > 900000"),
              V{"900001 true"});
    // The closed order and the order without payments have no row.
    EXPECT_EQ(Banco().Coluna("select codpedido || ' ' || totalpago from mesa_total_pago where codpedido > 900000"),
              V{"900001 65"});
}

TEST_F(Esquema, ItensDaMesaSaoNumeradosBloqueadosEMarcamAMesaQueSeLimpaAoFicarLivre)
{
    Banco().Executa(
        "insert into pedido (codpedido, fechado) values (900001, false);"
        "insert into mesa (codmesa, nome, status, codpedido, nomecliente, telefonecliente, nomecliente2, fecharmesa) "
        "values (900001, 'M1', 'ABERTA', 900001, 'Ana', '11999', 'Bia', true);"
        "insert into produto (codproduto, descricao) values (900001, 'X');"
        "insert into produtopedido (codproduto, codpedido, situacao, codprodutopedido, sequenciaacrescimo) values "
        "(900001, 900001, 'Válido', 77, 0), (900001, 900001, 'Válido', 0, 0)");
    const std::string principal = Banco().Valor("select min(sequencia) from produtopedido where codpedido = 900001");
    Banco().Executa("insert into produtopedido (codproduto, codpedido, situacao, codprodutopedido, sequenciaacrescimo) values "
                    "(900001, 900001, 'Válido', 9, " + principal + ")");
    // Main lines numbered 1, 2 whatever the insert carried; the add-on keeps its own.
    EXPECT_EQ(Banco().Coluna("select codprodutopedido from produtopedido where codpedido = 900001 order by sequencia"),
              (V{"1", "2", "9"}));
    EXPECT_EQ(Banco().Valor("select dataultimoitem = date_trunc('second', dataultimoitem) from mesa where codmesa = 900001"), "t");
    EXPECT_THROW(Banco().Executa("delete from produtopedido where codpedido = 900001"), std::runtime_error);

    Banco().Executa("update mesa set status = 'LIVRE' where codmesa = 900001");
    EXPECT_EQ(Banco().Valor("select coalesce(codpedido::text, 'null') || '|' || coalesce(dataultimoitem::text, 'null') || '|' "
                            "|| fecharmesa || '|' || nomecliente || '|' || telefonecliente || '|' || nomecliente2 "
                            "from mesa where codmesa = 900001"),
              "null|null|false|||");
}

// ------------------------------------------------------------------------------ change tracking

TEST_F(Esquema, ProdutoRegistraMudancasSoQuandoAlgoMuda)
{
    Banco().Executa("insert into produto (codproduto, descricao, quantidade) values (900001, 'X', 10);"
                    "update produto set updated_at = '2020-01-01' where codproduto = 900001");
    const auto offline = [&] { return Banco().Valor("select count(*) from offline_produto where codigo = 900001"); };
    const auto app = [&] { return Banco().Valor("select count(*) from app_update where codigo = 900001 and tabela = 'produto'"); };
    const std::string offlineAntes = offline();

    // The same quantity again, or only a bookkeeping column: nothing is recorded.
    Banco().Executa("update produto set quantidade = 10 where codproduto = 900001");
    Banco().Executa("update produto set marcador = true where codproduto = 900001");
    EXPECT_EQ(offline(), offlineAntes);
    EXPECT_EQ(app(), "0");
    EXPECT_EQ(Banco().Valor("select updated_at from produto where codproduto = 900001"), "2020-01-01 00:00:00");

    Banco().Executa("update produto set quantidade = 7 where codproduto = 900001");
    EXPECT_EQ(Banco().Valor("select quantidade || ' ' || quantidadeanterior from offline_produto where codigo = 900001 "
                            "order by codoffline_produto desc limit 1"),
              "7 10");
    EXPECT_EQ(app(), "1");
    EXPECT_EQ(Banco().Valor("select updated_at > '2020-01-01' and updated_at = date_trunc('second', updated_at) "
                            "from produto where codproduto = 900001"),
              "t");

    // Another column changes: the row is recorded, the stock list of the apps is not.
    Banco().Executa("update produto set descricao = 'Y' where codproduto = 900001");
    EXPECT_EQ(app(), "1");
}

TEST_F(Esquema, CadastrosGuardamAHoraDaUltimaMudancaEOsClientesSuaCopiaOffline)
{
    for (const char* tabela : {"config", "cliente", "cidade", "funcionario", "formapagamento", "dispositivos", "ifood_loja"}) {
        const std::string gatilho = std::string("tg_atualizar_timestamp_") + tabela;
        EXPECT_EQ(Banco().Valor("select count(*) from pg_trigger where tgname = '" + gatilho + "'"), "1") << gatilho;
    }
    const std::string cod = Banco().Valor("insert into config (chave, nome, identificador, conteudo, updated_at) "
                                          "values ('t', 'n', '', 'a', '2020-01-01') returning codconfig");
    Banco().Executa("update config set conteudo = 'b' where codconfig = " + cod);
    EXPECT_EQ(Banco().Valor("select updated_at > '2020-01-01' and updated_at = date_trunc('second', updated_at) "
                            "from config where codconfig = " + cod),
              "t");

    Banco().Executa("insert into cliente (codcliente, razaosocialnome) values (900001, 'A');"
                    "update cliente set razaosocialnome = 'B' where codcliente = 900001;"
                    "delete from cliente where codcliente = 900001");
    EXPECT_EQ(Banco().Coluna("select deletado from offline_cliente where codigo = 900001 order by codoffline_cliente"),
              (V{"f", "f", "t"}));

    // A seller row touches its staff member.
    const std::string func = Banco().Valor("insert into funcionario (nome, updated_at) values ('F', '2020-01-01') returning codfuncionario");
    Banco().Executa("insert into vendedor (codfuncionario, nome) values (" + func + ", 'F')");
    EXPECT_EQ(Banco().Valor("select updated_at > '2020-01-01' from funcionario where codfuncionario = " + func), "t");
}

// ------------------------------------------------------------------------------ rows of the scripts

TEST_F(Esquema, LinhasQueOsScriptsGravam)
{
    EXPECT_EQ(Banco().Coluna("select codconfiguracao from configuracao2"), V{"1"});
    EXPECT_EQ(Banco().Valor("select integracaoifood || ' ' || tempoconsultapedidoanotaai || ' ' || identificacaoacrescimo "
                            "from configuracao2"),
              "false 5 ACRESC:");
    EXPECT_EQ(Banco().Valor("select nomeregime from regimetributario where codregime = 4"), "MEI");
    EXPECT_EQ(Banco().Coluna("select chave || '|' || nome || '|' || identificador || '|' || conteudo from config "
                             "where chave = 'nuvem'"),
              V{"nuvem|permitir_importar_nuvem||True"});
    EXPECT_EQ(Banco().Valor("select nomepagamentonfce from formapagamento where descricao = 'SEM PAGAMENTO'"), "Sem pagamento");
    EXPECT_EQ(Banco().Valor("select count(*) from formapagamento where upper(nomepagamentonfce) = upper('Pagamento Instantâneo (PIX)')"),
              "1");
}

TEST_F(Esquema, ChaveNuvemExistenteEAtualizadaSemSegundaLinha)
{
    Banco().Executa("update config set conteudo = 'False' where chave = 'nuvem'");
    EXPECT_EQ(RodaDesde(2259).Falhas, 0);
    EXPECT_EQ(Banco().Coluna("select conteudo from config where chave = 'nuvem' and nome = 'permitir_importar_nuvem'"), V{"True"});

    Banco().Executa("delete from config where chave = 'nuvem'");
    EXPECT_EQ(RodaDesde(2259).Falhas, 0);
    EXPECT_EQ(Banco().Coluna("select identificador || '|' || conteudo from config where chave = 'nuvem'"), V{"|True"});
}

TEST_F(Esquema, PixNovoCopiaAsContasDoDinheiroENaoRepeteOMetodoExistente)
{
    Banco().Executa("delete from formapagamento where descricao = 'PIX';"
                    "insert into formapagamento (descricao) values ('DINHEIRO');"
                    "update formapagamento set codplanodecontascaixa = 11, codplanodecontasbanco = 12, "
                    "codplanodecontasreceber = 13, codplanocontasaidaretaguarda = 14 where upper(descricao) like '%DINHEIRO%'");
    EXPECT_EQ(RodaDesde(1322).Falhas, 0);
    EXPECT_EQ(Banco().Coluna("select descricao || ' ' || parcelas || ' ' || vendasemcadastro || ' ' || permitetroco || ' ' "
                             "|| tipotratamento || ' ' || codplanodecontascaixa || ' ' || codplanodecontasbanco || ' ' "
                             "|| codplanodecontasreceber || ' ' || codplanocontasaidaretaguarda from formapagamento "
                             "where nomepagamentonfce = 'Pagamento Instantâneo (PIX)'"),
              V{"PIX 0 true false Outras 11 12 13 14"});

    // A method with the PIX NFC-e name in other letter case already counts.
    Banco().Executa("update formapagamento set nomepagamentonfce = 'PAGAMENTO INSTANTÂNEO (PIX)', descricao = 'Pix da loja' "
                    "where descricao = 'PIX'");
    EXPECT_EQ(RodaDesde(1322).Falhas, 0);
    EXPECT_EQ(Banco().Valor("select count(*) from formapagamento where upper(nomepagamentonfce) = upper('Pagamento Instantâneo (PIX)')"),
              "1");
}

TEST_F(Esquema, RegiaoDasCidadesPeloPrimeiroDigitoDoCodigoIbge)
{
    // Codes that no real municipality has, so the test owns these rows whatever the database holds.
    Banco().Executa("insert into cidade (nomecidade, uf, codigomunicipio) values "
                    "('A', 'AM', 1999991), ('B', 'PE', 2999991), ('C', 'SP', 3999991), ('D', 'PR', 4999991), ('E', 'MT', 5999991)");
    EXPECT_EQ(RodaDesde(281).Falhas, 0);
    EXPECT_EQ(Banco().Coluna("select regiao from cidade where codigomunicipio in (1999991, 2999991, 3999991, 4999991, 5999991) "
                             "order by codigomunicipio"),
              (V{"Norte", "Nordeste", "Sudeste", "Sul", "Centro-Oeste"}));
}

// ------------------------------------------------------------------------------ keys the program relies on

TEST_F(Esquema, ChavesUnicasDoOutboxEDasLojasIfood)
{
    const char* movimento = "insert into dashboard_movimento (chave_integracao, origem, operacao, tipo, status_movimento, "
                            "cnpj_emitente, imei, payload_json) values ('k1', 'ENTREGA', 'FINALIZACAO', 'T', 'FECHADA', "
                            "'00', 'i', '{}') returning id";
    const std::string id = Banco().Valor(movimento);
    EXPECT_THROW(Banco().Valor(movimento), std::runtime_error);
    EXPECT_EQ(Banco().Valor("select status_fila || ' ' || tentativas from dashboard_movimento where id = " + id), "PENDENTE 0");
    Banco().Executa("insert into dashboard_movimento_item (dashboard_movimento_id) values (" + id + ");"
                    "insert into dashboard_movimento_pgto (dashboard_movimento_id) values (" + id + ");"
                    "delete from dashboard_movimento where id = " + id);
    EXPECT_EQ(Banco().Valor("select (select count(*) from dashboard_movimento_item) + (select count(*) from dashboard_movimento_pgto)"),
              "0");

    Banco().Executa("insert into ifood_loja (merchantid, nome, updated_at) values ('m1', 'Loja', '2020-01-01')");
    EXPECT_THROW(Banco().Executa("insert into ifood_loja (merchantid) values ('m1')"), std::runtime_error);
    Banco().Executa("update ifood_loja set selecionada = true where merchantid = 'm1'");
    EXPECT_EQ(Banco().Valor("select selecionada and updated_at > '2020-01-01' from ifood_loja where merchantid = 'm1'"), "t");
}

// A family database that never ran this program gets the program's own Anota AI acceptance marks from
// the catch-up; a rerun keeps the marks, one per order.
TEST_F(Esquema, MarcasDeAceiteAnotaAIUmaPorPedidoVemDoCatchUp)
{
    Banco().Executa("drop table integracao_anotaai_aceite");
    EXPECT_EQ(RodaDesde(2337).Falhas, 0);
    Banco().Executa("insert into integracao_anotaai_aceite (id) values ('p1')");
    EXPECT_THROW(Banco().Executa("insert into integracao_anotaai_aceite (id) values ('p1')"), std::runtime_error);
    EXPECT_EQ(RodaDesde(2337).Falhas, 0);
    EXPECT_EQ(Banco().Valor("select count(*) || '|' || bool_and(datasolicitacao is not null) from integracao_anotaai_aceite"), "1|true");
}

// ------------------------------------------------------------------------------ column rules of the catch-up

TEST_F(Esquema, CatchUpDaOsPadroesIndicesEObrigatoriasDasColunas)
{
    EXPECT_EQ(Banco().Coluna("select table_name || '.' || column_name || ' ' || is_nullable || ' ' || coalesce(column_default, '-') "
                             "from information_schema.columns where table_schema = current_schema() and (table_name, column_name) in ("
                             "('config', 'chave'), ('config', 'nome'), ('config', 'identificador'), ('config', 'conteudo'), "
                             "('emitente', 'codcidade'), ('emitente', 'codregime'), ('configuracao', 'taxaentrega'), "
                             "('movimentoacumulado', 'saldofinal'), ('movimentoacumulado', 'supervisor'), "
                             "('movimentoacumulado', 'exportado'), ('movimentoacumulado', 'scanntech_enviado'), "
                             "('movimentoacumulado', 'scanntech_promocaoativa'), ('movimentoacumulado', 'retaguarda')) "
                             "order by 1"),
              (V{"config.chave YES ''::character varying", "config.conteudo YES ''::text",
                 "config.identificador YES ''::character varying", "config.nome YES ''::character varying",
                 "configuracao.taxaentrega YES 0", "emitente.codcidade NO -", "emitente.codregime NO -",
                 "movimentoacumulado.exportado YES false", "movimentoacumulado.retaguarda YES false",
                 "movimentoacumulado.saldofinal YES 0", "movimentoacumulado.scanntech_enviado YES false",
                 "movimentoacumulado.scanntech_promocaoativa YES false", "movimentoacumulado.supervisor YES false"}));
    EXPECT_EQ(Banco().Coluna("select regexp_replace(indexdef, '^.* USING ', '') from pg_indexes "
                             "where schemaname = current_schema() and tablename = 'config' and indexname <> 'pkconfig' order by 1"),
              (V{"btree (chave)", "btree (chave, nome)", "btree (chave, nome, identificador)"}));
    const std::string linha = Banco().Valor("insert into config default values returning chave || '|' || nome || '|' || conteudo");
    EXPECT_EQ(linha, "||");
}

// The look-ups of the order import, the new-order bell and the outbox claim have their indexes; one that
// another program of the family already made on the same columns (with the same condition, for a partial
// one), under its own name, is not made twice.
TEST_F(Esquema, IndicesDaImportacaoEDaFilaSemRepetirOsDeOutroPrograma)
{
    const std::string indices = "select indexname || ' ' || regexp_replace(indexdef, '^.* USING ', '') from pg_indexes"
                                " where schemaname = current_schema() and ((tablename = 'cliente' and indexdef like '%(anotaai_id)')"
                                " or (tablename = 'entrega' and indexdef like '%(tipo, codentrega%')"
                                " or (tablename = 'anotaaipedido' and indexdef like '% WHERE %')"
                                " or indexname like 'idx_dashboard_movimento_na_fila%') order by 1";
    const std::string aberto = "btree (codanotaaipedido) WHERE (_check = ANY (ARRAY['0'::text, '1'::text]))";
    const std::string naoImportado = "btree (codanotaaipedido) WHERE ((codentrega IS NULL) AND (_check = ANY (ARRAY['1'::text, "
                                     "'2'::text, '-2'::text])) AND (COALESCE(erroimportacao, ''::text) <> ''::text))";
    const V esperados = {
        "idx_anotaaipedido_aberto " + aberto,
        "idx_anotaaipedido_nao_importado " + naoImportado,
        "idx_cliente_anotaai_id btree (anotaai_id)",
        "idx_dashboard_movimento_na_fila btree (cnpj_emitente, created_at, id) WHERE ((status_fila)::text = ANY "
        "((ARRAY['PENDENTE'::character varying, 'ERRO'::character varying, 'ENVIANDO'::character varying])::text[]))",
        "idx_dashboard_movimento_na_fila_emitente btree (upper(TRIM(BOTH FROM cnpj_emitente)), created_at, id) WHERE ((status_fila)::text = ANY "
        "((ARRAY['PENDENTE'::character varying, 'ERRO'::character varying, 'ENVIANDO'::character varying])::text[]))",
        "idx_entrega_tipo_codentrega btree (tipo, codentrega)"};
    EXPECT_EQ(Banco().Coluna(indices), esperados);

    // Another program's indexes: the same leading columns (an ordinary index), or the same definition (a
    // partial one), under other names.
    Banco().Executa("drop index idx_cliente_anotaai_id; create index cliente_anotaai on cliente (anotaai_id);"
                    "drop index idx_entrega_tipo_codentrega; create index entrega_tipo on entrega (tipo, codentrega, status);"
                    "drop index idx_anotaaipedido_aberto; create index pedido_aberto on anotaaipedido (codanotaaipedido) "
                    "where _check in ('0', '1');"
                    "drop index idx_anotaaipedido_nao_importado; create index pedido_sem_entrega on anotaaipedido (codanotaaipedido) "
                    "where codentrega is null and _check in ('1', '2', '-2') and coalesce(erroimportacao, '') <> ''");
    EXPECT_EQ(RodaDesde(2338).Falhas, 0);
    V depois = esperados;
    depois[0] = "pedido_aberto " + aberto;
    depois[1] = "pedido_sem_entrega " + naoImportado;
    depois[2] = "cliente_anotaai btree (anotaai_id)";
    depois.back() = "entrega_tipo btree (tipo, codentrega, status)";
    std::sort(depois.begin(), depois.end());
    EXPECT_EQ(Banco().Coluna(indices), depois);
}

TEST_F(Esquema, EmitenteComColunaNulaNaoFazOCatchUpFalhar)
{
    // A family database whose issuer has no city yet: the rule waits until the row is complete.
    Banco().Executa("alter table emitente alter codcidade drop not null, alter codregime drop not null;"
                    "insert into cidade (nomecidade, uf, codigomunicipio) values ('X', 'SP', 3999992);"
                    "insert into emitente (razaosocial) values ('SEM CIDADE')");
    const std::string obrigatorias = "select column_name || ' ' || is_nullable from information_schema.columns "
                                     "where table_schema = current_schema() and table_name = 'emitente' "
                                     "and column_name in ('codcidade', 'codregime') order by 1";
    EXPECT_EQ(RodaDesde(2336).Falhas, 0);
    EXPECT_EQ(Banco().Coluna(obrigatorias), (V{"codcidade YES", "codregime YES"}));
    Banco().Executa("update emitente set codcidade = (select codcidade from cidade where codigomunicipio = 3999992) "
                    "where codcidade is null");
    EXPECT_EQ(RodaDesde(2336).Falhas, 0);
    EXPECT_EQ(Banco().Coluna(obrigatorias), (V{"codcidade NO", "codregime YES"}));
}
