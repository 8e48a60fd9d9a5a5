// Daily numbers of delivery and counter orders, the creation of an order and its save (default customer,
// print marks, dashboard notice), on a clone of the migrated company database. The concurrency test
// starts this same executable a second time as the other copy of the program.
#include "BancoPedidos.h"
#include "orders/ControllerEntrega.h"
#include "persistence/database/zvDataSet.h"
#include "persistence/database/zvTransacao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

using namespace QuorvaneTest;
namespace ce = controller::entrega;

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

struct TNumeros {
    int entrega, balcao;
    bool operator==(const TNumeros&) const = default;
};
std::ostream& operator<<(std::ostream& os, const TNumeros& n) { return os << "{" << n.entrega << ", " << n.balcao << "}"; }

} // namespace

class SequenciaDiaria : public BancoPedidos {
protected:
    void SetUp() override
    {
        BancoPedidos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        FCliente = NovoCliente("Ana");
    }
    void Configura(bool unificada, bool zerar, double taxa = 0)
    {
        Executa(std::string("update configuracao set sequenciaunificada = ") + (unificada ? "true" : "false")
                + ", zerarsequenciadiaria = " + (zerar ? "true" : "false") + ", zerarsequenciadiariabalcao = "
                + (zerar ? "true" : "false") + ", taxaentrega = " + std::to_string(taxa));
    }
    TNumeros Nova(const QString& tipo, int cliente = -1)
    {
        const auto e = ce::NovaEntrega(cliente < 0 ? FCliente : cliente, tipo);
        EXPECT_GT(e->Codentrega, 0);
        const std::string banco = Valor("select coalesce(sequenciadiariaentrega, -1) || '|' || coalesce(sequenciadiariabalcao, -1) "
                                        "from entrega where codentrega = " + Texto(e->Codentrega));
        EXPECT_EQ(banco, Texto(e->Sequenciadiariaentrega) + "|" + Texto(e->Sequenciadiariabalcao)) << "the record holds the stored row";
        return {e->Sequenciadiariaentrega, e->Sequenciadiariabalcao};
    }
    std::string Flags() { return Valor("select string_agg(zerarsequenciadiaria || '/' || zerarsequenciadiariabalcao, ',' order by codconfiguracao) from configuracao"); }
    int FCliente = 0;
};

TEST_F(SequenciaDiaria, PorTipoCadaTipoContaOSeuEOutrosTiposSaoBalcao)
{
    Configura(false, false, 4.5);
    EXPECT_EQ(Nova("ENTREGA"), (TNumeros{1, 0}));
    EXPECT_EQ(Nova("BALCAO"), (TNumeros{0, 1}));
    EXPECT_EQ(Nova("ENTREGA"), (TNumeros{2, 0}));
    EXPECT_EQ(Nova("entrega"), (TNumeros{0, 1})) << "another case is another tipo, with its own latest number";
    // Orders of other programs and earlier days count: only the latest row of the tipo matters.
    NovaEntregaSql(FCliente, "tipo, sequenciadiariaentrega, datautilizacao", "'ENTREGA', 40, '2020-01-01'");
    EXPECT_EQ(Nova("ENTREGA"), (TNumeros{41, 0}));
    EXPECT_EQ(Valor("select string_agg(tipo || ':' || coalesce(taxaentrega, 0), ',' order by codentrega) from entrega "
                    "where datautilizacao = current_date"),
              "ENTREGA:4.5,BALCAO:0,ENTREGA:4.5,entrega:0,ENTREGA:4.5")
        << "only an ENTREGA order takes the configured fee";
}

