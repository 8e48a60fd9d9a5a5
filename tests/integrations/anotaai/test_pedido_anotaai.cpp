// The local rows of the Anota AI orders and the new-order bell, on a clone of the migrated company
// database.
#include "config/BancoConfig.h"
#include "db/ConformidadeBanco.h"
#include "integrations/anotaai/ControllerAnotaAiPedido.h"
#include "integrations/anotaai/uDMAnotaAI.h"
#include "platform/Log.h"
#include "platform/PastaPrograma.h"
#include "platform/Relogio.h"
#include "support/PlanoConsulta.h"
#include "support/SomGravador.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace QuorvaneTest;
namespace ap = controller::anotaaipedido;

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {
class PedidoAnotaAI : public BancoConfig {
protected:
    void Linha(const std::string& id, const std::string& check)
    {
        Banco().Executa("insert into anotaaipedido (id, _check) values ('" + id + "', '" + check + "')");
    }
    int Cod(const std::string& id) { return std::stoi(Valor("select codanotaaipedido from anotaaipedido where id = '" + id + "'")); }
};
} // namespace

TEST_F(BancoTeste, ColunasDoPedidoAnotaAIExistemNoBancoMigrado)
{
    if (!BancoTemporario::TemplateExiste())
        GTEST_SKIP() << "no migrated template database (the test command makes one)";
    auto e = ColunasDe<TAnotaAiPedido>();
    EXPECT_EQ(e.size(), 21u);
    // The program's own acceptance mark, read and written by hand.
    for (const char* c : {"codintegracao_anotaai_aceite", "id", "datasolicitacao"})
        e.push_back({"MarcarAceitePorEstePrograma", "integracao_anotaai_aceite", c});
    EXPECT_EQ(ColunasAusentes(Banco().ConnInfo(), e), std::vector<std::string>{});
}

TEST_F(PedidoAnotaAI, LinhaNovaGravadaELidaDeVolta)
{
    auto p = ap::ObterPedidoAnotaAi(QStringLiteral("66a1"));
    EXPECT_EQ(p->Codanotaaipedido, 0);
    EXPECT_EQ(p->_check, QString());
    EXPECT_EQ(p->Codentrega, 0);

    p->Id = QStringLiteral("66a1");
    p->_check = QStringLiteral("0");
    p->Status = QStringLiteral("Em análise");
    p->Cliente = QStringLiteral("Ana D'Ávila");
    p->Pedido = QStringLiteral(R"({"observation":"\"sem\" sal \\ ok","name":"O'Neil"})");
    p->Valortotal = 61.4;
    p->NumeroPedido = 1234;
    p->CreatedAt = TDateTime::FromQDateTime(QDateTime(QDate(2024, 5, 10), QTime(15, 30, 5)));
    ap::GravarPedidoAnotaAi(*p);
    const int cod = p->Codanotaaipedido;
    EXPECT_GT(cod, 0);
    EXPECT_EQ(Valor("select coalesce(codentrega::text, '<null>') || '|' || cliente || '|' || pedido || '|' || createdat "
                    "from anotaaipedido where codanotaaipedido = " + std::to_string(cod)),
              R"(<null>|Ana D'Ávila|{"observation":"\"sem\" sal \\ ok","name":"O'Neil"}|2024-05-10 15:30:05)");

    auto lida = ap::ObterPedidoAnotaAi(QStringLiteral("66a1"));
    EXPECT_EQ(lida->Codanotaaipedido, cod);
    EXPECT_EQ(lida->Pedido, p->Pedido);
    EXPECT_EQ(lida->CreatedAt.ToQDateTime(), p->CreatedAt.ToQDateTime());
    lida->_check = QStringLiteral("1");
    ap::GravarPedidoAnotaAi(*lida);
    EXPECT_EQ(Valor("select count(*) || '|' || max(_check) from anotaaipedido"), "1|1");
}

