// The whole Anota AI road for one new order - the poll of the list, the fetch, the acceptance, the import
// with its customer, delivery, items, stock exits and payment - against the fake partner API and a clone of
// the migrated company database, for orders of 1, 5 and 20 items (each item another product).
//
// Printed for each size: orders per second, and the statements the main connection sent per imported item
// (counted on the wire, libpq trace) beside the least the semantics need: one insert per row written
// (the order's row, the program's acceptance mark, the customer, the delivery, each item, the payment)
// plus one locked read and one update per product moved. The goal is a ratio of at most 1.2. The statements of one order of each size
// are listed, so the ones not needed show.
// Needs a PostgreSQL cluster and the migrated template (scripts/pg-env, quorvane-criabanco --template).
#include "fakes/FakeAnotaAI.h"
#include "integrations/anotaai/uFuncoesIntegracaoAnotaAI.h"
#include "MedidaComandos.h"
#include "persistence/database/zvPoolQuery.h"
#include "platform/Configuracoes.h"
#include "platform/PastaPrograma.h"
#include "platform/Regional.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

using namespace QuorvaneTest;
using Json = nlohmann::ordered_json;

namespace {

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
    QuorvaneBench::BancoMedido medido;
    BancoTemporario& banco = medido.banco;
    const auto& conexao = medido.conexao;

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
        return std::stoi(banco.Valor("select (select count(*) from anotaaipedido) + (select count(*) from integracao_anotaai_aceite) + "
                                     "(select count(*) from cliente) + "
                                     "(select count(*) from entrega) + (select count(*) from produtoentrega) + "
                                     "(select count(*) from pagamentoparcial)"));
    };
    QuorvaneBench::Rastro rastro(*conexao);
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
    std::string atingida, faltou;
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
        (razao <= 1.2 ? atingida : faltou) += ' ' + std::to_string(itens);
        std::printf("\norders of %2d items: %.1f orders/s, %.1f statements per order (%.2f per item), least %.1f (%.2f per item), "
                    "ratio %.2f\n",
                    itens, PedidosPorTamanho / segundos, porPedido, porPedido / itens, minimo, minimo / itens, razao);
        for (const auto& c : exemplo)
            std::printf("    %s\n", c.c_str());
    }
    // Two transactions per order (the acceptance mark committed before the partner is asked, then the
    // import) are a fixed cost the least does not count: small orders cannot reach the ratio.
    std::printf("\ngoal (ratio at most 1.2): met for orders of%s items; not met for%s\n", atingida.empty() ? " no" : atingida.c_str(),
                faltou.empty() ? " none" : faltou.c_str());
    zv::LimpaConfiguracoesTeste();
    TzvPoolQuery::RemoverConexao(conexao.get());
    zv::DefinePastaPrograma(QString());
    return 0;
}