// Every import numbers its order with the same statement, which the server runs with a plan it comes to
// keep after a few runs. The last order of the type is found through the type's index whatever the
// statistics say of the type: the rows of entrega the numbering reads stay a handful, not the run of
// other orders since the type's last one.
TEST_F(SequenciaDiaria, TipoRaroOuAntigoNaoLeOHistoricoDoOutroTipo)
{
    Configura(false, false);
    // Numbers one order of `tipo` in a transaction of the program's connection, rolled back after the
    // server's own counters of it give the rows of entrega read. Read before and after: what the view
    // shows also holds what earlier transactions read and the server has not filed yet.
    const auto numeraContando = [this](const QString& tipo, int& lidas) {
        TzvTransacao transacao(*FConexao);
        TzvDataSet q(FConexao.get());
        q.SetSQL(QStringLiteral("select coalesce(seq_tup_read, 0) + coalesce(idx_tup_fetch, 0) as n from pg_stat_xact_user_tables "
                                "where relname = 'entrega'"));
        const auto contagem = [&q] {
            q.Open();
            const int n = q.FieldByName(QStringLiteral("n")).AsInteger();
            q.Close();
            return n;
        };
        const int antes = contagem();
        const auto e = ce::NovaEntrega(FCliente, tipo);
        lidas = contagem() - antes;
        transacao.Rollback();
        return TNumeros{e->Sequenciadiariaentrega, e->Sequenciadiariabalcao};
    };
    int lidas = 0;

    // A type with no order at all, rare in the statistics.
    Executa("insert into entrega (codcliente, tipo, sequenciadiariaentrega, datautilizacao) select " + Texto(FCliente)
            + ", 'ENTREGA', g, current_date from generate_series(1, 3000) g; analyze entrega");
    for (int i = 0; i < 6; ++i)
        Nova("ENTREGA");
    EXPECT_EQ(numeraContando(QStringLiteral("BALCAO"), lidas), (TNumeros{0, 1}));
    EXPECT_LE(lidas, 100) << "of 3006 deliveries";

    // A type common in the statistics whose last order is 50,000 deliveries back.
    Executa("delete from entrega;"
            "insert into entrega (codcliente, tipo, sequenciadiariabalcao, datautilizacao) select " + Texto(FCliente)
            + ", 'BALCAO', g, current_date - 1 from generate_series(1, 50000) g;"
              "insert into entrega (codcliente, tipo, sequenciadiariaentrega, datautilizacao) select " + Texto(FCliente)
            + ", 'ENTREGA', g, current_date from generate_series(1, 50000) g; analyze entrega");
    for (int i = 0; i < 6; ++i)
        Nova("ENTREGA");
    EXPECT_EQ(numeraContando(QStringLiteral("BALCAO"), lidas), (TNumeros{0, 50001}));
    EXPECT_LE(lidas, 100) << "the last counter order is 50,006 deliveries back";
    EXPECT_EQ(numeraContando(QStringLiteral("ENTREGA"), lidas), (TNumeros{50007, 0}));
    EXPECT_LE(lidas, 100);
}

TEST_F(SequenciaDiaria, UnificadaContinuaDoUltimoPedidoDeQualquerTipo)
{
    Configura(false, false);
    Nova("BALCAO");
    Nova("ENTREGA");   // the latest row has no counter number: the shared numbering starts again at 1
    Configura(true, false);
    EXPECT_EQ(Nova("ENTREGA"), (TNumeros{1, 1}));
    EXPECT_EQ(Nova("BALCAO"), (TNumeros{2, 2}));
    EXPECT_EQ(Nova("OUTRO"), (TNumeros{3, 3}));
}

TEST_F(SequenciaDiaria, ZerarComecaDoUmLimpaAsDuasMarcasETodasAsLinhas)
{
    Configura(false, false);
    for (int i = 0; i < 3; ++i)
        Nova("ENTREGA");
    Nova("BALCAO");
    Nova("BALCAO");
    Executa("insert into configuracao (codconfiguracao) values (2)");
    Configura(false, true);
    EXPECT_EQ(Nova("ENTREGA"), (TNumeros{1, 0}));
    EXPECT_EQ(Flags(), "false/false,false/false");
    EXPECT_EQ(Nova("BALCAO"), (TNumeros{0, 3})) << "after a reset only the first order numbered restarts";

    Configura(true, true);   // unified: the reset gives 1 to both columns
    EXPECT_EQ(Nova("BALCAO"), (TNumeros{1, 1}));
    EXPECT_EQ(Nova("ENTREGA"), (TNumeros{2, 2}));
}

TEST_F(SequenciaDiaria, PedidoRecusadoDepoisDeZerarMantemAMarcaENadaFica)
{
    Configura(false, false);
    Nova("ENTREGA");
    Configura(false, true);
    const std::string antes = Valor("select count(*) from entrega");
    // An ENTREGA order without customer gets no default customer and the table refuses it.
    EXPECT_ANY_THROW(ce::NovaEntrega(0, QStringLiteral("ENTREGA")));
    EXPECT_EQ(Flags(), "true/true") << "the reset applies to the next order actually stored";
    EXPECT_EQ(Valor("select count(*) from entrega"), antes);
    EXPECT_EQ(Nova("ENTREGA"), (TNumeros{1, 0}));
    EXPECT_EQ(Flags(), "false/false");
}