TEST_F(PedidoAnotaAI, ColunasGravadasPeloIdDoPedido)
{
    Linha("a", "0");
    Linha("b", "0");
    ap::AtualizarCheckAnotaAi(QStringLiteral("a"), QStringLiteral("1"));
    ap::GravarErroImportacao(QStringLiteral("a"), QStringLiteral("Produto não Vinculado: X'"));
    ap::GravarJsonPedido(QStringLiteral("a"), QStringLiteral(R"({"a":"\u00e9\\"})"));
    EXPECT_EQ(Valor("select _check || '|' || erroimportacao || '|' || pedido from anotaaipedido where id = 'a'"),
              R"(1|Produto não Vinculado: X'|{"a":"\u00e9\\"})");
    EXPECT_EQ(Valor("select _check || coalesce(erroimportacao, '<null>') || coalesce(pedido, '<null>') from anotaaipedido where id = 'b'"),
              "0<null><null>");

    Banco().Executa("insert into cliente (codcliente, razaosocialnome) values (1, 'Ana');"
                    "insert into entrega (codentrega, codcliente) values (77, 1)");
    zv::DefineRelogio([] { return QDateTime(QDate(2024, 5, 10), QTime(19, 0, 1)); });
    ap::MarcarPedidoImportado(QStringLiteral("a"), 77);
    ap::MarcarPedidoImportado(QStringLiteral("nenhum"), 77);
    zv::DefineRelogio({});
    EXPECT_EQ(Valor("select codentrega || '|' || dataaceito from anotaaipedido where id = 'a'"), "77|2024-05-10 19:00:01");
    EXPECT_EQ(Valor("select count(*) from anotaaipedido where codentrega is not null"), "1");
}

TEST_F(PedidoAnotaAI, MarcaDoAceiteDesteProgramaNaoUsaAColunaDaFamilia)
{
    Banco().Executa("insert into anotaaipedido (id, _check, aceito) values ('par', '1', true)");
    Linha("nosso", "0");
    EXPECT_FALSE(ap::AceitoPorEstePrograma(QStringLiteral("par")));
    EXPECT_FALSE(ap::AceitoPorEstePrograma(QStringLiteral("nosso")));
    for (int i = 0; i < 2; ++i)
        ap::MarcarAceitePorEstePrograma(QStringLiteral("nosso"));
    EXPECT_TRUE(ap::AceitoPorEstePrograma(QStringLiteral("nosso")));
    EXPECT_FALSE(ap::AceitoPorEstePrograma(QStringLiteral("par")));
    EXPECT_EQ(Valor("select count(*) || '|' || min(id) || '|' || (min(datasolicitacao) is not null) from integracao_anotaai_aceite"),
              "1|nosso|true");
    EXPECT_EQ(Valor("select string_agg(id || '=' || aceito, ',' order by id) from anotaaipedido"), "nosso=false,par=true");
}

TEST_F(PedidoAnotaAI, UltimoCodigoDosPedidosAbertos)
{
    EXPECT_EQ(ap::UltimoCodAnotaAiPedido(), 0);
    Linha("pronto", "2");
    Linha("finalizado", "3");
    EXPECT_EQ(ap::UltimoCodAnotaAiPedido(), 0);
    Linha("analise", "0");
    Linha("producao", "1");
    Linha("cancelado", "4");
    Linha("zero-texto", " 0");
    EXPECT_EQ(ap::UltimoCodAnotaAiPedido(), Cod("producao"));
}

// The bell's look-ups read only the rows that can answer them now, yet answer what they answered when
// they read the whole table (the statements below), over every mix of state, delivery, error text and
// this program's acceptance mark. The rows go one answer at a time, so every row that can answer gets
// its turn.
TEST_F(PedidoAnotaAI, UltimosCodigosDoSinoComoQuandoLiamATabelaInteira)
{
    Banco().Executa("insert into cliente (codcliente, razaosocialnome) values (1, 'Ana');"
                    "insert into entrega (codentrega, codcliente) values (77, 1)");
    // Codes in an order unrelated to the states.
    Banco().Executa("insert into anotaaipedido (id, _check, codentrega, erroimportacao) "
                    "select 'p' || row_number() over () || '-' || k, c, e, r from unnest(array['0', '1', '2', '3', '4', '-2', ' 0', '']) c, "
                    "unnest(array[null, 77]) e, unnest(array[null, '', 'Produto não Vinculado']) r, unnest(array[1, 2]) k "
                    "order by md5(c || coalesce(e::text, '-') || coalesce(r, '-') || k)");
    Banco().Executa("insert into integracao_anotaai_aceite (id) select id from anotaaipedido where id like '%-1'");
    const std::string aberto = "select coalesce(max(codanotaaipedido), 0) from anotaaipedido where _check in ('0', '1')";
    const std::string naoImportado =
        "select coalesce(max(p.codanotaaipedido), 0) from anotaaipedido p where p._check in ('1', '2', '-2') and "
        "p.codentrega is null and coalesce(p.erroimportacao, '') <> '' and exists "
        "(select 1 from integracao_anotaai_aceite a where a.id = p.id)";
    const int esperadas = std::stoi(Valor("select count(*) from anotaaipedido p where _check in ('0', '1') or "
                                          "(p._check in ('2', '-2') and p.codentrega is null and coalesce(p.erroimportacao, '') <> '' "
                                          "and exists (select 1 from integracao_anotaai_aceite a where a.id = p.id))"));
    int respostas = 0;
    for (;;) {
        const int a = ap::UltimoCodAnotaAiPedido(), n = ap::UltimoCodAnotaAiPedidoNaoImportado();
        ASSERT_EQ(a, std::stoi(Valor(aberto))) << "after " << respostas << " answers";
        ASSERT_EQ(n, std::stoi(Valor(naoImportado))) << "after " << respostas << " answers";
        if (a == 0 && n == 0)
            break;
        Banco().Executa("delete from anotaaipedido where codanotaaipedido = " + std::to_string(n ? n : a));
        ++respostas;
    }
    EXPECT_EQ(respostas, esperadas);
    EXPECT_EQ(esperadas, 26);   // 24 in state "0" or "1", and the unimported "2" and "-2" accepted here
}

