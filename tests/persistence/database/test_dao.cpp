// The generic data access against a real PostgreSQL: the statements it sends, the state it keeps between
// operations, insert-or-update with joins, large inserts on both paths, the array forms of update and
// delete, and the refusals that keep an unfiltered write from ever reaching the server.
#include "persistence/mapping/test_mapeamento_entidades.h"
#include "persistence/database/zvDAO.h"
#include "persistence/database/zvPoolQuery.h"
#include "persistence/database/zvTransacao.h"
#include "support/BancoTeste.h"
#include "support/ConexaoTeste.h"

#include <gtest/gtest.h>

using QuorvaneTest::BancoTeste;

namespace {

// A product with its group joined on PostgreSQL.
struct TProdutoTeste : TzvEntidade {
    ZV_ENTIDADE(TProdutoTeste, Tabela("produto", "produtos", "p"),
                RelacionamentoPg(" inner join grupo g on g.codgrupo = p.codgrupo "))
    ZV_PROP(int,       Codproduto, Campo("codproduto", "codproduto", "p", "p", ""), PKPg | PKMy)
    ZV_PROP(QString,   Nome,       Campo("nome", "nome", "p", "p", ""), FormatField(60, 0))
    ZV_PROP(int,       Codgrupo,   Campo("codgrupo", "codgrupo", "p", "p", ""), FKPg)
    ZV_PROP(QString,   Nomegrupo,  Campo("nomegrupo", "nomegrupo", "g", "g", ""), CampoJoinPg | CampoJoinMy)
    ZV_PROP(double,    Preco,      Campo("preco", "preco", "p", "p", ""), FormatField(13, 2))
    ZV_PROP(bool,      Ativo,      Campo("ativo", "ativo", "p", "p", ""))
    ZV_PROP(TDateTime, Created_at, Campo("created_at", "created_at", "p", "p", ""))
};

// The same table without any key flag.
struct TProdutoSemChave : TzvEntidade {
    ZV_ENTIDADE(TProdutoSemChave, Tabela("produto", "produtos", "p"))
    ZV_PROP(int,     Codproduto, Campo("codproduto", "codproduto", "p", "p", ""))
    ZV_PROP(QString, Nome,       Campo("nome", "nome", "p", "p", ""), FormatField(60, 0))
    ZV_PROP(int,     Codgrupo,   Campo("codgrupo", "codgrupo", "p", "p", ""))
};

// Twenty insert columns (the generated key stays out).
struct TLinhaTeste : TzvEntidade {
    ZV_ENTIDADE(TLinhaTeste, Tabela("linha", "linhas", "l"))
    ZV_PROP(int,       Codigo,  Campo("codigo", "codigo", "l", "l", ""), PKPg | AutoIncPG)
    ZV_PROP(int,       Lote,    Campo("lote", "lote", "l", "l", ""))
    ZV_PROP(QString,   T1,      Campo("t1", "t1", "l", "l", ""))
    ZV_PROP(QString,   T2,      Campo("t2", "t2", "l", "l", ""))
    ZV_PROP(QString,   T3,      Campo("t3", "t3", "l", "l", ""))
    ZV_PROP(QString,   T4,      Campo("t4", "t4", "l", "l", ""), FormatField(5, 0))
    ZV_PROP(QString,   T5,      Campo("t5", "t5", "l", "l", ""), VazioNull)
    ZV_PROP(QString,   T6,      Campo("t6", "t6", "l", "l", ""))
    ZV_PROP(QString,   T7,      Campo("t7", "t7", "l", "l", ""))
    ZV_PROP(QString,   T8,      Campo("t8", "t8", "l", "l", ""))
    ZV_PROP(QString,   T9,      Campo("t9", "t9", "l", "l", ""), FormatField(255, 0))
    ZV_PROP(int,       I1,      Campo("i1", "i1", "l", "l", ""))
    ZV_PROP(int,       I2,      Campo("i2", "i2", "l", "l", ""), FKPg)
    ZV_PROP(double,    D1,      Campo("d1", "d1", "l", "l", ""))
    ZV_PROP(double,    D2,      Campo("d2", "d2", "l", "l", ""), FormatField(13, 2))
    ZV_PROP(double,    D3,      Campo("d3", "d3", "l", "l", ""), DoubleZeroNull)
    ZV_PROP(bool,      B1,      Campo("b1", "b1", "l", "l", ""))
    ZV_PROP(bool,      B2,      Campo("b2", "b2", "l", "l", ""), BooleanFalseNull)
    ZV_PROP(TDateTime, Dh,      Campo("dh", "dh", "l", "l", ""))
    ZV_PROP(TDate,     Dia,     Campo("dia", "dia", "l", "l", ""))
    ZV_PROP(TDateTime, DhZero,  Campo("dhzero", "dhzero", "l", "l", ""))
};

// The null rules against columns that have defaults of their own.
struct TNuloComPadrao : TzvEntidade {
    ZV_ENTIDADE(TNuloComPadrao, Tabela("compadrao", "compadrao", "n"))
    ZV_PROP(int,     Codigo, Campo("codigo", "codigo", "n", "n", ""), PKPg)
    ZV_PROP(QString, Texto,  Campo("texto", "texto", "n", "n", ""), VazioNull)
    ZV_PROP(int,     Ref,    Campo("ref", "ref", "n", "n", ""), FKPg)
    ZV_PROP(double,  Valor,  Campo("valor", "valor", "n", "n", ""), DoubleZeroNull)
    ZV_PROP(QString, Livre,  Campo("livre", "livre", "n", "n", ""))
};

// One of each kind the mapping writes, for the new-row insert against the dataset path.
struct TTiposTeste : TzvEntidade {
    ZV_ENTIDADE(TTiposTeste, Tabela("tipos", "tipos", "t"))
    ZV_PROP(int,              Codigo,     Campo("codigo", "codigo", "t", "t", ""), PKPg)
    ZV_PROP(QString,          Texto,      Campo("texto", "texto", "t", "t", ""))
    ZV_PROP(QString,          Curto,      Campo("curto", "curto", "t", "t", ""))
    ZV_PROP(QString,          Vazio,      Campo("vazio", "vazio", "t", "t", ""), VazioNull)
    ZV_PROP(int,              Ref,        Campo("ref", "ref", "t", "t", ""), FKPg)
    ZV_PROP(int64_t,          Grande,     Campo("grande", "grande", "t", "t", ""))
    ZV_PROP(double,           Real,       Campo("real", "real", "t", "t", ""), FormatField(13, 2))
    ZV_PROP(Currency,         Dinheiro,   Campo("dinheiro", "dinheiro", "t", "t", ""))
    ZV_PROP(double,           Zero,       Campo("zero", "zero", "t", "t", ""), DoubleZeroNull)
    ZV_PROP(bool,             Sim,        Campo("sim", "sim", "t", "t", ""))
    ZV_PROP(bool,             Nao,        Campo("nao", "nao", "t", "t", ""), BooleanFalseNull)
    ZV_PROP(TDateTime,        Quando,     Campo("quando", "quando", "t", "t", ""))
    ZV_PROP(TDateTime,        QuandoZero, Campo("quandozero", "quandozero", "t", "t", ""))
    ZV_PROP(TDate,            Dia,        Campo("dia", "dia", "t", "t", ""))
    ZV_PROP(TDate,            DiaZero,    Campo("diazero", "diazero", "t", "t", ""))
    ZV_PROP(TTime,            Hora,       Campo("hora", "hora", "t", "t", ""))
    ZV_PROP(QByteArray,       Bytes,      Campo("bytes", "bytes", "t", "t", ""))
    ZV_PROP(QString,          Foto,       Campo("foto", "foto", "t", "t", ""), FotoBytea)
    ZV_PROP(Nullable<int>,    Talvez,     Campo("talvez", "talvez", "t", "t", ""))
    ZV_PROP(Nullable<double>, Talvez2,    Campo("talvez2", "talvez2", "t", "t", ""))
    ZV_PROP(QString,          Padrao,     Campo("padrao", "padrao", "t", "t", ""))
};

class Dao : public BancoTeste {
protected:
    Dao() { FBancoVazio = true; }
    void SetUp() override
    {
        BancoTeste::SetUp();
        Banco().Executa(
            "create table config (codconfig serial primary key, chave varchar(255), nome varchar(255), "
            "identificador varchar(255), conteudo text, created_at timestamp default now(), updated_at timestamp);"
            "create table grupo (codgrupo integer primary key, nomegrupo varchar(60));"
            "create table produto (codproduto serial primary key, nome varchar(60) not null, codgrupo integer, "
            "preco numeric(13,2), ativo boolean default true, created_at timestamp default now());"
            "create table linha (codigo serial primary key, lote int, t1 text, t2 text, t3 text, t4 varchar(5), "
            "t5 text, t6 text, t7 text, t8 text, t9 varchar(255), i1 int, i2 int, d1 float8, d2 numeric(13,2), d3 float8, b1 boolean, "
            "b2 boolean, dh timestamp, dia date, dhzero timestamp);"
            "create table compadrao (codigo serial primary key, texto text default 'padrão', ref int default 7, "
            "valor float8 default 1.5, livre text default 'livre');"
            "create table tipos (codigo serial primary key, texto text, curto varchar(5), vazio text default 'v', "
            "ref int default 3, grande int8, real numeric(13,3), dinheiro numeric(15,4), zero float8 default 1, "
            "sim boolean, nao boolean default true, quando timestamp(3), quandozero timestamp default now(), dia date, "
            "diazero date default current_date, hora time, bytes bytea, foto bytea, talvez int default 5, "
            "talvez2 float8, padrao text default 'p' not null, semmapa text default 'fora', "
            "dobro int8 generated always as (grande * 2) stored)");
        FConn = QuorvaneTest::ConectaBancoTeste(Banco());
        zv::MonitorSQL = [this](const QString& sql, const std::vector<TzvParametro>& params) {
            FEnviados.push_back({sql, params});
        };
    }
    void TearDown() override
    {
        zv::MonitorSQL = nullptr;
        TzvPoolQuery::RemoverConexao(FConn.get());
        FConn.reset();
        BancoTeste::TearDown();
    }
    template <class T> std::shared_ptr<izvDAO<T>> GetDao() { return TzvDAO<T>::New(FConn.get(), true); }
    template <class T> zv::NucleoDAO& Nucleo(izvDAO<T>& dao) { return static_cast<TzvDAO<T>&>(dao).Nucleo(); }
    std::string Valor(const std::string& sql) { return Banco().Valor(sql); }

