// The outbox store on a real company database: one row per movement, the keep-newer rule, lines
// replaced, identity kept, one transaction, and stores of one movement from two connections at once.
#include "BancoDashboard.h"
#include "dashboard/ControllerDashboardMovimento.h"
#include "db/ConformidadeBanco.h"
#include "persistence/database/zvTransacao.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace QuorvaneTest;
namespace dm = controller::dashboardmovimento;

namespace {

const TDateTime T1 = EncodeDateTime(2025, 6, 1, 12, 0, 0);
const TDateTime T2 = EncodeDateTime(2025, 6, 1, 12, 5, 0);

class Outbox : public BancoDashboard {
protected:
    // Stores a payload through the main connection, as the service does.
    void Salva(TDashboardMovimentoPayload& p) { dm::SalvarPayload(&p, 0); }
    std::string Linhas(int id)
    {
        return Valor("select coalesce(string_agg(descricao || '/' || coalesce(imei, ''), ',' order by sequencia), '') "
                     "from dashboard_movimento_item where dashboard_movimento_id = " + std::to_string(id));
    }
};

TEST_F(Outbox, ColunasDosRegistrosExistemNoBancoMigrado)
{
    std::vector<TColunaEsperada> e;
    for (auto&& classe : {ColunasDe<TDashboardMovimento>(), ColunasDe<TDashboardMovimentoItem>(), ColunasDe<TDashboardMovimentoPgto>()})
        e.insert(e.end(), classe.begin(), classe.end());
    EXPECT_EQ(e.size(), 45u + 22u + 23u);
    EXPECT_EQ(ColunasAusentes(Banco().ConnInfo(), e), std::vector<std::string>{});
}

TEST_F(Outbox, NovoMovimentoComSuasLinhas)
{
    auto p = NovoPayload(QStringLiteral("K:1"), T1, {QStringLiteral("Pizza"), QStringLiteral("Suco")});
    auto& pg = p->Pagamentos.emplace_back(std::make_unique<TDashboardMovimentoPgto>());
    pg->Valor_pago = 10.0;
    // Texts longer than their columns are cut to them, a character outside the basic plane kept whole.
    p->Movimento->Cliente = QString(254, QLatin1Char('c')) + QString::fromUtf8("\xF0\x9F\x8D\x95") + QStringLiteral("resto");
    pg->Nsu = QString(300, QLatin1Char('9'));
    Salva(*p);
    EXPECT_EQ(Valor("select char_length(cliente) || '|' || encode(convert_to(right(cliente, 2), 'UTF8'), 'hex') from dashboard_movimento"), "255|63f09f8d95");
    EXPECT_EQ(Valor("select char_length(nsu) from dashboard_movimento_pgto"), "120");

    EXPECT_FALSE(FConexao->InTransaction());
    const int id = p->Movimento->Id;
    ASSERT_GT(id, 0);
    EXPECT_EQ(Valor("select status_fila || '|' || tentativas || '|' || coalesce(ultimo_erro, '') || '|' || "
                    "(enviado_em is null) || '|' || data_snapshot from dashboard_movimento"),
              "PENDENTE|0||true|2025-06-01 12:00:00");
    EXPECT_EQ(Linhas(id), "Pizza/,Suco/");
    EXPECT_EQ(Inteiro("select count(*) from dashboard_movimento_item where id > 0 and dashboard_movimento_id = " + std::to_string(id)), 2);
    EXPECT_EQ(Inteiro("select count(*) from dashboard_movimento_pgto where valor_pago = 10"), 1);

    // payload_json is the whole envelope as stored: key and snapshot settled, queue columns as built.
    TDashboardMovimentoPayload lido;
    lido.Parse(QString::fromStdString(Valor("select payload_json from dashboard_movimento")));
    EXPECT_EQ(lido.Movimento->Chave_integracao, QStringLiteral("K:1"));
    EXPECT_EQ(lido.Movimento->Data_snapshot.Value(), T1);
    EXPECT_EQ(lido.Movimento->Id, 0);
    EXPECT_EQ(lido.Itens.size(), 2u);

    // The lines go with their header.
    Banco().Executa("delete from dashboard_movimento");
    EXPECT_EQ(Inteiro("select count(*) from dashboard_movimento_item") + Inteiro("select count(*) from dashboard_movimento_pgto"), 0);
}

TEST_F(Outbox, RegraDoMaisNovo)
{
    auto p = NovoPayload(QStringLiteral("K:1"), T1, {QStringLiteral("Pizza")});
    Salva(*p);
    const int id = p->Movimento->Id;
    const std::string criado = Valor("select created_at from dashboard_movimento");
    Banco().Executa("update dashboard_movimento set status_fila = 'ENVIADO', tentativas = 3, enviado_em = now()");

    // An older picture changes nothing.
    auto antigo = NovoPayload(QStringLiteral("K:1"), EncodeDateTime(2025, 6, 1, 11, 0, 0), {QStringLiteral("Velho")});
    Salva(*antigo);
    EXPECT_EQ(Valor("select status_fila from dashboard_movimento"), "ENVIADO");
    EXPECT_EQ(Linhas(id), "Pizza/");

    // The same moment and a later one are written again: same row, back in the queue, new lines only.
    for (const auto& [quando, item] : {std::pair{T1, QStringLiteral("Igual")}, std::pair{T2, QStringLiteral("Novo")}}) {
        auto novo = NovoPayload(QStringLiteral("K:1"), quando, {item, QStringLiteral("Extra")});
        Salva(*novo);
        EXPECT_EQ(novo->Movimento->Id, id);
        EXPECT_EQ(Valor("select count(*) || '|' || status_fila || '|' || tentativas || '|' || (enviado_em is null) "
                        "from dashboard_movimento group by status_fila, tentativas, enviado_em"),
                  "1|PENDENTE|0|true");
        EXPECT_EQ(Valor("select created_at from dashboard_movimento"), criado);
        EXPECT_EQ(Linhas(id), item.toStdString() + "/IMEI-A,Extra/IMEI-A");
        Banco().Executa("update dashboard_movimento set status_fila = 'ENVIADO'");
    }

    // Without a snapshot the picture takes its cancellation date (here before the stored one).
    auto semSnapshot = NovoPayload(QStringLiteral("K:1"), TDateTime(), {QStringLiteral("Cancelado")});
    semSnapshot->Movimento->Data_cancelamento = T1;
    Salva(*semSnapshot);
    EXPECT_EQ(semSnapshot->Movimento->Data_snapshot.Value(), T1);
    EXPECT_EQ(Linhas(id), "Novo/IMEI-A,Extra/IMEI-A");
}

TEST_F(Outbox, MovimentoAchadoPelaOrigemGuardaChaveEDispositivo)
{
    auto p = NovoPayload(QStringLiteral("CNPJ:IMEI-A:ENTREGA:0:31"), T1, {QStringLiteral("Pizza")});
    Salva(*p);
    const int id = p->Movimento->Id;

    // Same origin, issuer and server code under another key and device: the stored row is rewritten
    // and keeps its key and device; lines without a device of their own take the stored one.
    auto q = NovoPayload(QStringLiteral("CNPJ:IMEI-B:ENTREGA:0:31"), T2, {QStringLiteral("Nova"), QStringLiteral("Propria"), QStringLiteral("Vazia")});
    q->Movimento->Imei = QStringLiteral("IMEI-B");
    q->Itens[0]->Imei = QStringLiteral("imei-b");
    q->Itens[1]->Imei = QStringLiteral("TERMINAL-9");
    Salva(*q);
    EXPECT_EQ(q->Movimento->Id, id);
    EXPECT_EQ(Valor("select count(*) || '|' || max(chave_integracao) || '|' || max(imei) from dashboard_movimento"),
              "1|CNPJ:IMEI-A:ENTREGA:0:31|IMEI-A");
    EXPECT_EQ(Linhas(id), "Nova/IMEI-A,Propria/TERMINAL-9,Vazia/IMEI-A");

    // Without a server code or an app code nothing but the key can find it: a new row.
    auto r = NovoPayload(QStringLiteral("OUTRA"), T2, {}, QStringLiteral("0"));
    Salva(*r);
    EXPECT_EQ(Inteiro("select count(*) from dashboard_movimento"), 2);
}

TEST_F(Outbox, FalhasDefinitivasEPassageiras)
{
    auto p = NovoPayload(QStringLiteral("K:1"), T1, {QStringLiteral("Pizza")});
    Salva(*p);
    const int id = p->Movimento->Id;

    // A value the table refuses, after the header was rewritten and the old lines deleted: everything
    // rolls back, and the payload can never be stored as it is.
    auto ruim = NovoPayload(QStringLiteral("K:1"), T2, {QStringLiteral("Bom"), QStringLiteral("Grande")});
    ruim->Itens[1]->Quantidade = 1e20;
    try {
        Salva(*ruim);
        FAIL();
    } catch (const EDashboardGravacao& e) {
        EXPECT_TRUE(e.Definitiva()) << e.Message().toStdString();
    }
    EXPECT_EQ(Linhas(id), "Pizza/");
    EXPECT_EQ(Valor("select data_snapshot from dashboard_movimento"), "2025-06-01 12:00:00");

    // No key and no stored row to lend one: refused for good, nothing written.
    auto semChave = NovoPayload(QStringLiteral("  "), T1, {}, QStringLiteral("0"));
    try {
        Salva(*semChave);
        FAIL();
    } catch (const EDashboardGravacao& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Chave de integracao do dashboard nao informada"));
        EXPECT_TRUE(e.Definitiva());
    }
    try {
        dm::SalvarPayload(nullptr, 0);
        FAIL();
    } catch (const EDashboardGravacao& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Payload do dashboard nao informado"));
    }
    EXPECT_EQ(Inteiro("select count(*) from dashboard_movimento"), 1);

    // The database out of reach: a passing failure, to try again later.
    TzvConexao fora;
    fora.Server = QStringLiteral("127.0.0.1");
    fora.Port = 1;
    auto outro = NovoPayload(QStringLiteral("K:2"), T1);
    try {
        dm::SalvarPayload(outro.get(), 0, fora);
        FAIL();
    } catch (const EDashboardGravacao& e) {
        EXPECT_FALSE(e.Definitiva()) << e.Message().toStdString();
    }
}

// Two connections store pictures of one movement at once: whichever commits first, the newer stays.
TEST_F(Outbox, DuasConexoesNaMesmaChave)
{
    for (const bool novoPrimeiro : {true, false}) {
        Banco().Executa("delete from dashboard_movimento");
        auto a = NovaConexao();
        auto b = NovaConexao();
        auto pa = NovoPayload(QStringLiteral("K:C"), novoPrimeiro ? T2 : T1, {QStringLiteral("A")});
        auto pb = NovoPayload(QStringLiteral("K:C"), novoPrimeiro ? T1 : T2, {QStringLiteral("B")});
        std::string erroB;
        {
            TzvTransacao ta(*a);
            dm::SalvarPayload(pa.get(), 0, *a);
            std::thread tb([&] {
                try {
                    dm::SalvarPayload(pb.get(), 0, *b);
                } catch (const std::exception& e) {
                    erroB = e.what();
                }
            });
            // Until the second store is waiting for the first one's transaction.
            for (int i = 0; i < 500 && Inteiro("select count(*) from pg_locks where not granted") == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ta.Commit();
            tb.join();
        }
        EXPECT_EQ(erroB, "");
        EXPECT_EQ(Valor("select count(*) || '|' || max(data_snapshot) from dashboard_movimento"), "1|2025-06-01 12:05:00");
        EXPECT_EQ(Valor("select string_agg(descricao, ',') from dashboard_movimento_item"), novoPrimeiro ? "A" : "B");
        TzvPoolQuery::RemoverConexao(a.get());
        TzvPoolQuery::RemoverConexao(b.get());
    }
}

} // namespace