TEST_F(SequenciaDiaria, BalcaoSemClienteRecebeConsumidorFinal)
{
    Configura(false, false);
    NovoEmitente();
    const auto balcao = ce::NovaEntrega(0, QStringLiteral("BALCAO"));
    const std::string consumidor = Valor("select codcliente from cliente where razaosocialnome = 'Consumidor Final'");
    EXPECT_EQ(Texto(balcao->Codcliente), consumidor);
    EXPECT_EQ(balcao->Cliente.GetValueOrDefault(), QStringLiteral("Consumidor Final")) << "the joined name is read back";
    EXPECT_EQ(balcao->DataUtilizacao, Date());
    EXPECT_EQ(balcao->Status, QString());
    EXPECT_EQ(Texto(ce::NovaEntrega(0, QStringLiteral("BALCAO"))->Codcliente), consumidor) << "found, not inserted again";
}

TEST_F(SequenciaDiaria, RenumerarUmPedidoNaoContaElePropriamente)
{
    Configura(false, false);
    Nova("ENTREGA");
    auto e = ce::NovaEntrega(FCliente, QStringLiteral("ENTREGA"));
    ASSERT_EQ(e->Sequenciadiariaentrega, 2);
    EXPECT_EQ(ce::UltimaSequenciaDiariaPorTipo(QStringLiteral("ENTREGA"), 0), 2);
    EXPECT_EQ(ce::UltimaSequenciaDiariaPorTipo(QStringLiteral("ENTREGA"), e->Codentrega), 1);
    EXPECT_EQ(ce::UltimaSequenciaDiariaPorTipo(QStringLiteral("NENHUM"), 0), 0);
    EXPECT_EQ(ce::UltimaSequenciaDiariaUnificada(0), 0) << "the latest order has a null counter number";
    e->Sequenciadiariaentrega = 9;
    ce::DefinirSequenciaDiaria(*e, true);
    EXPECT_EQ(e->Sequenciadiariaentrega, 2);
    EXPECT_EQ(Valor("select sequenciadiariaentrega from entrega where codentrega = " + Texto(e->Codentrega)), "2");
}

// Filled in without being stored: the importing caller stores it once in its own transaction, which
// holds the numbering lock until it ends; outside a transaction nothing is numbered.
TEST_F(SequenciaDiaria, PreparaNovaEntregaNumeraSemGravarEOChamadorGravaUmaVez)
{
    Configura(false, true, 7.5);
    Nova("ENTREGA");
    Configura(false, true, 7.5);
    const std::string antes = Valor("select count(*) from entrega");
    EXPECT_THROW(ce::PreparaNovaEntrega(FCliente, QStringLiteral("ENTREGA")), Exception);
    EXPECT_EQ(Flags(), "true/true") << "nothing numbered outside a transaction";

    Executa("update configuracao2 set identificacaoacrescimo = 'EXTRA:', rest_quebrarlinhaobsitens = true; "
            "update configuracao set utilizarbaixaestoquerestaurante = true");
    int codigo = 0;
    {
        TzvTransacao importacao(*FConexao);
        controller::produtoentrega::TConfigGravacaoItens itens;
        auto e = ce::PreparaNovaEntrega(FCliente, QStringLiteral("ENTREGA"), &itens);
        EXPECT_EQ(itens.IdentificacaoAcrescimo, QStringLiteral("EXTRA:")) << "the items' settings read with the number";
        EXPECT_TRUE(itens.QuebrarLinhaObs);
        EXPECT_TRUE(itens.BaixaEstoque);
        EXPECT_EQ(e->Codentrega, 0);
        EXPECT_EQ(e->Sequenciadiariaentrega, 1);
        EXPECT_DOUBLE_EQ(e->Taxaentrega, 7.5);
        EXPECT_EQ(e->Codcliente, FCliente);
        EXPECT_EQ(QByteArray(FConexao->Executa(QStringLiteral("select count(*) from entrega")).Texto(0, 0)).toStdString(), antes)
            << "not stored yet";
        EXPECT_EQ(Valor("select count(*) from pg_locks where locktype = 'advisory' and granted and database = "
                    "(select oid from pg_database where datname = current_database())"), "1")
            << "the numbering lock is held until the order is stored and committed";
        e->Status = QStringLiteral("Aberta");
        ce::GravarEntrega(*e, 0, false, true);
        codigo = e->Codentrega;
        importacao.Commit();
    }
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(Valor("select count(*) from entrega"), Texto(std::stoi(antes) + 1));
    EXPECT_EQ(Valor("select sequenciadiariaentrega || '|' || taxaentrega || '|' || status from entrega where codentrega = " + Texto(codigo)),
              "1|7.5|Aberta");
    EXPECT_EQ(Flags(), "false/false");
    EXPECT_EQ(Valor("select count(*) from pg_locks where locktype = 'advisory' and database = "
                    "(select oid from pg_database where datname = current_database())"), "0");

    // A caller that took the numbering lock with its own locks gets the number in one statement; one
    // that did not gets the lock taken for it (and the reading done again under it).
    {
        TzvTransacao importacao(*FConexao);
        FConexao->Executa(QStringLiteral("select 1"));
        const uint64_t antesSemTrava = FConexao->ComandosEnviados();
        EXPECT_EQ(ce::PreparaNovaEntrega(FCliente, QStringLiteral("ENTREGA"))->Sequenciadiariaentrega, 2);
        EXPECT_EQ(FConexao->ComandosEnviados() - antesSemTrava, 3u) << "reading, lock, reading";
    }
    {
        TzvTransacao importacao(*FConexao);
        FConexao->Executa(QStringLiteral("select pg_advisory_xact_lock(hashtextextended('%1', 0)), "
                                         "pg_advisory_xact_lock(hashtextextended('outra chave', 0))")
                              .arg(ce::ChaveTravaSequenciaDiaria()));
        const uint64_t antesComTrava = FConexao->ComandosEnviados();
        EXPECT_EQ(ce::PreparaNovaEntrega(FCliente, QStringLiteral("ENTREGA"))->Sequenciadiariaentrega, 2);
        EXPECT_EQ(FConexao->ComandosEnviados() - antesComTrava, 1u);
    }

    // Without configuracao2's row the order alone is numbered; asked for the items' settings, it fails.
    Executa("delete from configuracao2");
    TzvTransacao outra(*FConexao);
    EXPECT_EQ(ce::PreparaNovaEntrega(FCliente, QStringLiteral("ENTREGA"))->Sequenciadiariaentrega, 2);
    controller::produtoentrega::TConfigGravacaoItens itens;
    EXPECT_THROW(ce::PreparaNovaEntrega(FCliente, QStringLiteral("ENTREGA"), &itens), Exception);
}