// The bell runs its look-ups every 5 s on a table that keeps every order. With the planner's own choices
// on fresh statistics, each reads its own index and only rows that can answer it: none of the history of
// imported orders, however alike (accepted here, ready, an error text left behind).
TEST_F(PedidoAnotaAI, SinoLeSoAsLinhasQuePodemResponder)
{
    Banco().Executa("insert into cliente (codcliente, razaosocialnome) values (1, 'Ana');"
                    "insert into entrega (codentrega, codcliente) values (77, 1)");
    // The open orders are the oldest, so reading back from the newest would cross the whole history.
    Linha("analise", "0");
    Banco().Executa("insert into anotaaipedido (id, _check, erroimportacao) values "
                    "('producao', '1', 'Produto não Vinculado'), ('pronto', '2', 'Produto não Vinculado'), "
                    "('de-outro', '1', 'Produto não Vinculado');"
                    "insert into integracao_anotaai_aceite (id) values ('producao'), ('pronto')");
    Banco().Executa("insert into anotaaipedido (id, _check, codentrega, erroimportacao, pedido) "
                    "select 'h' || g, (array['2', '3', '4'])[1 + g % 3], 77, case when g % 2 = 0 then 'aviso' else '' end, "
                    "repeat('{\"items\":[]}', 40) from generate_series(1, 3000) g;"
                    "insert into integracao_anotaai_aceite (id) select id from anotaaipedido where id like 'h%';"
                    "analyze anotaaipedido; analyze integracao_anotaai_aceite");
    const int semEntrega = std::stoi(Valor("select count(*) from anotaaipedido where codentrega is null"));

    struct Caso {
        const char* nome;
        int (*rotina)();
        std::string indice;
        int resposta;
        int maximoLido;
    };
    const Caso casos[] = {
        {"UltimoCodAnotaAiPedido", &ap::UltimoCodAnotaAiPedido, "idx_anotaaipedido_aberto", Cod("de-outro"), 1},
        // The newest one of another program is read and passed over.
        {"UltimoCodAnotaAiPedidoNaoImportado", &ap::UltimoCodAnotaAiPedidoNaoImportado, "idx_anotaaipedido_nao_importado",
         Cod("pronto"), semEntrega},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        int resposta = -1;
        const std::string sql = UltimoComando(Banco(), *FConexao, [&] { resposta = c.rotina(); });
        EXPECT_EQ(resposta, c.resposta);
        const PlanoConsulta plano = PlanoDe(Banco(), sql, "anotaaipedido");
        ASSERT_FALSE(plano.nos.empty()) << sql;
        for (const NoDoPlano& no : plano.nos) {
            EXPECT_EQ(no.indice, c.indice) << plano.texto;
            EXPECT_EQ(no.removidas, 0) << plano.texto;
        }
        EXPECT_GE(plano.LinhasLidas(), 1);
        EXPECT_LE(plano.LinhasLidas(), c.maximoLido) << plano.texto;
    }
}

namespace {
class Campainha : public PedidoAnotaAI {
protected:
    void SetUp() override
    {
        PedidoAnotaAI::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(FPasta.isValid());
        zv::DefinePastaPrograma(FPasta.path());
        QDir(FPasta.path()).mkpath(QStringLiteral("Sons"));
        QFile wav(FPasta.path() + QStringLiteral("/Sons/campainha.wav"));
        ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
        wav.write("RIFF");
    }
    void TearDown() override
    {
        zv::DefinePastaPrograma(QString());
        PedidoAnotaAI::TearDown();
    }
    // What the tick played: "toca" per ring, "para" per stop.
    std::vector<std::string> Tique(TDMAnotaAI& dm)
    {
        FSom->Eventos.clear();
        dm.tmAlertanovoPedidoTimer();
        std::vector<std::string> r;
        for (const auto& e : FSom->Eventos)
            r.push_back(e.Acao.toStdString() + (e.Acao == QLatin1String("toca") ? (e.Repetir ? " loop " : " ") + QFileInfo(e.Arquivo).fileName().toStdString() : ""));
        return r;
    }
    QTemporaryDir FPasta;
    SomGravado FSom;
};
using V = std::vector<std::string>;
} // namespace

