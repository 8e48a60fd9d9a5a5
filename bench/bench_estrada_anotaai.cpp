// The whole Anota AI road for one new order - the poll of the list, the fetch, the acceptance, the import
// with its customer, delivery, items, stock exits and payment - against the fake partner API and a clone of
// the migrated company database, for orders of 1, 5 and 20 items (each item another product).
//
// Printed for each size: orders per second, and the statements the main connection sent per imported item
// (counted on the wire, libpq trace) beside the least the semantics need: one insert per row written
// (the order's row, the customer, the delivery, each item, the payment) plus one locked read and one
// update per product moved. The goal is a ratio of at most 1.2. The statements of one order of each size
// are listed, so the ones not needed show.
// Needs a PostgreSQL cluster and the migrated template (scripts/pg-env, quorvane-criabanco --template).
#include "fakes/FakeAnotaAI.h"
#include "integrations/anotaai/uFuncoesIntegracaoAnotaAI.h"
#include "orders/uFontesEstoquePedidos.h"
#include "persistence/database/dmDM1.h"
#include "persistence/database/zvPoolQuery.h"
#include "platform/Configuracoes.h"
#include "platform/PastaPrograma.h"
#include "platform/Regional.h"
#include "support/BancoTeste.h"
#include "support/ConexaoTeste.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

using namespace QuorvaneTest;
using Json = nlohmann::ordered_json;

