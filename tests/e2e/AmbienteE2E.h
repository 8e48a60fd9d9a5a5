#pragma once
// The program as a shop runs it: the real executable, started with arquivo.ini beside it (automatic login
// of the demo user into a company database of its own) and QuorvaneIntegracao.ini pointing every outside
// service at a fake server on 127.0.0.1, on the offscreen platform. A test sees only what a shop would:
// the database, the fakes' request logs and the program's log file. Every wait polls one of them against
// a deadline.
//
// Each test has its own folder, database, fakes and (when it asks for one) PostgreSQL cluster, so the
// tests run in parallel. The program's single-instance lock lives in the test's folder.
#include "fakes/FakeAnotaAI.h"
#include "fakes/FakeDashboard.h"
#include "fakes/FakeIfood.h"
#include "platform/Regional.h"
#include "support/BancoTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#ifndef QUORVANE_PROGRAMA_E2E
#error "QUORVANE_PROGRAMA_E2E: the program under test"
#endif
#ifndef QUORVANE_CRIABANCO_E2E
#error "QUORVANE_CRIABANCO_E2E: the company database tool"
#endif

namespace QuorvaneTest::e2e {

using Json = nlohmann::ordered_json;

// Waits for something that is to happen (never to show that something does not); false when the
// deadline passes first.
inline bool EsperaAte(const std::function<bool()>& condicao, int ms)
{
    const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (condicao())
            return true;
        if (std::chrono::steady_clock::now() > fim)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// Runs a command to its end; its exit code, with what it wrote in `saida`.
inline int Comando(const QString& programa, const QStringList& argumentos, std::string& saida,
                   const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment(), int ms = 120000)
{
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished();
        saida = "tempo esgotado: " + programa.toStdString();
        return -1;
    }
    saida = p.readAll().toStdString();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A folder of the test under /tmp that every local user can read, so a PostgreSQL cluster run by the
// postgres user can live inside it. Removed with everything in it.
class PastaE2E {
public:
    PastaE2E()
    {
        char modelo[] = "/tmp/quorvane-e2e-XXXXXX";
        if (!::mkdtemp(modelo))
            throw std::runtime_error("mkdtemp failed");
        ::chmod(modelo, 0755);
        FCaminho = modelo;
    }
    ~PastaE2E() { QDir(QString::fromStdString(FCaminho)).removeRecursively(); }
    PastaE2E(const PastaE2E&) = delete;
    PastaE2E& operator=(const PastaE2E&) = delete;

    const std::string& Caminho() const { return FCaminho; }
    QString Arquivo(const QString& nome) const { return QString::fromStdString(FCaminho) + QLatin1Char('/') + nome; }
    void Escreve(const QString& nome, const std::string& texto) const
    {
        QFile f(Arquivo(nome));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("cannot write " + Arquivo(nome).toStdString());
        f.write(texto.data(), qint64(texto.size()));
    }
    QByteArray Le(const QString& nome) const
    {
        QFile f(Arquivo(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    std::string FCaminho;
};

// A PostgreSQL cluster of the test's own (scripts/pg), for a case that stops and starts its server.
class ClusterPrivado {
public:
    explicit ClusterPrivado(const PastaE2E& pasta) : FPasta(QString::fromStdString(pasta.Caminho()) + QStringLiteral("/pg")) {}
    ~ClusterPrivado() { Para(); }
    ClusterPrivado(const ClusterPrivado&) = delete;
    ClusterPrivado& operator=(const ClusterPrivado&) = delete;

    // Starts it (a new one on a free port; a stopped one on its previous port).
    void Inicia()
    {
        std::string saida;
        // scripts/pg chooses ports under a machine-wide lock, but a process of another kind may still take
        // the chosen port before the server binds it: the loser tries again.
        for (int tentativa = 0; tentativa < 5; ++tentativa) {
            if (Comando(Script(), {QStringLiteral("start"), FPasta}, saida) == 0) {
                std::istringstream linhas(saida);
                std::string linha, ultima;
                while (std::getline(linhas, linha))
                    if (!linha.empty())
                        ultima = linha;
                FPorta = ultima;
                FAtivo = true;
                return;
            }
        }
        throw std::runtime_error("private cluster did not start: " + saida);
    }
    void Para()
    {
        if (!FAtivo)
            return;
        std::string saida;
        Comando(Script(), {QStringLiteral("stop"), FPasta}, saida);
        FAtivo = false;
    }
    ServidorTeste Servidor() const { return {"127.0.0.1", FPorta, "postgres"}; }

private:
    static QString Script() { return QStringLiteral(QUORVANE_SOURCE_DIR "/scripts/pg"); }
    QString FPasta;
    std::string FPorta;
    bool FAtivo = false;
};

// The program's process. Its output goes to a file of the folder, so a chatty run never blocks on a
// full pipe.
class ProgramaE2E {
public:
    explicit ProgramaE2E(const PastaE2E& pasta) : FPasta(pasta) {}
    ~ProgramaE2E()
    {
        if (Rodando())
            Mata();
    }
    ProgramaE2E(const ProgramaE2E&) = delete;
    ProgramaE2E& operator=(const ProgramaE2E&) = delete;

    void Inicia()
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        const QString pasta = QString::fromStdString(FPasta.Caminho());
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ambiente.insert(QStringLiteral("QUORVANE_PASTA"), pasta);
        ambiente.insert(QStringLiteral("QUORVANE_PASTA_TRAVAS"), pasta);
        FProcesso = std::make_unique<QProcess>();
        FProcesso->setProcessEnvironment(ambiente);
        FProcesso->setWorkingDirectory(pasta);
        FProcesso->setProcessChannelMode(QProcess::MergedChannels);
        FProcesso->setStandardOutputFile(FPasta.Arquivo(QStringLiteral("saida.txt")), QIODevice::Append);
        FProcesso->start(QStringLiteral(QUORVANE_PROGRAMA_E2E), {});
        if (!FProcesso->waitForStarted(30000))
            throw std::runtime_error("the program did not start");
        ++FInicios;
    }
    bool Rodando() const { return FProcesso && FProcesso->state() != QProcess::NotRunning; }
    qint64 Pid() const { return FProcesso ? FProcesso->processId() : 0; }
    int Inicios() const { return FInicios; }
    // Killed at once, as a power cut or the task manager would.
    void Mata()
    {
        if (!FProcesso)
            return;
        FProcesso->kill();
        FProcesso->waitForFinished(30000);
    }
    // Ended as the session ends (SIGTERM): true when it went through its shutdown and ended with 0 within ms.
    bool Encerra(int ms = 60000)
    {
        if (!Rodando())
            return false;
        FProcesso->terminate();
        if (!FProcesso->waitForFinished(ms)) {
            Mata();
            return false;
        }
        return FProcesso->exitStatus() == QProcess::NormalExit && FProcesso->exitCode() == 0;
    }
    // Ended by itself (e.g. a refused login): its exit code, -1 when it still runs after ms or crashed.
    int EsperaFim(int ms)
    {
        if (!FProcesso || !FProcesso->waitForFinished(ms) || FProcesso->exitStatus() != QProcess::NormalExit)
            return -1;
        return FProcesso->exitCode();
    }

private:
    const PastaE2E& FPasta;
    std::unique_ptr<QProcess> FProcesso;
    int FInicios = 0;
};

// One item of an Anota AI order: the local product it is linked to, and its add-ons.
struct ItemAnota {
    ItemAnota(int produto, std::string nome, double quantidade, double preco, std::vector<ItemAnota> adicionais = {})
        : Produto(produto), Nome(std::move(nome)), Quantidade(quantidade), Preco(preco), Adicionais(std::move(adicionais))
    {
    }
    int Produto = 0;
    std::string Nome;
    double Quantidade = 1;
    double Preco = 0;
    std::vector<ItemAnota> Adicionais;
    double Total() const { return Quantidade * Preco; }
};

// One payment of an Anota AI order ("money", "pix", "card"…); TrocoPara is the note the buyer pays with.
struct PagamentoAnota {
    PagamentoAnota(std::string nome, double valor, double trocoPara = 0, std::string cartao = {})
        : Nome(std::move(nome)), Valor(valor), TrocoPara(trocoPara), Cartao(std::move(cartao))
    {
    }
    std::string Nome;
    double Valor = 0;
    double TrocoPara = 0;
    std::string Cartao;
};

// An order as the partner API sends it.
inline Json PedidoAnota(const std::string& id, int referencia, const std::vector<ItemAnota>& itens,
                        const std::vector<PagamentoAnota>& pagamentos, const std::string& tipo = "DELIVERY",
                        double taxaEntrega = 5)
{
    Json js = Json::array();
    double total = taxaEntrega;
    int n = 0;
    for (const ItemAnota& i : itens) {
        Json subs = Json::array();
        for (const ItemAnota& a : i.Adicionais) {
            subs.push_back({{"name", a.Nome}, {"quantity", a.Quantidade}, {"externalId", std::to_string(a.Produto)},
                            {"price", a.Preco}, {"total", a.Total()}});
            total += a.Total();
        }
        js.push_back({{"_id", "it" + std::to_string(++n)}, {"name", i.Nome}, {"quantity", i.Quantidade},
                      {"externalId", std::to_string(i.Produto)}, {"price", i.Preco}, {"total", i.Total()},
                      {"observation", ""}, {"subItems", subs}});
        total += i.Total();
    }
    Json ps = Json::array();
    for (const PagamentoAnota& p : pagamentos) {
        Json j{{"name", p.Nome}, {"code", p.Nome}, {"value", p.Valor}, {"prepaid", false}};
        if (p.TrocoPara > 0)
            j["changeFor"] = p.TrocoPara;
        if (!p.Cartao.empty())
            j["cardSelected"] = p.Cartao;
        ps.push_back(j);
    }
    Json pedido{{"_id", id},
                {"shortReference", referencia},
                {"type", tipo},
                {"createdAt", "2024-05-10T18:30:00.000Z"},
                {"observation", ""},
                {"total", total},
                {"deliveryFee", taxaEntrega},
                {"discounts", Json::array()},
                {"customer", {{"id", "cli-" + id}, {"name", "Cliente " + std::to_string(referencia)}, {"phone", "11987654321"}}},
                {"items", js},
                {"payments", ps}};
    if (tipo == "DELIVERY")
        pedido["deliveryAddress"] = {{"formattedAddress", "Rua São João, 100 - Centro"}, {"state", "SP"}, {"city", "São Paulo"},
                                     {"neighborhood", "Centro"}, {"streetName", "Rua São João"}, {"streetNumber", "100"},
                                     {"postalCode", "01035000"}};
    return pedido;
}

// The shop: a company database with the demo data (the demo user logs in by itself), the fakes of the
// three outside services, the program's folder with both settings files, and the program itself.
class LojaE2E : public ::testing::Test {
protected:
    static constexpr const char* SenhaDemo = "senha-e2e";
    static constexpr const char* TokenAnota = "token-anota-e2e";
    static constexpr const char* ChaveDashboard = "chave-dashboard-e2e";
    static constexpr const char* Cnpj = "11222333000181";

    // Set in the derived constructor: the database lives on a cluster of the test's own.
    bool FClusterProprio = false;

    void SetUp() override
    {
        if (!std::getenv("PGPORT"))
            GTEST_SKIP() << "no PostgreSQL for the tests (scripts/test starts one)";
        if (FClusterProprio) {
            FCluster = std::make_unique<ClusterPrivado>(FPasta);
            FCluster->Inicia();
            FServidor = FCluster->Servidor();
            FNomeBanco = "loja_e2e";
        } else {
            if (!BancoTemporario::TemplateExiste())
                GTEST_SKIP() << "no migrated template database (the test command makes one)";
            FBanco = std::make_unique<BancoTemporario>();
            FServidor = FBanco->Servidor();
            FNomeBanco = FBanco->Nome();
        }
        // The demo data as the run command writes it (on a new cluster the tool creates the database first).
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QUORVANE_DEMO_SENHA"), QString::fromLatin1(SenhaDemo));
        ambiente.insert(QStringLiteral("QUORVANE_PASTA"), QString::fromStdString(FPasta.Caminho()));
        std::string saida;
        ASSERT_EQ(Comando(QStringLiteral(QUORVANE_CRIABANCO_E2E),
                          {QStringLiteral("--host"), QString::fromStdString(FServidor.host), QStringLiteral("--porta"),
                           QString::fromStdString(FServidor.porta), QStringLiteral("--usuario"),
                           QString::fromStdString(FServidor.usuario), QStringLiteral("--nome"), QString::fromStdString(FNomeBanco),
                           QStringLiteral("--demo")},
                          saida, ambiente),
                  0)
            << saida;
        // Anota AI every second, stock moved on deliveries, no integration on until the case asks.
        Executa("update configuracao2 set tempoconsultapedidoanotaai = 1, integracaoifood = false, apikeydashboard = null");
        Executa("update configuracao set utilizarbaixaestoquerestaurante = true");
        Executa("update emitente set cnpjcpf = '" + std::string(Cnpj) + "'");
        FPrograma = std::make_unique<ProgramaE2E>(FPasta);
    }

    void TearDown() override
    {
        if (FPrograma && FPrograma->Rodando())
            FPrograma->Mata();
        FPrograma.reset();
        if (HasFailure()) {
            std::cerr << "---- saída do programa ----\n" << FPasta.Le(QStringLiteral("saida.txt")).toStdString().substr(0, 20000)
                      << "\n---- log do programa ----\n" << LogPrograma().toStdString().substr(0, 20000) << "\n";
        }
        FDashboard.reset();
        FBanco.reset();
        FCluster.reset();
    }

    // ---- database ----
    std::string ConnInfo() const { return FServidor.ConnInfo(FNomeBanco); }
    void Executa(const std::string& sql) const { ExecutaSql(ConnInfo(), sql); }
    std::string Valor(const std::string& sql) const { return ConsultaValor(ConnInfo(), sql); }
    std::vector<std::string> Coluna(const std::string& sql) const { return ConsultaColuna(ConnInfo(), sql); }
    int Inteiro(const std::string& sql) const { return std::stoi(Valor(sql)); }
    // A value that may not be readable now (the server restarting): "" then.
    std::string ValorSeDer(const std::string& sql) const
    {
        try {
            return Valor(sql);
        } catch (const std::exception&) {
            return std::string();
        }
    }
    int Produto(const std::string& descricao) const
    {
        return Inteiro("select codproduto from produto where descricao = '" + descricao + "'");
    }
    int FormaPagamento(const std::string& descricao) const
    {
        return Inteiro("select codformapagamento from formapagamento where descricao = '" + descricao + "'");
    }
    double Estoque(int produto) const { return std::stod(Valor("select quantidade from produto where codproduto = " + std::to_string(produto))); }
    void ConfigChave(const std::string& chave, const std::string& nome, const std::string& identificador, const std::string& conteudo) const
    {
        Executa("delete from config where chave = '" + chave + "' and nome = '" + nome + "' and coalesce(identificador, '') = '"
                + identificador + "'");
        Executa("insert into config (chave, nome, identificador, conteudo) values ('" + chave + "', '" + nome + "', '" + identificador
                + "', '" + conteudo + "')");
    }

    // ---- the integrations, switched on as a shop sets them up ----
    // Anota AI with its token and automatic acceptance; money and Pix linked to the demo's methods, cards
    // to the credit and debit ones.
    void LigaAnotaAI(bool aceiteAutomatico = true)
    {
        FAnota.DefineToken(TokenAnota);
        ConfigChave("anotaai", "ativo", "", "True");
        ConfigChave("anotaai", "aceiteautomatico", "", aceiteAutomatico ? "True" : "False");
        ConfigChave("anotaai", "token", "", TokenAnota);
        ConfigChave("anotaai", "pagamento", "dinheiro", std::to_string(FormaPagamento("DINHEIRO")));
        ConfigChave("anotaai", "pagamento", "pix", std::to_string(FormaPagamento("PIX")));
        Executa("update configuracao2 set integracao_credito = " + std::to_string(FormaPagamento("CARTÃO DE CRÉDITO"))
                + ", integracao_debito = " + std::to_string(FormaPagamento("CARTÃO DE DÉBITO")));
    }
    // The dashboard key of the issuer: the sender posts the outbox.
    void LigaDashboard() { Executa(std::string("update configuracao2 set apikeydashboard = '") + ChaveDashboard + "'"); }
    // The fake dashboard (again on `porta` when given, as a service that comes back).
    void NovoDashboard(int porta = 0) { FDashboard = std::make_unique<fake::FakeDashboard>(ChaveDashboard, porta); }

    // A movement as another program of the family leaves it in the outbox: header, one line, one payment.
    void GravaOutbox(const std::string& chave, double total = 10) const
    {
        const std::string t = std::to_string(total);
        const Json payload{{"movimento",
                            {{"chave_integracao", chave}, {"origem", "VENDA"}, {"operacao", "FINALIZACAO"}, {"tipo", "PDV"},
                             {"status_movimento", "FECHADA"}, {"cnpj_emitente", Cnpj}, {"imei", "PDV-01"},
                             {"cod_movimento_servidor", chave}, {"data_snapshot", "2025-06-01T12:00:00"}, {"total_geral", total}}},
                           {"itens", Json::array({{{"sequencia", 1}, {"descricao", "X-BURGUER"}, {"quantidade", 1}, {"valor_total", total}}})},
                           {"pagamentos", Json::array({{{"sequencia", 1}, {"descricao_forma_pagamento", "DINHEIRO"}, {"valor_pago", total}}})}};
        std::string texto = payload.dump();
        std::string citado;
        for (char c : texto) {
            if (c == '\'')
                citado += '\'';
            citado += c;
        }
        Executa("with m as (insert into dashboard_movimento (chave_integracao, origem, operacao, tipo, status_movimento, cnpj_emitente, imei, "
                "cod_movimento_servidor, data_snapshot, total_geral, payload_json) values ('" + chave + "', 'VENDA', 'FINALIZACAO', 'PDV', "
                "'FECHADA', '" + Cnpj + "', 'PDV-01', '" + chave + "', '2025-06-01 12:00:00', " + t + ", '" + citado + "') returning id), "
                "i as (insert into dashboard_movimento_item (dashboard_movimento_id, sequencia, descricao, quantidade, valor_total) "
                "select id, 1, 'X-BURGUER', 1, " + t + " from m) "
                "insert into dashboard_movimento_pgto (dashboard_movimento_id, sequencia, descricao_forma_pagamento, valor_pago) "
                "select id, 1, 'DINHEIRO', " + t + " from m");
    }

    // ---- the program's folder ----
    // A key of QuorvaneIntegracao.ini, written when the program starts.
    void Ini(const std::string& secao, const std::string& chave, const std::string& valor) { FIni[secao][chave] = valor; }
    void EscreveConfiguracoes()
    {
        FPasta.Escreve(QStringLiteral("arquivo.ini"),
                       "[bd]\r\nhost=" + FServidor.host + "\r\nnome=" + FNomeBanco + "\r\nusuario=DEMO\r\nsenha=" + SenhaDemo
                           + "\r\n[dadosbanco]\r\nlogin=" + FServidor.usuario + "\r\nporta=" + FServidor.porta + "\r\n");
        auto ini = FIni;
        // Scheme, host and port only, as a shop writes it: the program adds the API's path.
        ini["anotaai"].emplace("url_base", FAnota.Servidor().Url());
        ini["ifood"].emplace("url_base", FIfood.Url());
        ini["ifood"].emplace("client_id", fake::FakeIfood::ClientId);
        ini["ifood"].emplace("client_secret", fake::FakeIfood::ClientSecret);
        if (FDashboard)
            ini["zvapi"].emplace("url_base", FDashboard->UrlBase());
        std::string texto;
        for (const auto& [secao, chaves] : ini) {
            texto += "[" + secao + "]\r\n";
            for (const auto& [chave, valor] : chaves)
                texto += chave + "=" + valor + "\r\n";
        }
        FPasta.Escreve(QStringLiteral("QuorvaneIntegracao.ini"), texto);
    }
    ProgramaE2E& Programa() { return *FPrograma; }
    void IniciaPrograma()
    {
        EscreveConfiguracoes();
        FPrograma->Inicia();
    }
    // The program's log (its name with ".log", beside it, in the shop's code page).
    QString LogPrograma() const { return zv::Regional::DeWindows1252(FPasta.Le(QStringLiteral("QuorvaneIntegracao.log"))); }
    int VezesNoLog(const QString& texto) const { return int(LogPrograma().count(texto)); }

    // ---- what the fakes saw ----
    size_t RequisicoesAnota(const std::string& caminho) const
    {
        size_t n = 0;
        for (const auto& r : FAnota.Requisicoes())
            if (r.caminho.rfind("/partnerauth" + caminho, 0) == 0)
                ++n;
        return n;
    }

    PastaE2E FPasta;
    std::unique_ptr<ClusterPrivado> FCluster;
    std::unique_ptr<BancoTemporario> FBanco;
    ServidorTeste FServidor;
    std::string FNomeBanco;
    fake::FakeAnotaAI FAnota;
    fake::FakeIfood FIfood;
    std::unique_ptr<fake::FakeDashboard> FDashboard;
    std::map<std::string, std::map<std::string, std::string>> FIni;
    std::unique_ptr<ProgramaE2E> FPrograma;
};

} // namespace QuorvaneTest::e2e