    struct TEnviado {
        QString Sql;
        std::vector<TzvParametro> Params;
    };
    std::unique_ptr<TzvConexao> FConn;
    std::vector<TEnviado> FEnviados;
};

const QString selectConfig = QStringLiteral(
    "SELECT c.codconfig, c.chave, c.nome, c.identificador, c.conteudo, c.created_at, c.updated_at  FROM config c");

} // namespace

// ---------------------------------------------------------------------------------------------------------
TEST_F(Dao, ExemploDaConfigEnviaOTextoEsperadoEDevolveALinha)
{
    Banco().Executa("insert into config (chave, nome, identificador, conteudo) values "
                    "('anotaai', 'token', '', 'abc'), ('anotaai', 'ativo', '', 'true'), ('ifood', 'ativo', '', 'false')");
    auto dao = GetDao<TConfig>();
    dao->AddWhere("chave", "anotaai", twIgual).Order("nome").Find(1);

    ASSERT_EQ(FEnviados.size(), 1u);
    EXPECT_EQ(FEnviados[0].Sql, selectConfig + QStringLiteral("\n where (c.chave = :p_0) order by c.nome asc  limit 1 "));
    ASSERT_EQ(FEnviados[0].Params.size(), 1u);
    EXPECT_EQ(FEnviados[0].Params[0].Name, QLatin1String("p_0"));
    EXPECT_EQ(FEnviados[0].Params[0].DataType, ftString);
    EXPECT_EQ(FEnviados[0].Params[0].Value, Variant(QStringLiteral("anotaai")));

    ASSERT_EQ(dao->Itens().size(), 1u);
    EXPECT_EQ(dao->Itens()[0]->Nome, QLatin1String("ativo"));
    EXPECT_EQ(dao->Itens()[0]->Conteudo, QLatin1String("true"));
    EXPECT_EQ(dao->Itens()[0]->Codconfig, 2);
    EXPECT_FALSE(dao->Itens()[0]->Created_at.IsZero());
    auto primeiro = dao->First();
    EXPECT_EQ(primeiro->Nome, QLatin1String("ativo"));
    EXPECT_NE(primeiro.get(), dao->Itens()[0].get());

    // the same chain again reuses the thread's prepared statement
    dao->AddWhere("chave", "ifood", twIgual).Order("nome").Find(1);
    EXPECT_EQ(dao->Itens()[0]->Conteudo, QLatin1String("false"));
    EXPECT_EQ(FEnviados[1].Sql, FEnviados[0].Sql);

    // no rows: First gives a new empty record
    dao->AddWhere("chave", "nada", twIgual).Find();
    EXPECT_TRUE(dao->Itens().empty());
    EXPECT_EQ(dao->First()->Codconfig, 0);
}

