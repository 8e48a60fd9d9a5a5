// The program killed again and again (SIGKILL) while a stream of Anota AI orders comes in and other
// programs of the family fill the dashboard outbox, and started again each time. The kill points come
// from a seed, printed so a failing run can be repeated (QUORVANE_E2E_SEMENTE=<seed>): each one falls a
// random number of partner requests into the run, or inside a post to the dashboard, plus a random few
// milliseconds.
//
// At the end every order is one delivery with its items and payment, the stock is the initial stock
// minus exactly what the orders took, and every outbox row written before a kill has reached the
// dashboard.
#include "AmbienteE2E.h"

#include <iostream>
#include <map>
#include <random>
#include <set>

using namespace QuorvaneTest;
using namespace QuorvaneTest::e2e;

namespace {

constexpr int TotalPedidos = 50;
constexpr int TotalQuedas = 10;
constexpr double EstoqueInicial = 1000;

unsigned Semente()
{
    if (const char* s = std::getenv("QUORVANE_E2E_SEMENTE"); s && *s)
        return unsigned(std::stoul(s));
    return std::random_device{}();
}

class Quedas : public LojaE2E {};

TEST_F(Quedas, PedidosEOutboxSobrevivemAMortesDoPrograma)
{
    const unsigned semente = Semente();
    std::cout << "semente: " << semente << std::endl;
    RecordProperty("semente", std::to_string(semente));
    std::mt19937 aleatorio(semente);
    const auto sorteio = [&](int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(aleatorio); };

    LigaAnotaAI();
    LigaDashboard();
    NovoDashboard();
    // A slow dashboard, so some kills fall inside a post.
    FDashboard->Latencia(150);
    Executa("update produto set quantidade = " + std::to_string(EstoqueInicial));
    const std::vector<int> produtos{Produto("X-BURGUER"), Produto("X-SALADA"), Produto("REFRIGERANTE LATA 350ML"),
                                    Produto("ÁGUA MINERAL 500ML"), Produto("SUCO NATURAL 500ML"), Produto("BATATA FRITA PORÇÃO")};

    // The orders, and what each takes from stock.
    std::vector<std::pair<std::string, Json>> pedidos;
    std::map<int, double> tirado;
    std::map<std::string, int> itensPorPedido;
    for (int n = 1; n <= TotalPedidos; ++n) {
        std::vector<ItemAnota> itens;
        double total = 5;
        int linhas = 0;
        for (int i = sorteio(1, 3); i > 0; --i) {
            const int p = produtos[size_t(sorteio(0, int(produtos.size()) - 1))];
            ItemAnota item(p, "Item", sorteio(1, 3), 4.5);
            tirado[p] += item.Quantidade;
            total += item.Total();
            ++linhas;
            if (sorteio(0, 3) == 0) {
                const int a = produtos.back();
                item.Adicionais.emplace_back(a, "Adicional", 1, 2);
                tirado[a] += 1;
                total += 2;
                ++linhas;
            }
            itens.push_back(item);
        }
        const std::string id = "q" + std::to_string(n);
        itensPorPedido[id] = linhas;
        pedidos.emplace_back(id, PedidoAnota(id, 1000 + n, itens, {{"money", total}}));
    }

    // Rounds: new orders and outbox rows, a start, a kill at a point of the seed. Then a last run.
    size_t proximo = 0;
    int outbox = 0;
    std::vector<std::string> chaves;
    int mortes = 0;
    for (int rodada = 0; rodada <= TotalQuedas; ++rodada) {
        const size_t ate = rodada == TotalQuedas ? pedidos.size() : std::min(pedidos.size(), proximo + size_t(sorteio(3, 6)));
        for (; proximo < ate; ++proximo)
            FAnota.AdicionaPedido(pedidos[proximo].first, "0", pedidos[proximo].second);
        for (int i = sorteio(1, 2); i > 0; --i) {
            chaves.push_back("K" + std::to_string(++outbox));
            GravaOutbox(chaves.back());
        }
        if (rodada == TotalQuedas)
            break;
        // One kill in three falls while a post to the dashboard is in flight (the rows written above go at
        // the start); the others a number of partner requests into the run.
        const bool noPainel = sorteio(0, 2) == 0;
        const size_t alvo = FAnota.Servidor().TotalRequisicoes() + size_t(sorteio(1, 12));
        const int atraso = noPainel ? sorteio(0, 200) : sorteio(0, 40);
        const size_t envios = FDashboard->Envios().size();
        IniciaPrograma();
        // (A post seen only once answered, on a busy machine, still gives a kill point.)
        ASSERT_TRUE(EsperaAte([&] {
            return !Programa().Rodando()
                   || (noPainel ? FDashboard->EmAndamento() > 0 || FDashboard->Envios().size() > envios
                                : FAnota.Servidor().TotalRequisicoes() >= alvo);
        }, 60000)) << "rodada " << rodada;
        ASSERT_TRUE(Programa().Rodando()) << "o programa terminou sozinho na rodada " << rodada;
        std::this_thread::sleep_for(std::chrono::milliseconds(atraso));
        Programa().Mata();
        ++mortes;
    }

    // A claim on outbox rows left by a killed copy is taken over after ten minutes: that much time
    // passes here, while no copy runs.
    Executa("update dashboard_movimento set ultima_tentativa_em = ultima_tentativa_em - interval '601 seconds' "
            "where status_fila = 'ENVIANDO'");
    IniciaPrograma();
    ASSERT_TRUE(EsperaAte([&] {
        return Valor("select count(*) from anotaaipedido where coalesce(codentrega, 0) > 0") == std::to_string(TotalPedidos);
    }, 180000)) << Valor("select string_agg(id || ': ' || coalesce(erroimportacao, ''), ' / ') from anotaaipedido "
                         "where coalesce(codentrega, 0) = 0");
    ASSERT_TRUE(EsperaAte([&] { return Inteiro("select count(*) from dashboard_movimento where status_fila = 'ENVIADO'") == outbox; },
                          180000))
        << Valor("select string_agg(chave_integracao || ' ' || status_fila || ' ' || coalesce(ultimo_erro, ''), ' / ') "
                 "from dashboard_movimento where status_fila <> 'ENVIADO'");

    const int entregas = Inteiro("select count(*) from entrega");
    const int ligadas = Inteiro("select count(distinct codentrega) from anotaaipedido where codentrega > 0");
    int perdidas = 0;
    for (const auto& k : chaves)
        if (FDashboard->Recebidos(k) == 0)
            ++perdidas;
    std::cout << "quedas: semente " << semente << ", mortes " << mortes << ", inícios " << Programa().Inicios() << ", pedidos "
              << TotalPedidos << ", entregas " << entregas << ", duplicadas " << (entregas - ligadas) << ", outbox " << outbox
              << ", perdidas " << perdidas << ", reenviadas " << (FDashboard->TotalAceitos() - (outbox - perdidas)) << std::endl;

    EXPECT_GE(mortes, TotalQuedas);
    EXPECT_EQ(entregas, TotalPedidos);
    EXPECT_EQ(ligadas, TotalPedidos);
    EXPECT_EQ(perdidas, 0);
    // Each delivery holds its order's lines once, each taken out of stock once, and one payment.
    for (const auto& [id, linhas] : itensPorPedido)
        EXPECT_EQ(Valor("select count(*) || '|' || count(*) filter (where pe.baixouestoque) from produtoentrega pe join anotaaipedido a "
                        "using (codentrega) where a.id = '" + id + "'"),
                  std::to_string(linhas) + "|" + std::to_string(linhas))
            << id;
    EXPECT_EQ(Valor("select count(*) || '|' || count(distinct codentrega) from pagamentoparcial"),
              std::to_string(TotalPedidos) + "|" + std::to_string(TotalPedidos));
    for (const int p : produtos)
        EXPECT_DOUBLE_EQ(Estoque(p), EstoqueInicial - tirado[p]) << "produto " << p;
    // Orders are accepted on the partner; one accepted just before a kill may be accepted again, never lost.
    const auto aceitos = FAnota.Aceitos();
    EXPECT_EQ(std::set<std::string>(aceitos.begin(), aceitos.end()).size(), size_t(TotalPedidos));
    EXPECT_TRUE(Programa().Encerra());
}

} // namespace
