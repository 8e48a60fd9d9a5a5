// The dashboard sender against the fake cloud dashboard and a real database, one cycle at a time on the
// test's own thread: batches by issuer, claims, marks, retries, compression and what never leaves.
#include "AmbienteDashboard.h"

#include <gtest/gtest.h>

#include "persistence/database/zvPoolQuery.h"
#include "persistence/database/zvTransacao.h"

#include <QDateTime>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

using namespace QuorvaneTest;
using namespace dashboard;

namespace {

class Envio : public AmbienteDashboard {
protected:
    void SetUp() override
    {
        AmbienteDashboard::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CapturarParametrosConexao();
    }
    void Ciclo() { ProcessarPendentes(FNaoParar); }
    // Makes every failed row due now.
    void VenceEspera() { Banco().Executa("update dashboard_movimento set proxima_tentativa_em = localtimestamp - interval '1 second' where status_fila = 'ERRO'"); }
};

TEST_F(Envio, LotesPorEmitenteAteVinteECinco)
{
    for (int i = 1; i <= 30; ++i)
        Grava(QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("11111111000111"));
    for (int i = 1; i <= 3; ++i)
        Grava(QStringLiteral("B%1").arg(i), QStringLiteral("22222222000122"));
    Ciclo();

    const auto envios = FFake->Envios();
    ASSERT_EQ(envios.size(), 3u);
    EXPECT_EQ(envios[0].cnpj, "11111111000111");
    EXPECT_EQ(envios[0].chaves.size(), 25u);
    EXPECT_EQ(envios[0].chaves.front(), "A01");
    EXPECT_EQ(envios[1].chaves.size(), 5u);
    EXPECT_EQ(envios[1].chaves.back(), "A30");
    EXPECT_EQ(envios[2].cnpj, "22222222000122");
    EXPECT_EQ(envios[2].chaves.size(), 3u);
    EXPECT_EQ(FFake->TotalAceitos(), 33u);
    EXPECT_EQ(FFake->ChavesDistintas(), 33u);
    EXPECT_TRUE(FFake->Recusas().empty());
    EXPECT_EQ(Valor("select count(*) from dashboard_movimento where status_fila = 'ENVIADO' and enviado_em is not null "
                    "and tentativas = 1 and ultimo_erro = ''"), "33");

    // Nothing due: the next cycle posts nothing.
    Ciclo();
    EXPECT_EQ(FFake->Envios().size(), 3u);
}

TEST_F(Envio, FalhaComEsperaCrescenteAteSerAceito)
{
    EXPECT_EQ(SegundosAteNovaTentativa(0), 30);
    EXPECT_EQ(SegundosAteNovaTentativa(1), 30);
    EXPECT_EQ(SegundosAteNovaTentativa(5), 150);
    EXPECT_EQ(SegundosAteNovaTentativa(10), 300);
    EXPECT_EQ(SegundosAteNovaTentativa(40), 300);

    Grava(QStringLiteral("K1"));
    // The answer carries the key and is long: only its first 400 characters are kept, never the key.
    FFake->FalhaCom(503, -1, std::string("{\"erro\":\"") + ChaveDashboard + "\"," + std::string(1000, 'x'));
    Ciclo();
    const std::string esperado = std::string("HTTP 503 {\"erro\":\"***\",") + std::string(400 - 11 - std::strlen(ChaveDashboard), 'x');
    EXPECT_EQ(Situacao("K1"), "ERRO|1|" + esperado);
    EXPECT_EQ(Valor("select extract(epoch from proxima_tentativa_em - updated_at)::int from dashboard_movimento"), "30");
    EXPECT_EQ(Valor("select proxima_tentativa_em > localtimestamp from dashboard_movimento"), "t");

    // Not due yet: no attempt. Due: attempt 2 waits 60 s.
    Ciclo();
    EXPECT_EQ(FFake->Envios().size(), 1u);
    VenceEspera();
    Ciclo();
    EXPECT_EQ(Valor("select tentativas || '|' || extract(epoch from proxima_tentativa_em - updated_at)::int from dashboard_movimento"), "2|60");

    // The dashboard back: sent, and its error cleared.
    FFake->Normaliza();
    VenceEspera();
    Ciclo();
    EXPECT_EQ(Situacao("K1"), "ENVIADO|3|");
    EXPECT_EQ(FFake->Recebidos("K1"), 1u);
    for (const QString& l : Log())
        EXPECT_FALSE(l.contains(QLatin1String(ChaveDashboard))) << l.toStdString();
}

TEST_F(Envio, LoteRecusadoVaiLinhaPorLinha)
{
    for (const char* k : {"K1", "K2", "K3"})
        Grava(QString::fromLatin1(k));
    FFake->FalhaCom(500, 1);
    Ciclo();
    const auto envios = FFake->Envios();
    ASSERT_EQ(envios.size(), 4u);
    EXPECT_TRUE(envios[0].lote);
    EXPECT_FALSE(envios[1].lote);
    for (const char* k : {"K1", "K2", "K3"}) {
        EXPECT_EQ(FFake->Recebidos(k), 1u) << k;
        EXPECT_EQ(Situacao(k), "ENVIADO|1|");
    }
    ASSERT_EQ(Log().size(), 1);
    EXPECT_TRUE(Log()[0].startsWith(QStringLiteral("DashboardSync[WorkerBatch 12345678000199]: Fallback individual apos falha do lote: HTTP 500")));

    // A batch of one that fails is marked at once, without a log line.
    Grava(QStringLiteral("K4"));
    FFake->FalhaCom(500, 1);
    Ciclo();
    EXPECT_EQ(Situacao("K4").substr(0, 14), "ERRO|1|HTTP 50");
    EXPECT_EQ(Log().size(), 1);
}

// A mark that fails once (the database refusing one update) after the dashboard accepted the row: the
// rows whose outcome is known are not posted again.
TEST_F(Envio, CadaLinhaLembraSeuDestino)
{
    // The sequence is not rolled back with the failed update, so the mark of K2 fails only once.
    Banco().Executa(R"(
        create sequence falhas_marca;
        create function falha_marca() returns trigger language plpgsql as $$
        begin
          if new.status_fila = 'ENVIADO' and new.chave_integracao = 'K2' then
            if nextval('falhas_marca') = 1 then
              raise exception 'marca recusada';
            end if;
          end if;
          return new;
        end $$;
        create trigger falha_marca before update on dashboard_movimento for each row execute function falha_marca();)");
    for (const bool loteAceito : {true, false}) {
        Banco().Executa("delete from dashboard_movimento; select setval('falhas_marca', 1, false)");
        FFake->Normaliza();
        for (const char* k : {"K1", "K2", "K3"})
            Grava(QString::fromLatin1(k));
        if (!loteAceito)
            FFake->FalhaCom(500, 1);
        const size_t antes = FFake->TotalAceitos();
        Ciclo();
        EXPECT_EQ(FFake->TotalAceitos() - antes, 3u) << loteAceito;
        EXPECT_EQ(Valor("select count(*) from dashboard_movimento where status_fila = 'ENVIADO'"), "3") << loteAceito;
    }
}

// A cancellation stored while the finished picture is being sent is not marked sent with it.
TEST_F(Envio, RetratoNovoDuranteOEnvio)
{
    Grava(QStringLiteral("K1"));
    FFake->Trava();
    std::thread envio([this] { Ciclo(); });
    ASSERT_TRUE(EsperaAte([this] { return FFake->EmAndamento() == 1; }));
    Grava(QStringLiteral("K1"), QStringLiteral("12345678000199"), QStringLiteral("CANCELADA"), EncodeDateTime(2025, 6, 1, 12, 30, 0));
    FFake->Destrava();
    envio.join();
    // The finished picture's answer did not mark the rewritten row: the same cycle sent the new one.
    EXPECT_EQ(FFake->Situacoes("K1"), (std::vector<std::string>{"FECHADA", "CANCELADA"}));
    EXPECT_EQ(Situacao("K1"), "ENVIADO|1|");
}

TEST_F(Envio, DoisEnviadoresNaoMandamAMesmaReserva)
{
    for (int i = 1; i <= 60; ++i)
        Grava(QStringLiteral("K%1").arg(i), i % 2 ? QStringLiteral("11111111000111") : QStringLiteral("22222222000122"));
    FFake->Latencia(5);
    std::thread outro([this] { Ciclo(); });
    Ciclo();
    outro.join();
    EXPECT_EQ(FFake->TotalAceitos(), 60u);
    EXPECT_EQ(FFake->ChavesDistintas(), 60u);
    EXPECT_EQ(Valor("select count(*) from dashboard_movimento where status_fila = 'ENVIADO' and tentativas = 1"), "60");
}

// ---- the claim ----

class Reserva : public Envio {
protected:
    // What a claim took: the keys in claim order, each with its issuer as the batch reads it.
    std::vector<std::string> Chaves(const TLoteDashboard& lote)
    {
        std::vector<std::string> r;
        for (const auto& item : lote)
            r.push_back(Valor("select chave_integracao from dashboard_movimento where id = " + std::to_string(item.Id)) + "@"
                        + item.CnpjEmitente.toStdString());
        return r;
    }
    // A row as another program may leave it: issuer, queue state, attempts, and times in seconds from now
    // (null where the text is empty).
    void Linha(const std::string& chave, const std::string& cnpj, const std::string& status, int tentativas, int criada,
               const std::string& ultima = "", const std::string& proxima = "")
    {
        const auto instante = [](const std::string& s) {
            return s.empty() ? std::string("null") : "localtimestamp + interval '" + s + " seconds'";
        };
        Banco().Executa("insert into dashboard_movimento (chave_integracao, origem, operacao, tipo, status_movimento, cnpj_emitente, imei,"
                        " payload_json, status_fila, tentativas, created_at, ultima_tentativa_em, proxima_tentativa_em) values ('" + chave
                        + "', 'PDV', 'X', 'PDV', 'FECHADA', '" + cnpj + "', 'I', '{\"movimento\":{\"chave_integracao\":\"" + chave + "\"}}', '"
                        + status + "', " + std::to_string(tentativas) + ", localtimestamp + interval '" + std::to_string(criada)
                        + " seconds', " + instante(ultima) + ", " + instante(proxima) + ")");
    }
};

TEST_F(Reserva, SoLinhasDevidasNaOrdemEmQueForamCriadas)
{
    const std::string e = "11111111000111";
    Linha("devida-nova", e, "PENDENTE", 0, -50);
    Linha("espera-vencida", e, "ERRO", 3, -60, "-100", "-1");
    Linha("espera-por-vir", e, "ERRO", 1, -70, "-10", "20");
    Linha("enviando-agora", e, "ENVIANDO", 1, -80, "-10");
    Linha("enviando-abandonada", e, "ENVIANDO", 2, -90, "-601");
    Linha("enviando-sem-hora-antiga", e, "ENVIANDO", 1, -700);
    Linha("enviando-sem-hora-recente", e, "ENVIANDO", 1, -30);
    Linha("ja-enviada", e, "ENVIADO", 1, -1000);
    Linha("pendente-com-hora-vencida", e, "PENDENTE", 0, -40, "", "0");

    auto conexao = NovaConexao();
    const TLoteDashboard lote = ReservarLote(*conexao);
    EXPECT_EQ(Chaves(lote), (std::vector<std::string>{"enviando-sem-hora-antiga@" + e, "enviando-abandonada@" + e,
                                                             "espera-vencida@" + e, "devida-nova@" + e,
                                                             "pendente-com-hora-vencida@" + e}));
    // The attempt now made, and the claim's time as the marks' fence.
    ASSERT_EQ(lote.size(), 5u);
    EXPECT_EQ(lote[1].TentativaAtual, 3);
    EXPECT_EQ(lote[2].TentativaAtual, 4);
    EXPECT_EQ(lote[3].TentativaAtual, 1);
    EXPECT_EQ(Valor("select count(distinct ultima_tentativa_em) from dashboard_movimento where status_fila = 'ENVIANDO'"
                    " and proxima_tentativa_em is null and ultimo_erro = '' and chave_integracao in ('devida-nova', 'espera-vencida',"
                    " 'enviando-abandonada', 'enviando-sem-hora-antiga', 'pendente-com-hora-vencida')"),
              "1");
    for (const auto& item : lote)
        EXPECT_FALSE(item.Reserva.isEmpty());
    // What was not due is as it was.
    EXPECT_EQ(Valor("select string_agg(chave_integracao || ':' || status_fila || ':' || tentativas, ',' order by created_at)"
                    " from dashboard_movimento where chave_integracao in ('espera-por-vir', 'enviando-agora', 'enviando-sem-hora-recente', 'ja-enviada')"),
              "ja-enviada:ENVIADO:1,enviando-agora:ENVIANDO:1,espera-por-vir:ERRO:1,enviando-sem-hora-recente:ENVIANDO:1");
    EXPECT_TRUE(ReservarLote(*conexao).empty());
    TzvPoolQuery::RemoverConexao(conexao.get());
}

// The first issuer in issuer order, however late its rows came; its rows whatever their letter case or
// blanks, up to 25, oldest first.
TEST_F(Reserva, UmEmitentePorLoteAteVinteECinco)
{
    Linha("Y1", "22222222000122", "PENDENTE", 0, -500);
    Linha("Y2", "22222222000122", "PENDENTE", 0, -499);
    for (int i = 1; i <= 26; ++i) {
        char chave[8];
        std::snprintf(chave, sizeof chave, "X%02d", i);
        Linha(chave, i == 5 ? " 11111111000111 " : "11111111000111", "PENDENTE", 0, -300 + i);
    }
    Linha("Z1", "ab.cd", "PENDENTE", 0, -100);
    Linha("Z2", "AB.CD ", "ERRO", 1, -200, "-60", "-30");

    auto conexao = NovaConexao();
    std::vector<std::vector<std::string>> lotes;
    for (TLoteDashboard l; !(l = ReservarLote(*conexao)).empty();)
        lotes.push_back(Chaves(l));
    ASSERT_EQ(lotes.size(), 4u);
    ASSERT_EQ(lotes[0].size(), 25u);
    EXPECT_EQ(lotes[0].front(), "X01@11111111000111");
    EXPECT_EQ(lotes[0][4], "X05@11111111000111");
    EXPECT_EQ(lotes[0].back(), "X25@11111111000111");
    EXPECT_EQ(lotes[1], (std::vector<std::string>{"X26@11111111000111"}));
    EXPECT_EQ(lotes[2], (std::vector<std::string>{"Y1@22222222000122", "Y2@22222222000122"}));
    EXPECT_EQ(lotes[3], (std::vector<std::string>{"Z2@AB.CD", "Z1@ab.cd"}));
    TzvPoolQuery::RemoverConexao(conexao.get());
}

// A claim not yet committed holds its rows: another sender neither waits for them nor takes them.
TEST_F(Reserva, OutroEnviadorPulaAsLinhasReservadas)
{
    for (int i = 1; i <= 30; ++i)
        Linha("X" + std::to_string(i), "11111111000111", "PENDENTE", 0, -300 + i);
    Linha("Y1", "22222222000122", "PENDENTE", 0, -10);
    auto primeiro = NovaConexao();
    auto segundo = NovaConexao();
    // A wait would end in an error instead of hanging the test.
    segundo->Executa(QStringLiteral("set lock_timeout = '5s'"));

    std::vector<std::string> todas;
    {
        TzvTransacao t(*primeiro);
        const TLoteDashboard a = ReservarLote(*primeiro);
        const TLoteDashboard b = ReservarLote(*segundo);
        const TLoteDashboard c = ReservarLote(*segundo);
        t.Commit();
        EXPECT_EQ(a.size(), 25u);
        EXPECT_EQ(b.size(), 5u);
        EXPECT_EQ(Chaves(c), std::vector<std::string>{"Y1@22222222000122"});
        for (const auto* l : {&a, &b, &c})
            for (const auto& k : Chaves(*l))
                todas.push_back(k);
    }
    std::sort(todas.begin(), todas.end());
    EXPECT_EQ(std::unique(todas.begin(), todas.end()), todas.end());
    EXPECT_EQ(todas.size(), 31u);
    EXPECT_EQ(Valor("select count(*) from dashboard_movimento where status_fila = 'ENVIANDO' and tentativas = 1"), "31");
    EXPECT_TRUE(ReservarLote(*primeiro).empty());
    TzvPoolQuery::RemoverConexao(primeiro.get());
    TzvPoolQuery::RemoverConexao(segundo.get());
}

TEST_F(Envio, CompactaAPartirDe2048Caracteres)
{
    // Rows another program wrote, whose payload text is exactly 2047 and 2048 characters long.
    for (const int tamanho : {2047, 2048}) {
        const std::string inicio = "{\"movimento\":{\"chave_integracao\":\"T" + std::to_string(tamanho) + "\",\"observacoes\":\"";
        const std::string json = inicio + std::string(tamanho - inicio.size() - 3, 'a') + "\"}}";
        ASSERT_EQ(json.size(), size_t(tamanho));
        Banco().Executa("insert into dashboard_movimento (chave_integracao, origem, operacao, tipo, status_movimento, cnpj_emitente, imei, "
                        "payload_json, created_at) values ('T" + std::to_string(tamanho) + "', 'PDV', 'X', 'PDV', 'FECHADA', '3333333300013" +
                        std::to_string(tamanho % 10) + "', 'I', '" + json + "', localtimestamp)");
    }
    Ciclo();
    const auto envios = FFake->Envios();
    ASSERT_EQ(envios.size(), 2u);
    EXPECT_EQ(envios[0].chaves, std::vector<std::string>{"T2047"});
    EXPECT_FALSE(envios[0].compactado);
    EXPECT_EQ(envios[1].chaves, std::vector<std::string>{"T2048"});
    EXPECT_TRUE(envios[1].compactado);
    EXPECT_EQ(FFake->TotalAceitos(), 2u);
}

TEST_F(Envio, LinhasSemPayloadEEmissorInvalido)
{
    Banco().Executa("insert into dashboard_movimento (chave_integracao, origem, operacao, tipo, status_movimento, cnpj_emitente, imei, payload_json) values "
                    "('V1', 'PDV', 'X', 'PDV', 'FECHADA', '1', 'I', '  '), "
                    "('C1', 'PDV', 'X', 'PDV', 'FECHADA', E'1\\r\\nX-Outro: 1', 'I', '{\"movimento\":{\"chave_integracao\":\"C1\"}}')");
    // A step whose rows all failed before posting ends the cycle; the next cycle takes the other issuer.
    Ciclo();
    Ciclo();
    EXPECT_EQ(FFake->Envios().size(), 0u);
    EXPECT_EQ(Situacao("V1"), "ERRO|1|payload_json vazio");
    EXPECT_EQ(Situacao("C1").substr(0, 35), "ERRO|1|cnpj_emitente com caracteres");
}

// With a key but no usable address (none, or one the key may not travel to) nothing is claimed: the rows
// stay due as they are, and the program's log says why at most once an hour (by the program's clock)
// while rows are due.
TEST_F(Envio, SemEnderecoAsLinhasEsperam)
{
    std::atomic<qint64> segundos{QDateTime(QDate(2026, 3, 10), QTime(8, 0)).toSecsSinceEpoch()};
    zv::DefineRelogio([&segundos] { return QDateTime::fromSecsSinceEpoch(segundos.load()); });
    struct Caso {
        QString url;
        QString linha;   // what each of its log lines starts with
    };
    const Caso casos[] = {
        {QString(), QStringLiteral("Dashboard sem endereço: informe [zvapi] url_base")},
        {QStringLiteral("http://user:senha@dashboard.example.com/api/?k=1"),
         QStringLiteral("Dashboard com endereço recusado: [zvapi] url_base em QuorvaneIntegracao.ini é "
                        "\"http://dashboard.example.com/api/\"")},
        // Without a scheme QUrl sees no host, and with "@" in the password none where it should be: nothing
        // up to the last "@" is shown.
        {QStringLiteral("usuario:Senha@nuvem.exemplo.com.br/api/"),
         QStringLiteral("é \"***@nuvem.exemplo.com.br/api/\"")},
        {QStringLiteral("https://usuario:Minha S@nha@@nuvem.exemplo.com.br/api/?k=1"),
         QStringLiteral("é \"https://***@nuvem.exemplo.com.br/api/\"")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.url.toStdString());
        zv::DefineConfiguracaoTeste(QStringLiteral("zvapi"), QStringLiteral("url_base"), c.url);
        EsqueceAvisoEndereco();   // as a new start of the service
        const auto linhas = [&] { return ArquivoDeLog().count(c.linha); };
        Banco().Executa("delete from dashboard_movimento");
        Grava(QStringLiteral("K1"));
        Grava(QStringLiteral("K2"));

        Ciclo();
        EXPECT_EQ(linhas(), 1);
        EXPECT_TRUE(ArquivoDeLog().contains(QStringLiteral("fila até lá. 2 movimento(s) aguardando envio")));
        segundos += 3599;
        Ciclo();
        EXPECT_EQ(linhas(), 1);
        segundos += 1;
        Ciclo();
        EXPECT_EQ(linhas(), 2);
        EXPECT_EQ(Situacao("K1"), "PENDENTE|0|");
        EXPECT_EQ(Situacao("K2"), "PENDENTE|0|");
        EXPECT_EQ(FFake->Servidor().TotalRequisicoes(), 0u);

        // Nothing due: hours go by without a line.
        Banco().Executa("update dashboard_movimento set status_fila = 'ENVIADO'");
        segundos += 7200;
        Ciclo();
        EXPECT_EQ(linhas(), 2);
    }
    for (const QString& saida : QStringList{ArquivoDeLog(), Log().join(QLatin1Char('\n'))})
        for (const char* segredo : {"senha", "s@nha", "usuario"})
            EXPECT_FALSE(saida.contains(QLatin1String(segredo), Qt::CaseInsensitive))
                << "the address's user info reached the log or standard error: " << segredo;
}

// The status alone says whether the rows were taken: once a 2xx status has arrived, a body that then
// stalls past the time-out or is cut short settles its batch with that one post. A refusal that stalls
// stays a failure.
TEST_F(Envio, Resposta2xxIncompletaOStatusDecide)
{
    zv::DefineConfiguracaoTeste(QStringLiteral("dashboard"), QStringLiteral("tempo_limite_ms"), QStringLiteral("1500"));
    using Corpo = fake::FakeDashboard::Corpo;
    for (const auto& [forma, prefixo] : {std::pair{Corpo::Gotejando, "G"}, std::pair{Corpo::Cortado, "C"}}) {
        SCOPED_TRACE(prefixo);
        const std::string k1 = std::string(prefixo) + "1", k2 = std::string(prefixo) + "2";
        FFake->EntregaCorpo(forma);
        const size_t antes = FFake->Envios().size();
        Grava(QString::fromStdString(k1));
        Grava(QString::fromStdString(k2));
        Ciclo();
        EXPECT_EQ(FFake->Envios().size(), antes + 1);
        for (const std::string& k : {k1, k2}) {
            EXPECT_EQ(Situacao(k), "ENVIADO|1|") << k;
            EXPECT_EQ(FFake->Recebidos(k), 1u) << k;
        }
    }
    EXPECT_TRUE(Log().isEmpty()) << Log().join(QLatin1Char('\n')).toStdString();

    FFake->EntregaCorpo(Corpo::Gotejando);
    FFake->FalhaCom(503, 1);
    Grava(QStringLiteral("R1"));
    Ciclo();
    EXPECT_EQ(Situacao("R1"), "ERRO|1|Tempo esgotado (1500 ms) no envio ao dashboard.");
    EXPECT_EQ(FFake->Recebidos("R1"), 0u);
}

// The status alone says whether the rows were taken: an answer longer than what is kept of it is cut, not
// failed. A large acceptance settles its batch with one post; a large refusal keeps the start of its text.
TEST_F(Envio, RespostaGrandeOStatusDecide)
{
    const std::string grande = "{\"texto\":\"" + std::string(std::size_t(BytesRespostaGuardados) + 64 * 1024, 'a') + "\"}";
    FFake->AceitaCom(grande);
    Grava(QStringLiteral("G1"));
    Grava(QStringLiteral("G2"));
    Ciclo();
    EXPECT_EQ(FFake->Envios().size(), 1u);
    EXPECT_EQ(Situacao("G1"), "ENVIADO|1|");
    EXPECT_EQ(Situacao("G2"), "ENVIADO|1|");
    EXPECT_EQ(FFake->Recebidos("G1"), 1u);
    EXPECT_EQ(FFake->Recebidos("G2"), 1u);

    Grava(QStringLiteral("G3"));
    FFake->FalhaCom(500, 1, grande);
    Ciclo();
    EXPECT_EQ(Situacao("G3"), "ERRO|1|HTTP 500 {\"texto\":\"" + std::string(CaracteresRespostaNoErro - 10, 'a'));
    EXPECT_EQ(FFake->Envios().size(), 2u);
}

// The key travels URL-encoded, so a key with "+", "/", "=" and "%" reaches the dashboard, which decodes
// it, as it is stored (sent as it is, its "%41" would arrive as "A").
TEST_F(Envio, ChaveVaiCodificada)
{
    const std::string chave = "k+y/z==%41";
    fake::FakeDashboard outro(chave);
    zv::DefineConfiguracaoTeste(QStringLiteral("zvapi"), QStringLiteral("url_base"), QString::fromStdString(outro.UrlBase()));
    Banco().Executa("update configuracao2 set apikeydashboard = '" + chave + "'");
    Grava(QStringLiteral("K1"));
    Ciclo();
    const auto requisicoes = outro.Servidor().Requisicoes();
    ASSERT_EQ(requisicoes.size(), 1u);
    EXPECT_EQ(requisicoes[0].Cabecalho("apikeydashboard"), chave);
    EXPECT_TRUE(outro.Recusas().empty());
    EXPECT_EQ(Situacao("K1"), "ENVIADO|1|");

    // An answer echoing the key as it travelled does not carry it into the row either.
    Grava(QStringLiteral("K2"));
    outro.FalhaCom(500, 1, "{\"chave\":\"k%2By%2Fz%3D%3D%2541\"}");
    Ciclo();
    EXPECT_EQ(Situacao("K2"), "ERRO|1|HTTP 500 {\"chave\":\"***\"}");
}

// The key goes only over verified TLS or to this computer, and only when it and the address are usable.
TEST_F(Envio, OndeAChaveNaoVai)
{
    Grava(QStringLiteral("K1"));
    struct Caso {
        QString url;
        std::string chave;
    };
    const std::vector<Caso> casos = {
        {QString(), ChaveDashboard},                                     // no address: idle
        {QStringLiteral("http://dashboard.example.com/api/"), ChaveDashboard},  // plain HTTP elsewhere
        {QString::fromStdString(FFake->UrlBase()), "chave\r\nX-Injetado: 1"},   // control characters
        {QString::fromStdString(FFake->UrlBase()), "   "},                       // no key
    };
    for (const Caso& c : casos) {
        zv::DefineConfiguracaoTeste(QStringLiteral("zvapi"), QStringLiteral("url_base"), c.url);
        Banco().Executa("update configuracao2 set apikeydashboard = E'" + c.chave + "'");
        try {
            Ciclo();
        } catch (const Exception& e) {
            EXPECT_FALSE(e.Message().contains(QLatin1String("chave\r"))) << e.Message().toStdString();
        }
        EXPECT_EQ(Situacao("K1"), "PENDENTE|0|") << c.url.toStdString() << " " << c.chave;
    }
    EXPECT_EQ(FFake->Servidor().TotalRequisicoes(), 0u);

    // localhost by name is this computer too.
    zv::DefineConfiguracaoTeste(QStringLiteral("zvapi"), QStringLiteral("url_base"),
                                QStringLiteral("http://localhost:%1").arg(FFake->Servidor().Porta()));
    Banco().Executa(std::string("update configuracao2 set apikeydashboard = '") + ChaveDashboard + "'");
    Ciclo();
    EXPECT_EQ(Situacao("K1"), "ENVIADO|1|");
}

} // namespace