TEST_F(Dao, CountGuardaOsFiltrosEFindOsLimpaMasGuardaOSelect)
{
    Banco().Executa("insert into config (chave, nome) select 'k' || (i % 3), 'n' || i from generate_series(1, 9) i");
    auto dao = GetDao<TConfig>();
    auto& nucleo = Nucleo(*dao);
    dao->Campos({"chave", "nome"}).AddWhere("chave", "k1", twIgual).Order("nome");
    EXPECT_EQ(dao->Count(), 3);
    EXPECT_FALSE(nucleo.Where().isEmpty());
    EXPECT_FALSE(nucleo.OrderTexto().isEmpty());
    EXPECT_EQ(nucleo.Params().size(), 1u);
    dao->Find();
    ASSERT_EQ(dao->Itens().size(), 3u);
    EXPECT_EQ(dao->Itens()[0]->Nome, QLatin1String("n1"));
    EXPECT_EQ(dao->Itens()[0]->Conteudo, QString());   // not selected
    EXPECT_TRUE(nucleo.Where().isEmpty());
    EXPECT_TRUE(nucleo.OrderTexto().isEmpty());
    EXPECT_TRUE(nucleo.Params().empty());
    EXPECT_TRUE(nucleo.Query().SQL().startsWith(QLatin1String("SELECT c.chave, c.nome")));
    dao->Find();   // the kept select, no filter
    EXPECT_EQ(dao->Itens().size(), 9u);

    // filters before Campos are lost; after it they hold
    dao->AddWhere("chave", "k2", twIgual).Campos({"nome"}).Find();
    EXPECT_EQ(dao->Itens().size(), 9u);
    dao->Campos({"nome"}).AddWhere("chave", "k2", twIgual).Find();
    EXPECT_EQ(dao->Itens().size(), 3u);

    // a filter naming no mapped column adds nothing; writes leave the filters alone
    dao->AddWhere("naoexiste", 1, twIgual);
    EXPECT_TRUE(nucleo.Where().isEmpty());
    dao->AddWhere("chave", "k0", twIgual);
    dao->Update({CampoValor("conteudo", "x", twIgual)}, {CampoValor("nome", "n3", twIgual)});
    EXPECT_EQ(nucleo.Params().size(), 1u);
    dao->Find();
    EXPECT_EQ(dao->Itens().size(), 3u);
}

TEST_F(Dao, FindFieldUpdateAtEmpresaEExecuteQuery)
{
    Banco().Executa("insert into config (chave, nome, conteudo, updated_at) values "
                    "('a', 'x', '1', '2025-01-01 10:00:00'), ('b', 'y', '2', '2025-06-01 10:00:00')");
    auto dao = GetDao<TConfig>();
    auto& nucleo = Nucleo(*dao);
    TField* f = dao->AddWhere("chave", "b", twIgual).FindField("conteudo");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->AsString(), QStringLiteral("2"));
    EXPECT_TRUE(nucleo.Where().isEmpty());
    EXPECT_EQ(dao->FindField("naoexiste"), nullptr);

    for (const char* nada : {"todos", "", "  "})
        dao->AddWhereUpdateAt(nada);
    dao->AddEmpresaID(7);   // PostgreSQL: one database per company, no condition
    EXPECT_TRUE(nucleo.Where().isEmpty());
    dao->Campos({"nome"}).AddWhereUpdateAt("2025-03-01 00:00:00").Find();
    ASSERT_EQ(dao->Itens().size(), 1u);
    EXPECT_EQ(dao->Itens()[0]->Nome, QLatin1String("y"));

    dao->ExecuteQuery("update config set conteudo = 'z'");
    EXPECT_EQ(Valor("select string_agg(conteudo, ',') from config"), "z,z");
    EXPECT_TRUE(nucleo.Query().SQL().isEmpty());
}