TEST_F(Campainha, TocaQuandoOMaiorPedidoAbertoMuda)
{
    TDMAnotaAI dm;
    EXPECT_TRUE(dm.tmAlertanovoPedido.isActive());
    EXPECT_EQ(dm.tmAlertanovoPedido.interval(), 5000);

    EXPECT_EQ(Tique(dm), V{});   // nothing open: still 0
    Linha("p1", "0");
    EXPECT_EQ(Tique(dm), (V{"para", "toca loop campainha.wav"}));
    EXPECT_EQ(dm.CodUltimoPedido, Cod("p1"));
    EXPECT_EQ(Tique(dm), V{});   // no change
    Linha("p2", "1");
    EXPECT_EQ(Tique(dm), (V{"para", "toca loop campainha.wav"}));
    // The newest open order moves on: the highest open code drops, which rings too; then to 0.
    Banco().Executa("update anotaaipedido set _check = '2' where id = 'p2'");
    EXPECT_EQ(Tique(dm), (V{"para", "toca loop campainha.wav"}));
    Banco().Executa("update anotaaipedido set _check = '3' where id = 'p1'");
    EXPECT_EQ(Tique(dm), (V{"para", "toca loop campainha.wav"}));
    EXPECT_EQ(dm.CodUltimoPedido, 0);
}

TEST_F(Campainha, AceiteAutomaticoSoGuardaOCodigoEArquivoAusenteNaoToca)
{
    Banco().Executa("insert into config (chave, nome, identificador, conteudo) values ('anotaai', 'aceiteautomatico', '', 'True')");
    TDMAnotaAI dm;
    Linha("p1", "0");
    EXPECT_EQ(Tique(dm), V{});
    EXPECT_EQ(dm.CodUltimoPedido, Cod("p1"));

    Banco().Executa("update config set conteudo = 'False' where chave = 'anotaai'");
    QFile::remove(FPasta.path() + QStringLiteral("/Sons/campainha.wav"));
    Linha("p2", "0");
    EXPECT_EQ(Tique(dm), V{"para"});
}

// With automatic acceptance the bell rings only for an order this program accepted and could not import.
TEST_F(Campainha, AceiteAutomaticoTocaParaPedidoAceitoENaoImportado)
{
    Banco().Executa("insert into config (chave, nome, identificador, conteudo) values ('anotaai', 'aceiteautomatico', '', 'True')");
    Banco().Executa("insert into cliente (codcliente, razaosocialnome) values (1, 'Ana');"
                    "insert into entrega (codentrega, codcliente) values (77, 1)");
    TDMAnotaAI dm;
    const auto comErro = [&](const std::string& id, const std::string& check, bool nosso) {
        Banco().Executa("insert into anotaaipedido (id, _check, erroimportacao) values ('" + id + "', '" + check + "', 'Produto não Vinculado')");
        if (nosso)
            ap::MarcarAceitePorEstePrograma(QString::fromStdString(id));
    };
    comErro("outro", "1", false);   // accepted by someone else
    comErro("recusado", "0", true);  // our acceptance failed: it is tried again
    Linha("ok", "1");
    ap::MarcarAceitePorEstePrograma(QStringLiteral("ok"));
    EXPECT_EQ(Tique(dm), V{});
    comErro("falhou", "1", true);
    EXPECT_EQ(Tique(dm), (V{"para", "toca loop campainha.wav"}));
    EXPECT_EQ(Tique(dm), V{});
    // Imported at last: nothing left to hear about, and nothing rings.
    Banco().Executa("update anotaaipedido set codentrega = 77, erroimportacao = '' where id = 'falhou'");
    EXPECT_EQ(Tique(dm), V{});
    EXPECT_EQ(dm.CodUltimoPedidoNaoImportado, 0);
    comErro("pronto", "2", true);
    EXPECT_EQ(Tique(dm), (V{"para", "toca loop campainha.wav"}));
}

TEST_F(Campainha, ErroDoBancoNoTiqueVaiParaOLogENaoEscapa)
{
    TDMAnotaAI dm;
    Banco().Executa("alter table anotaaipedido rename column _check to _check_antigo");
    EXPECT_NO_THROW(dm.tmAlertanovoPedidoTimer());
    QFile log(QDir(FPasta.path()).filePath(QFileInfo(zv::ArquivoLog()).fileName()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("tmAlertanovoPedidoTimer"));
}