namespace {

// Every message the connection sends, to a file; Comandos gives the statements executed between two
// points of it (simple queries by their text, executed portals by the text they were prepared with).
class Rastro {
public:
    explicit Rastro(TzvConexao& c) : FConexao(c), FArquivo(std::tmpfile())
    {
        PQtrace(c.Handle(), FArquivo);
        PQsetTraceFlags(c.Handle(), PQTRACE_SUPPRESS_TIMESTAMPS);
    }
    ~Rastro()
    {
        if (FConexao.Handle())
            PQuntrace(FConexao.Handle());
        std::fclose(FArquivo);
    }
    long Ponto()
    {
        std::fflush(FArquivo);
        return std::ftell(FArquivo);
    }
    std::vector<std::string> Comandos(long de, long ate)
    {
        std::fflush(FArquivo);
        std::rewind(FArquivo);
        std::string texto;
        std::vector<char> bloco(1 << 16);
        for (std::size_t n; (n = std::fread(bloco.data(), 1, bloco.size(), FArquivo)) > 0;)
            texto.append(bloco.data(), n);
        std::fseek(FArquivo, 0, SEEK_END);
        // One message per entry; a statement's text may span lines, so an entry ends where the next
        // line starts with a direction.
        std::vector<std::pair<std::string, long>> mensagens;   // text, offset of its end
        std::size_t inicio = 0;
        while (inicio < texto.size()) {
            std::size_t fim = inicio;
            for (;;) {
                fim = texto.find('\n', fim);
                if (fim == std::string::npos) {
                    fim = texto.size();
                    break;
                }
                ++fim;
                if (fim >= texto.size() || texto.compare(fim, 2, "F\t") == 0 || texto.compare(fim, 2, "B\t") == 0)
                    break;
            }
            mensagens.emplace_back(texto.substr(inicio, fim - inicio), long(fim));
            inicio = fim;
        }
        std::vector<std::string> r;
        std::map<std::string, std::string> preparados;
        std::string sql;
        for (const auto& [m, fim] : mensagens) {
            if (m.rfind("F\t", 0) != 0)
                continue;
            const auto a = Aspas(m);
            const bool dentro = fim > de && fim <= ate;
            if (m.find("\tQuery\t") != std::string::npos && !a.empty()) {
                if (dentro)
                    r.push_back(Resumo(a[0]));
            } else if (m.find("\tParse\t") != std::string::npos && a.size() >= 2) {
                sql = Resumo(a[1]);
                if (!a[0].empty())
                    preparados[a[0]] = sql;
            } else if (m.find("\tBind\t") != std::string::npos && a.size() >= 2 && !a[1].empty()) {
                sql = preparados.count(a[1]) ? preparados[a[1]] : "(prepared " + a[1] + ")";
            } else if (m.find("\tExecute\t") != std::string::npos) {
                if (dentro)
                    r.push_back(sql);
            } else if (m.find("\tSync") != std::string::npos) {
                sql.clear();
            }
        }
        return r;
    }

private:
    // A statement on one line, shortened.
    static std::string Resumo(const std::string& sql)
    {
        std::string r;
        for (char c : sql)
            if (r.size() < 120)
                r += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
        return r;
    }
    static std::vector<std::string> Aspas(const std::string& l)
    {
        std::vector<std::string> r;
        for (std::size_t i = l.find('"'); i != std::string::npos;) {
            const std::size_t fim = l.find('"', i + 1);
            if (fim == std::string::npos)
                break;
            r.push_back(l.substr(i + 1, fim - i - 1));
            i = l.find('"', fim + 1);
        }
        return r;
    }
    TzvConexao& FConexao;
    std::FILE* FArquivo;
};

constexpr int ProdutoBase = 100;
constexpr int PedidosPorTamanho = 20;

Json Pedido(const std::string& id, int referencia, int itens)
{
    Json linhas = Json::array();
    double total = 0;
    for (int i = 0; i < itens; ++i) {
        linhas.push_back({{"_id", "it" + std::to_string(i)}, {"name", "Produto " + std::to_string(i)}, {"quantity", 1},
                          {"externalId", std::to_string(ProdutoBase + i)}, {"price", 10}, {"total", 10}, {"subItems", Json::array()}});
        total += 10;
    }
    return {{"_id", id},
            {"shortReference", referencia},
            {"type", "DELIVERY"},
            {"createdAt", "2024-05-10T18:30:00.000Z"},
            {"total", total},
            {"deliveryFee", 0},
            {"customer", {{"id", "cli-" + id}, {"name", "Cliente " + id}, {"phone", "1198765" + std::to_string(4000 + referencia)}}},
            {"deliveryAddress", {{"formattedAddress", "Rua A, 1"}, {"city", "São Paulo"}, {"state", "SP"}}},
            {"items", linhas},
            {"payments", Json::array({{{"name", "money"}, {"code", "money"}, {"value", total}, {"prepaid", false}}})}};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    zv::Regional::Instala();
    if (!BancoTemporario::TemplateExiste()) {
        std::cerr << "no migrated template database\n";
        return 1;
    }
    QTemporaryDir pasta;
    zv::DefinePastaPrograma(pasta.path());
    BancoTemporario banco;
    auto conexao = ConectaBancoTeste(banco);
    TDM1 dm1;
    dm1.DefineConexaoPrincipal(conexao.get());
    zv::orders::RegistraFontesEstoque();

    banco.Executa("insert into emitente (razaosocial, codcidade, codregime) select 'Loja', min(codcidade), 1 from cidade");
    banco.Executa("update configuracao set utilizarbaixaestoquerestaurante = true");
    banco.Executa("insert into grupo (codgrupo, nomegrupo) values (1, 'G')");
    banco.Executa("insert into produto (codproduto, descricao, codgrupo, tipo, quantidade) select g, 'Produto ' || g, 1, 'Normal', 1000000 "
                  "from generate_series(" + std::to_string(ProdutoBase) + ", " + std::to_string(ProdutoBase + 19) + ") g");
    banco.Executa("insert into formapagamento (codformapagamento, descricao) values (3, 'DINHEIRO')");
    for (const char* c : {"('ativo', '', 'True')", "('aceiteautomatico', '', 'True')", "('pagamento', 'dinheiro', '3')"})
        banco.Executa(std::string("insert into config (chave, nome, identificador, conteudo) values ('anotaai', ") + (c + 1));

    fake::FakeAnotaAI fake;
    zv::DefineConfiguracaoTeste(QStringLiteral("anotaai"), QStringLiteral("url_base"), QString::fromStdString(fake.UrlBase()));
    if (!AtivarAnotaAI()) {
        std::cerr << "Anota AI did not switch on\n";
        return 1;
    }

    const auto linhas = [&] {
        return std::stoi(banco.Valor("select (select count(*) from anotaaipedido) + (select count(*) from cliente) + "
                                     "(select count(*) from entrega) + (select count(*) from produtoentrega) + "
                                     "(select count(*) from pagamentoparcial)"));
    };
    Rastro rastro(*conexao);
    int referencia = 0;
    // One order through the road; the statements it sent.
    const auto umPedido = [&](int itens, double& segundos) {
        const std::string id = "b" + std::to_string(++referencia);
        fake.AdicionaPedido(id, "0", Pedido(id, referencia, itens));
        const long antes = rastro.Ponto();
        const auto t0 = std::chrono::steady_clock::now();
        ConsultarPedidosAnotaAI(1);
        segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const long depois = rastro.Ponto();
        // Finished on the platform: no longer listed.
        fake.RemovePedido(id);
        return rastro.Comandos(antes, depois);
    };

    double aquecimento = 0;
    for (int itens : {1, 5, 20})
        umPedido(itens, aquecimento);
    bool metaAtingida = true;
    for (int itens : {1, 5, 20}) {
        const int linhasAntes = linhas();
        double segundos = 0;
        std::size_t comandos = 0;
        std::vector<std::string> exemplo;
        for (int i = 0; i < PedidosPorTamanho; ++i) {
            exemplo = umPedido(itens, segundos);
            comandos += exemplo.size();
        }
        const int escritas = linhas() - linhasAntes;
        const double minimo = double(escritas) / PedidosPorTamanho + 2.0 * itens;
        const double porPedido = double(comandos) / PedidosPorTamanho;
        const double razao = porPedido / minimo;
        metaAtingida = metaAtingida && razao <= 1.2;
        std::printf("\norders of %2d items: %.1f orders/s, %.1f statements per order (%.2f per item), least %.1f (%.2f per item), "
                    "ratio %.2f\n",
                    itens, PedidosPorTamanho / segundos, porPedido, porPedido / itens, minimo, minimo / itens, razao);
        for (const auto& c : exemplo)
            std::printf("    %s\n", c.c_str());
    }
    std::printf("\ngoal (ratio at most 1.2): %s\n", metaAtingida ? "met" : "not met");
    zv::LimpaConfiguracoesTeste();
    TzvPoolQuery::RemoverConexao(conexao.get());
    zv::DefinePastaPrograma(QString());
    return 0;
}