TEST_F(Dao, FiltroEntraAntesDoGroupByDeUmSelectAgrupado)
{
    Banco().Executa("insert into config (chave, nome) values ('a', 'x'), ('a', 'y'), ('b', 'z')");
    auto dao = GetDao<TConfig>();
    dao->CamposAgrupado({TCampoAgrupado("chave", TCATNenhum), TCampoAgrupado("nome", TCATMax)})
        .AddWhere("chave", "a", twIgual)
        .Find();
    ASSERT_EQ(dao->Itens().size(), 1u);
    EXPECT_EQ(dao->Itens()[0]->Nome, QLatin1String("y"));
    EXPECT_TRUE(FEnviados.back().Sql.contains(QLatin1String(" where (c.chave = :p_0)  GROUP BY")));
}

TEST_F(Dao, SoFindEFindOffsetTrocamOErroPorUmaExceptionComAMesmaMensagem)
{
    Banco().Executa("drop table config");
    auto dao = GetDao<TConfig>();
    dao->AddWhere("chave", "a", twIgual);
    try {
        dao->Find();
        FAIL();
    } catch (const EzvErroBanco&) {
        FAIL() << "Find let the database error through";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("config"))) << e.what();
    }
    EXPECT_TRUE(Nucleo(*dao).Where().isEmpty());   // cleared also on failure
    EXPECT_THROW(dao->FindOffset(10, 0), Exception);
    dao->AddWhere("chave", "a", twIgual);
    EXPECT_THROW(dao->Count(), EzvErroBanco);
    EXPECT_FALSE(Nucleo(*dao).Where().isEmpty());
    EXPECT_THROW(dao->FindPage(10, 0), EzvErroBanco);
}

TEST_F(Dao, PaginasComTotalEProximaPagina)
{
    Banco().Executa("insert into config (chave, nome) select 'k', lpad(i::text, 2, '0') from generate_series(1, 25) i");
    auto dao = GetDao<TConfig>();
    auto p1 = dao->Order("nome").FindPage(10, 0);
    EXPECT_EQ(p1->Items.size(), 10u);
    EXPECT_TRUE(p1->HasNextPage);
    EXPECT_EQ(p1->TotalItems, 25);
    auto p3 = dao->Order("nome").FindPage(10, 20);
    ASSERT_EQ(p3->Items.size(), 5u);
    EXPECT_EQ(p3->Items[0]->Nome, QLatin1String("21"));
    EXPECT_FALSE(p3->HasNextPage);
    EXPECT_EQ(p3->ToJSON().left(9), QStringLiteral("{\"items\":"));
    auto vazia = dao->AddWhere("chave", "nada", twIgual).FindPage(0, -5);
    EXPECT_EQ(vazia->Limit, 1);
    EXPECT_EQ(vazia->Offset, 0);
    EXPECT_EQ(vazia->TotalItems, 0);
    EXPECT_TRUE(vazia->Items.empty());
    EXPECT_FALSE(vazia->HasNextPage);
    EXPECT_TRUE(Nucleo(*dao).Where().isEmpty());
}

TEST_F(Dao, UltimaAtualizacaoEDownloadIncremental)
{
    auto dao = GetDao<TConfig>();
    EXPECT_EQ(dao->UltimoUpdateData(0), QStringLiteral("1899-12-30 00:00:00"));
    Banco().Executa("insert into config (chave, nome, updated_at) select 'k', 'n' || i, "
                    "timestamp '2025-01-01 00:00:00' + i * interval '1 minute' from generate_series(1, 301) i");
    EXPECT_EQ(dao->UltimoUpdateData(0), QStringLiteral("2025-01-01 05:01:00"));
    EXPECT_EQ(DescompactaGZip(dao->UltimoUpdate(0)), QStringLiteral("2025-01-01 05:01:00"));

    TAtualizacaoApp<TConfig> att;
    att.Pagina = 1;
    att.DataInicio = EncodeDateTime(2025, 1, 1, 0, 1, 0);   // after the first row
    dao->FindUpdate(att);
    EXPECT_EQ(att.QtdRegistros, 300);
    EXPECT_EQ(att.QtdPagina, 1);
    EXPECT_EQ(att.Dados.size(), 300u);
    EXPECT_EQ(att.MaxDate, EncodeDateTime(2025, 1, 1, 5, 1, 0));
    EXPECT_EQ(att.DataInicio, att.MaxDate);
}

// ---------------------------------------------------------------------------------------------------------
TEST_F(Dao, NuloDoMapeamentoEhGravadoComoNuloMesmoComPadraoNaColuna)
{
    auto dao = GetDao<TNuloComPadrao>();
    const std::string linha =
        "select coalesce(texto, 'nulo') || ',' || coalesce(ref::text, 'nulo') || ',' || coalesce(valor::text, 'nulo') "
        "|| ',' || coalesce(livre, 'nulo') from compadrao where codigo = ";

    // An empty text, a zero reference and a zero float are null by the mapping, on insert as on update;
    // only the key is left to its default (the sequence).
    TNuloComPadrao novo;
    dao->InsertOrUpdate(novo);
    EXPECT_EQ(novo.Codigo, 1);
    EXPECT_EQ(Valor(linha + "1"), "nulo,nulo,nulo,");

    TNuloComPadrao cheio;
    cheio.Texto = "a";
    cheio.Ref = 3;
    cheio.Valor = 2;
    cheio.Livre = "b";
    dao->InsertOrUpdate(cheio);
    cheio.Texto.clear();
    cheio.Ref = 0;
    cheio.Valor = 0;
    dao->InsertOrUpdate(cheio);
    EXPECT_EQ(Valor(linha + std::to_string(cheio.Codigo)), "nulo,nulo,nulo,b");

    // Stored without its key: the key alone comes from the table.
    TNuloComPadrao semChave;
    semChave.Codigo = 99;
    dao->InsertSemPkERetorno(semChave);
    EXPECT_EQ(Valor("select count(*) from compadrao where codigo = 99"), "0");
    EXPECT_EQ(Valor(linha + "(select max(codigo) from compadrao)"), "nulo,nulo,nulo,");
}