// The other copy of the program: numbers one counter order in the database the first copy names.
TEST(SegundaCopia, NumeraUmPedido)
{
    const QByteArray banco = qgetenv("QUORVANE_SEGUNDA_COPIA_BANCO");
    if (banco.isEmpty())
        GTEST_SKIP() << "run only as the second copy of the concurrency test";
    BancoTemporario servidor(std::string(), true);   // only for the server's settings
    TzvConexao conexao;
    conexao.Server = QString::fromStdString(servidor.Servidor().host);
    conexao.Port = QString::fromStdString(servidor.Servidor().porta).toInt();
    conexao.Username = QString::fromStdString(servidor.Servidor().usuario);
    conexao.Database = QString::fromUtf8(banco);
    conexao.Connect();
    TDM1 dm;
    dm.DefineConexaoPrincipal(&conexao);
    const auto e = ce::NovaEntrega(qEnvironmentVariableIntValue("QUORVANE_SEGUNDA_COPIA_CLIENTE"), QStringLiteral("BALCAO"));
    std::printf("NUMERO=%d\n", e->Sequenciadiariabalcao);
    std::fflush(stdout);
    dm.DefineConexaoPrincipal(nullptr);
}

TEST_F(SequenciaDiaria, DuasCopiasNumerandoAoMesmoTempoRecebemNumerosDistintos)
{
    Configura(false, false);
    Nova("BALCAO");
    TzvTransacao importacao(*FConexao);
    EXPECT_EQ(ce::NovaEntrega(FCliente, QStringLiteral("BALCAO"))->Sequenciadiariabalcao, 2);   // stored, not committed yet

    QProcess outra;
    auto ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QUORVANE_SEGUNDA_COPIA_BANCO"), QString::fromStdString(Banco().Nome()));
    ambiente.insert(QStringLiteral("QUORVANE_SEGUNDA_COPIA_CLIENTE"), QString::number(FCliente));
    outra.setProcessEnvironment(ambiente);
    outra.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SegundaCopia.NumeraUmPedido")});
    ASSERT_TRUE(outra.waitForStarted(10000));

    // The other copy must wait for this one's numbering lock before it reads the last number.
    QElapsedTimer relogio;
    relogio.start();
    while (Valor("select count(*) from pg_locks where locktype = 'advisory' and not granted") == "0") {
        ASSERT_LT(relogio.elapsed(), 30000) << "the other copy never waited for the numbering";
        ASSERT_FALSE(outra.waitForFinished(20)) << "the other copy numbered without waiting: "
                                                << outra.readAllStandardOutput().toStdString();
    }
    importacao.Commit();
    ASSERT_TRUE(outra.waitForFinished(30000));
    const QString saida = QString::fromUtf8(outra.readAllStandardOutput());
    EXPECT_TRUE(saida.contains(QStringLiteral("NUMERO=3"))) << saida.toStdString();
    EXPECT_EQ(Valor("select string_agg(sequenciadiariabalcao::text, ',' order by codentrega) from entrega"), "1,2,3");
}