// ---------------------------------------------------------------------------------------------------------
TEST_F(Dao, InsereOuAlteraRegistroComJuncaoELeAsColunasDaJuncao)
{
    Banco().Executa("insert into grupo values (1, 'Bebidas'), (2, 'Lanches')");
    auto dao = GetDao<TProdutoTeste>();

    TProdutoTeste novo;
    novo.Nome = "Suco";
    novo.Codgrupo = 1;
    novo.Preco = 7.555;
    novo.Ativo = false;
    dao->InsertOrUpdate(novo);
    EXPECT_EQ(novo.Codproduto, 1);   // the next value of the key's sequence
    EXPECT_EQ(novo.Nomegrupo, QLatin1String("Bebidas"));
    EXPECT_TRUE(novo.Created_at.IsZero());   // a zero date is written as null, the column's default aside
    EXPECT_EQ(Valor("select nome || ',' || preco || ',' || ativo || ',' || (created_at is not null) from produto"),
              "Suco,7.56,false,false");

    TProdutoTeste existente;
    existente.Codproduto = 1;
    existente.Nome = "Suco de laranja";
    existente.Codgrupo = 2;
    existente.Preco = 8;
    existente.Ativo = true;
    dao->InsertOrUpdate(existente);
    EXPECT_EQ(existente.Nomegrupo, QLatin1String("Lanches"));
    EXPECT_EQ(Valor("select count(*) || ',' || max(nome) || ',' || max(codgrupo) || ',' || bool_and(ativo) from produto"),
              "1,Suco de laranja,2,true");
    // the zero date of the record was written as null on the update, as the mapping says
    EXPECT_EQ(Valor("select (created_at is null)::text from produto"), "true");
    EXPECT_TRUE(existente.Created_at.IsZero());
}

TEST_F(Dao, InsereOuAlteraSemLinhaNaJuncaoNaoApagaORegistro)
{
    auto dao = GetDao<TProdutoTeste>();
    TProdutoTeste p;
    p.Nome = "Sem grupo";
    p.Codgrupo = 99;   // no such group: the inner join finds nothing on the re-read
    p.Preco = 3.5;
    p.Ativo = true;
    dao->InsertOrUpdate(p);
    EXPECT_EQ(Valor("select count(*) from produto"), "1");
    EXPECT_EQ(p.Nome, QLatin1String("Sem grupo"));
    EXPECT_TRUE(p.Ativo);
    EXPECT_EQ(p.Preco, 3.5);
    EXPECT_EQ(p.Codproduto, 1);
}

TEST_F(Dao, InsereSemChaveDeixaOBancoGerarEDevolveNada)
{
    auto dao = GetDao<TProdutoTeste>();
    TProdutoTeste p;
    p.Codproduto = 0;
    p.Nome = "Novo";
    dao->InsertSemPkERetorno(p);
    dao->InsertSemPkERetorno(p);
    EXPECT_EQ(Valor("select string_agg(codproduto::text, ',' order by codproduto) from produto"), "1,2");
    // the record's zero date is written as null like every other null of the mapping; only the key is the table's
    EXPECT_EQ(Valor("select (bool_and(not ativo) and bool_and(created_at is null))::text from produto"), "true");
    EXPECT_EQ(p.Codproduto, 0);
    EXPECT_TRUE(Nucleo(*dao).Query().SQL().isEmpty());
}

TEST_F(Dao, ClasseSemChaveNuncaAlteraNemApagaSemCondicao)
{
    Banco().Executa("insert into produto (nome, codgrupo) values ('a', 1), ('b', 1)");
    auto dao = GetDao<TProdutoSemChave>();
    TProdutoSemChave p;
    p.Codproduto = 1;
    p.Nome = "trocado";
    EXPECT_THROW(dao->Update(p), Exception);
    EXPECT_THROW(dao->Update({"nome"}, p), Exception);
    EXPECT_THROW(dao->InsertOrUpdate(p), Exception);
    EXPECT_THROW(dao->InsertSemPkERetorno(p), Exception);
    // conditions that all fall away (no such column) leave no condition at all
    EXPECT_THROW(dao->Update({CampoValor("nome", "x", twIgual)}, {CampoValor("naoexiste", 1, twIgual)}), Exception);
    EXPECT_THROW(dao->Update({CampoValor("nome", "x", twIgual)}, {}), Exception);
    EXPECT_THROW(dao->Delete(std::vector<TCampoValor>{CampoValor("naoexiste", 1, twIgual)}), Exception);
    EXPECT_EQ(Valor("select string_agg(nome, ',' order by codproduto) from produto"), "a,b");
    try {
        dao->Update(p);
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("TProdutoSemChave"))) << e.what();
    }
}

TEST_F(Dao, FormasDeArrayAlteramEApagamExatamenteAsLinhasNomeadas)
{
    Banco().Executa("insert into grupo values (1, 'G')");
    Banco().Executa("insert into produto (nome, codgrupo, preco) select 'p' || i, 1, i from generate_series(1, 6) i");
    auto dao = GetDao<TProdutoTeste>();
    dao->Update({CampoValor("preco", 99.0, twIgual), CampoValor("nome", "alterado", twIgual)},
                {CampoValor("codproduto", std::vector<int>{2, 4}, twIn), CampoValor("preco", 3.0, twMaior)});
    EXPECT_EQ(Valor("select string_agg(codproduto || '=' || nome || '/' || preco, ',' order by codproduto) from produto"),
              "1=p1/1.00,2=p2/2.00,3=p3/3.00,4=alterado/99.00,5=p5/5.00,6=p6/6.00");
    dao->Delete({CampoValor("codproduto", std::vector<int>{1, 5, 6}, twIn), CampoValor("nome", "p6", twDiferente)});
    EXPECT_EQ(Valor("select string_agg(codproduto::text, ',' order by codproduto) from produto"), "2,3,4,6");
    dao->Delete("codproduto", 3);
    EXPECT_EQ(Valor("select string_agg(codproduto::text, ',' order by codproduto) from produto"), "2,4,6");
    // Update of a record touches its own row only
    TProdutoTeste r;
    r.Codproduto = 6;
    r.Nome = "seis";
    r.Codgrupo = 1;
    dao->Update({"nome"}, r);
    EXPECT_EQ(Valor("select string_agg(nome, ',' order by codproduto) from produto"), "p2,alterado,seis");
}

TEST_F(Dao, InsertAbaixoENoLimiteDe60000ValoresGravaOMesmoTexto)
{
    const QString textos[] = {QStringLiteral("D'Ávila"), QStringLiteral("barra \\ invertida"), QStringLiteral("\\'"),
                              QStringLiteral("''"), QStringLiteral("abcdefgh"), QString(), QStringLiteral(":p_0 $1 $$"),
                              QStringLiteral("ação\nlinha")};
    auto lote = [&](int n, int numero) {
        TObjectList<TLinhaTeste> lista;
        for (int i = 0; i < n; ++i) {
            auto l = std::make_unique<TLinhaTeste>();
            l->Lote = numero;
            l->T1 = textos[0];
            l->T2 = textos[1];
            l->T3 = textos[2];
            l->T4 = textos[4];   // cut to 5
            l->T5 = textos[5];   // empty: null
            l->T6 = textos[3];
            l->T7 = textos[6];
            l->T8 = textos[7];
            l->T9 = textos[1] + textos[0];
            l->I1 = -7;
            l->I2 = 0;          // foreign key 0: null
            l->D1 = 0.1;
            l->D2 = 2.675;
            l->D3 = 0;          // null
            l->B1 = true;
            l->B2 = false;      // null
            l->Dh = EncodeDateTime(2025, 12, 31, 23, 59, 58);
            l->Dia = EncodeDate(2024, 2, 29);
            lista.push_back(std::move(l));
        }
        return lista;
    };
    auto dao = GetDao<TLinhaTeste>();
    auto abaixo = lote(2999, 1);
    dao->Insert(true, abaixo);
    ASSERT_FALSE(FEnviados.empty());
    EXPECT_EQ(FEnviados.back().Params.size(), 2999u * 20u);   // the values travel as parameters
    auto noLimite = lote(3000, 2);
    dao->Insert(true, noLimite);
    EXPECT_TRUE(FEnviados.back().Params.empty());   // one literal statement
    EXPECT_TRUE(Nucleo(*dao).Query().SQL().isEmpty());

    EXPECT_EQ(Valor("select count(*) from linha where lote = 1"), "2999");
    EXPECT_EQ(Valor("select count(*) from linha where lote = 2"), "3000");
    // every column holds one value per batch, and the same in both
    const char* colunas[] = {"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9", "i1", "i2", "d1", "d2", "d3", "b1", "b2", "dh", "dia", "dhzero"};
    for (const char* c : colunas) {
        const std::string col = c;
        EXPECT_EQ(Valor("select count(distinct coalesce(" + col + "::text, '<null>')) from linha"), "1") << col;
    }
    TzvDataSet q(FConn.get());
    q.SetSQL("select t1, t2, t3, t4, t5, t6, t7, t8, t9, d2::text as d2 from linha where lote = 2 limit 1");
    q.Open();
    EXPECT_EQ(q.FieldByName("t1").AsString(), textos[0]);
    EXPECT_EQ(q.FieldByName("t2").AsString(), textos[1]);
    EXPECT_EQ(q.FieldByName("t3").AsString(), textos[2]);
    EXPECT_EQ(q.FieldByName("t4").AsString(), QStringLiteral("abcde"));
    EXPECT_TRUE(q.FieldByName("t5").IsNull());
    EXPECT_EQ(q.FieldByName("t6").AsString(), textos[3]);
    EXPECT_EQ(q.FieldByName("t7").AsString(), textos[6]);
    EXPECT_EQ(q.FieldByName("t8").AsString(), textos[7]);
    EXPECT_EQ(q.FieldByName("t9").AsString(), textos[1] + textos[0]);
    EXPECT_EQ(q.FieldByName("d2").AsString(), QStringLiteral("2.67"));   // 2.675 is 2.67499… in binary
}

TEST_F(Dao, EscritasDentroDoEscopoNaoConfirmamSozinhas)
{
    Banco().Executa("insert into grupo values (1, 'G')");
    auto dao = GetDao<TProdutoTeste>();
    try {
        TzvTransacao t(*FConn);
        TProdutoTeste p;
        p.Nome = "um";
        p.Codgrupo = 1;
        dao->InsertOrUpdate(p);
        TObjectList<TProdutoTeste> lista;
        lista.push_back(std::make_unique<TProdutoTeste>());
        lista.back()->Nome = "dois";
        dao->Insert(true, lista);
        dao->Update({CampoValor("nome", "x", twIgual)}, {CampoValor("codgrupo", 1, twIgual)});
        EXPECT_EQ(Valor("select count(*) from produto"), "0");   // another session sees nothing yet
        throw std::runtime_error("a importação falhou");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Valor("select count(*) from produto"), "0");
    EXPECT_FALSE(FConn->InTransaction());
}

// ---------------------------------------------------------------------------------------------------------
TEST_F(Dao, NovaLinhaEntraNumComandoComOsMesmosValoresQueADoDataSet)
{
    auto preenche = [](TTiposTeste& t) {
        t.Texto = QStringLiteral("D'Ávila \\ $1 :p_0");
        t.Curto = QStringLiteral("abcdefgh");   // cut to the column's size
        t.Ref = 0;                             // null, the column's default aside
        t.Grande = 9000000000LL;
        t.Real = 1.238;                        // the column keeps three places
        t.Dinheiro = Currency(12.3456);
        t.Sim = false;
        t.Quando = EncodeDateTime(2025, 12, 31, 23, 59, 58, 123);
        t.Dia = EncodeDate(2024, 2, 29);
        t.Hora = TTime(EncodeDateTime(1899, 12, 30, 7, 5, 3).Valor);
        t.Bytes = QByteArray("a\0b\\c", 5);
        t.Foto = QString::fromLatin1(QByteArray("\x01\x02\xff", 3).toBase64());
        t.Talvez2 = 2.5;
        t.Padrao = QStringLiteral("dado");
    };
    auto dao = GetDao<TTiposTeste>();
    TTiposTeste aquece;
    preenche(aquece);
    dao->InsertOrUpdate(aquece);   // the first of the session also reads the table's shape

    TTiposTeste nova;
    preenche(nova);
    const uint64_t antes = FConn->ComandosEnviados();
    dao->InsertOrUpdate(nova);
    EXPECT_EQ(FConn->ComandosEnviados() - antes, 1u);
    EXPECT_EQ(nova.Codigo, 2);
    EXPECT_EQ(nova.Curto, QLatin1String("abcde"));   // the row as stored came back
    EXPECT_FALSE(nova.Talvez.HasValue());

    // A caller-chosen key takes the dataset path: both rows must hold the same values.
    TTiposTeste escolhida;
    preenche(escolhida);
    escolhida.Codigo = 1000;
    dao->InsertOrUpdate(escolhida);
    const std::string linha =
        "select (to_jsonb(t) - 'codigo')::text from tipos t where codigo = ";
    EXPECT_EQ(Valor(linha + "2"), Valor(linha + "1000"));
    EXPECT_EQ(Valor("select concat_ws(',', curto, ref is null, real, dinheiro, zero is null, sim, nao is null, quando, "
                    "quandozero is null, diazero is null, hora, encode(bytes, 'hex'), encode(foto, 'hex'), talvez is null, "
                    "semmapa, dobro) from tipos where codigo = 2"),
              "abcde,t,1.238,12.3456,t,f,t,2025-12-31 23:59:58.123,t,t,07:05:03,6100625c63,0102ff,t,fora,18000000000");
}

TEST_F(Dao, NovaLinhaComGatilhoAposInserirEhLidaDeVoltaDepoisDele)
{
    Banco().Executa("create function marca() returns trigger language plpgsql as $$ begin "
                    "update compadrao set livre = 'pelo gatilho' where codigo = new.codigo; return new; end $$;"
                    "create trigger tg_marca after insert on compadrao for each row execute function marca()");
    auto dao = GetDao<TNuloComPadrao>();
    TNuloComPadrao n;
    n.Livre = "dado";
    dao->InsertOrUpdate(n);
    EXPECT_EQ(n.Codigo, 1);
    EXPECT_EQ(n.Livre, QLatin1String("pelo gatilho"));
}

// An AFTER trigger's writes are invisible to the statement that fires it: the row is read back by a later
// statement only when the trigger may write what the class's select reads (the table itself, a joined
// table, or a table named only at run time); a trigger that keeps a journal of its own costs nothing.
TEST_F(Dao, GatilhoAposSoFazLerDeNovoQuandoPodeEscreverOQueOSelectLe)
{
    Banco().Executa("create table diario (tabela text, codigo int, nome text);"
                    "insert into grupo values (1, 'Bebidas')");
    struct TCaso {
        const char* Nome;
        const char* Corpo;       // the trigger function's statements
        bool LeDeNovo;
        const char* Produto;     // the name the record must hold after the write; null: the one it sent
        const char* Grupo;       // the joined name it must hold; null: "gatilho:" + the name it sent
    };
    const TCaso casos[] = {
        {"diario", "insert into diario values (tg_op, new.codproduto, new.nome);", false, nullptr, "Bebidas"},
        {"propria", "update produto set nome = 'pelo gatilho' where codproduto = new.codproduto "
                    "and nome <> 'pelo gatilho';", true, "pelo gatilho", "Bebidas"},
        {"juntada", "update grupo set nomegrupo = 'gatilho:' || new.nome where codgrupo = new.codgrupo;", true, nullptr,
         nullptr},
        {"dinamica", "execute format('update %I set nome = $1 where codproduto = $2 and nome <> $1', tg_table_name) "
                     "using 'pelo gatilho'::text, new.codproduto;", true, "pelo gatilho", "Bebidas"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Banco().Executa(std::string("drop trigger if exists tg_caso on produto;"
                                    "update grupo set nomegrupo = 'Bebidas';"
                                    "create or replace function caso() returns trigger language plpgsql as $$ begin ")
                        + c.Corpo
                        + " return new; end $$;"
                          "create trigger tg_caso after insert or update on produto for each row execute function caso()");
        TzvPoolQuery::RemoverConexao(FConn.get());
        FConn = QuorvaneTest::ConectaBancoTeste(Banco());   // a new session reads the triggers again
        auto dao = GetDao<TProdutoTeste>();
        TProdutoTeste aquece;
        aquece.Nome = "aquece";
        aquece.Codgrupo = 1;
        dao->InsertOrUpdate(aquece);   // the first of the session also reads the table's shape

        auto confere = [&](const TProdutoTeste& p, const QString& enviado) {
            EXPECT_EQ(p.Nome, c.Produto ? QString::fromUtf8(c.Produto) : enviado);
            EXPECT_EQ(p.Nomegrupo, c.Grupo ? QString::fromUtf8(c.Grupo) : QStringLiteral("gatilho:") + enviado);
            EXPECT_EQ(QString::fromStdString(Valor("select nome from produto where codproduto = "
                                                   + std::to_string(p.Codproduto))),
                      p.Nome);
        };
        TProdutoTeste p;
        p.Nome = "Suco";
        p.Codgrupo = 1;
        uint64_t antes = FConn->ComandosEnviados();
        dao->InsertOrUpdate(p);
        EXPECT_EQ(FConn->ComandosEnviados() - antes, c.LeDeNovo ? 2u : 1u);
        EXPECT_EQ(p.Codproduto, aquece.Codproduto + 1);
        confere(p, QStringLiteral("Suco"));

        p.Nome = "Chá";
        antes = FConn->ComandosEnviados();
        dao->InsertOrUpdate(p);
        if (c.LeDeNovo)
            EXPECT_GT(FConn->ComandosEnviados() - antes, 2u);
        else
            EXPECT_EQ(FConn->ComandosEnviados() - antes, 2u);   // the row as stored, then the change with its read-back
        confere(p, QStringLiteral("Chá"));
    }
    EXPECT_EQ(Valor("select string_agg(nome, ',' order by nome) from diario"), "Chá,Suco,aquece");
}

TEST_F(Dao, NovaLinhaRecusadaLevantaOErroDoBancoComOEstado)
{
    auto dao = GetDao<TTiposTeste>();
    TTiposTeste t;
    t.Grande = 1;
    Banco().Executa("alter table tipos add constraint grande_positivo check (grande > 1)");
    try {
        dao->InsertOrUpdate(t);
        FAIL() << "the check constraint should refuse the row";
    } catch (const EzvErroBanco& e) {
        EXPECT_EQ(e.SqlState(), QLatin1String("23514"));
    }
    EXPECT_EQ(t.Codigo, 0);
    EXPECT_EQ(Valor("select count(*) from tipos"), "0");
}

TEST_F(Dao, LinhaExistenteEhAlteradaELidaDeVoltaNumComandoDepoisDaLeitura)
{
    Banco().Executa("insert into grupo values (1, 'Bebidas'), (2, 'Lanches');"
                    "insert into produto (codproduto, nome, codgrupo, preco, ativo) values (5, 'Suco', 1, 7, true)");
    auto dao = GetDao<TProdutoTeste>();
    TProdutoTeste p;
    p.Codproduto = 5;
    p.Nome = "Suco de uva";
    p.Codgrupo = 2;
    p.Preco = 8.5;
    p.Ativo = false;
    dao->InsertOrUpdate(p);   // the first of the session also reads the table's description
    p.Ativo = true;
    const uint64_t antes = FConn->ComandosEnviados();
    dao->InsertOrUpdate(p);
    EXPECT_EQ(FConn->ComandosEnviados() - antes, 2u);   // the row as stored, then the change with its read-back
    EXPECT_EQ(p.Nomegrupo, QLatin1String("Lanches"));
    EXPECT_EQ(Valor("select nome || ',' || codgrupo || ',' || preco || ',' || ativo from produto"), "Suco de uva,2,8.50,true");

    // no row through the inner join: the change is stored and the record keeps what it had
    p.Codgrupo = 99;
    p.Nomegrupo = "antes";
    dao->InsertOrUpdate(p);
    EXPECT_EQ(Valor("select codgrupo from produto"), "99");
    EXPECT_EQ(p.Nomegrupo, QLatin1String("antes"));
    EXPECT_EQ(p.Codproduto, 5);

    // what an AFTER UPDATE trigger writes shows in the record
    Banco().Executa("create function renomeia() returns trigger language plpgsql as $$ begin "
                    "if new.nome <> 'pelo gatilho' then update produto set nome = 'pelo gatilho' where codproduto = new.codproduto; "
                    "end if; return new; end $$;"
                    "create trigger tg_renomeia after update on produto for each row execute function renomeia()");
    TzvPoolQuery::RemoverConexao(FConn.get());
    FConn = QuorvaneTest::ConectaBancoTeste(Banco());   // a new session reads the table's description again
    auto outro = GetDao<TProdutoTeste>();
    p.Codgrupo = 1;
    p.Nome = "Chá";
    outro->InsertOrUpdate(p);
    EXPECT_EQ(p.Nome, QLatin1String("pelo gatilho"));
    EXPECT_EQ(p.Nomegrupo, QLatin1String("Bebidas"));
}
