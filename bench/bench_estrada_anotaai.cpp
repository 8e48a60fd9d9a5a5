// The whole Anota AI road for one new order - the poll of the list, the fetch, the acceptance, the import
// with its customer, delivery, items, stock exits and payment - against the fake partner API and a clone of
// the migrated company database, for orders of 1, 5 and 20 items (each item another product), beside a
// hand-written libpq program doing the same work in the same run: the same three requests, the same two
// transactions per order (the order's row with its acceptance mark committed before the partner is asked,
// then the import with its locks, locked stock reads and the mark of the row), its statements prepared once.
//
// Both run on two company databases side by side, one empty and one holding 100,000 earlier orders
// (customers, deliveries, items, payments and Anota AI rows, written by SQL), in alternating rounds.
// The hand-written program sends the road's requests as the road sends them (its headers, the encodings
// it accepts), so the partner's side costs both alike.
//
// Printed for each size and history: the median time of one order on the road and on the baseline, the
// ratio road / baseline (goal: at most 2), and the road's rate at 100,000 orders over its rate on the empty
// database (goal: at least 0.9). Then, as before, the statements the main connection sent per order
// (counted on the wire, libpq trace) beside the least the semantics need: one insert per row written (the
// order's row, the program's acceptance mark, the customer, the delivery, each item, the payment) plus one
// locked read and one update per product moved; the statements of one order of each size are listed, so the ones not needed show.
// Beside them, the new-order bell's look-ups, which the bell's timer runs every 5 s on the main thread
// whatever the road does: the median time of each (and of the whole tick) on both shops (goal: under 5 ms
// at 100,000 orders), and what the server's plan of each reads of anotaaipedido.
// Needs a PostgreSQL cluster and the migrated template (scripts/pg-env, quorvane-criabanco --template).
#include "fakes/FakeAnotaAI.h"
#include "integrations/anotaai/ControllerAnotaAiPedido.h"
#include "integrations/anotaai/uDMAnotaAI.h"
#include "integrations/anotaai/uFuncoesIntegracaoAnotaAI.h"
#include "MedidaComandos.h"
#include "persistence/database/zvPoolQuery.h"
#include "platform/Configuracoes.h"
#include "platform/PastaPrograma.h"
#include "platform/Regional.h"
#include "support/PlanoConsulta.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <curl/curl.h>
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace QuorvaneTest;
using Json = nlohmann::ordered_json;

namespace {

constexpr int ProdutoBase = 100;
constexpr int PedidosPorMedida = 60;   // per size, side and history, in rounds that alternate the sides
constexpr int Rodadas = 6;
constexpr int Historico = 100000;
const int Tamanhos[] = {1, 5, 20};
constexpr int ChamadasCampainha = 21;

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
            {"customer", {{"id", "cli-" + id}, {"name", "Cliente " + id}, {"phone", "1198765" + std::to_string(4000 + referencia % 5000)}}},
            {"deliveryAddress", {{"formattedAddress", "Rua A, 1"}, {"city", "São Paulo"}, {"state", "SP"}}},
            {"items", linhas},
            {"payments", Json::array({{{"name", "money"}, {"code", "money"}, {"value", total}, {"prepaid", false}}})}};
}

double Mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// ---------------------------------------------------------------------------------------------------------
// The hand-written program: libcurl, nlohmann JSON, libpq with its statements
// prepared once, text parameters, the cities held in memory by normalized name and state.
class Manual {
public:
    Manual(const std::string& connInfo, std::string urlBase) : FUrl(std::move(urlBase))
    {
        FConn = PQconnectdb(connInfo.c_str());
        if (PQstatus(FConn) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(FConn));
        Executa("set client_min_messages to warning");
        // The cities once, by accent-free, case-free name and state; the lowest code wins.
        PGresult* r = PQexec(FConn, "select codcidade, lower(remove_acento(nomecidade)), lower(remove_acento(uf)) "
                                    "from cidade order by codcidade desc");
        for (int i = 0; i < PQntuples(r); ++i)
            FCidades[std::string(PQgetvalue(r, i, 1)) + '|' + PQgetvalue(r, i, 2)] = std::atoi(PQgetvalue(r, i, 0));
        PQclear(r);
        Prepara("cfg", "select nome, identificador, conteudo from config where chave = $1 and nome is not null "
                       "and identificador is not null");
        Prepara("trava1", "select pg_advisory_xact_lock(hashtextextended($1, 0))");
        Prepara("linha", "select codanotaaipedido, codentrega, _check from anotaaipedido where id = $1 limit 1");
        Prepara("vinculos", "select codproduto from produto where codproduto = any($1::integer[]) union all "
                            "select codformapagamento from formapagamento where codformapagamento = any($2::integer[])");
        Prepara("insere_linha", "insert into anotaaipedido (id, _check, _from, saleschannel, updatedat, status, tipo, valortotal, "
                                "pedido, numeropedido, cliente, endereco, createdat, erroimportacao, telefone, descricaopagamento) "
                                "values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, '', $14, $15)");
        Prepara("insere_aceite", "insert into integracao_anotaai_aceite (id) values ($1)");
        Prepara("trava3", "select pg_advisory_xact_lock(hashtextextended($1, 0)), pg_advisory_xact_lock(hashtextextended($2, 0)), "
                          "pg_advisory_xact_lock(hashtextextended($3, 0))");
        Prepara("cliente", "select codcliente from cliente where anotaai_id = $1 limit 1");
        Prepara("insere_cliente", "insert into cliente (razaosocialnome, logradouro, celular, codcidade, anotaai_id, anotaai_phone) "
                                  "values ($1, $2, $3, $4, $5, $6) returning codcliente");
        Prepara("sequencia", "select c.zerarsequenciadiaria, (select e.sequenciadiariaentrega from entrega e where e.tipo = 'ENTREGA' "
                             "order by e.codentrega desc limit 1) from configuracao c limit 1");
        Prepara("insere_entrega", "insert into entrega (codcliente, sequenciadiariaentrega, observacoes, status, tipo, taxaentrega, "
                                  "taxatotalgeral, totalprodutos, troco, descontoentrega, datautilizacao) "
                                  "values ($1, $2, $3, 'Aberta', 'ENTREGA', $4, $5, $6, $7, $8, current_date) returning codentrega");
        Prepara("estoque", "select tipo, quantidade from produto where codproduto = $1 for update");
        Prepara("baixa", "update produto set quantidade = $1 where codproduto = $2");
        Prepara("insere_item", "insert into produtoentrega (codentrega, codproduto, quantidade, valortotal, valorunitario, "
                               "observacoes, baixouestoque) values ($1, $2, $3, $4, $5, $6, true)");
        Prepara("insere_pagamento", "insert into pagamentoparcial (codformapagamento, valorpago, descformapgto, troco, codentrega) "
                                    "values ($1, $2, $3, $4, $5)");
        Prepara("marca", "update anotaaipedido set dataaceito = now(), codentrega = $1, erroimportacao = '', _check = '1' "
                         "where id = $2 and codentrega is null");
    }
    ~Manual()
    {
        PQfinish(FConn);
    }

    // One poll that finds one new order and imports it.
    void UmPedido()
    {
        Exec("cfg", {"anotaai"});
        const Json lista = Json::parse(Http("GET", "/ping/list?currentpage=1"));
        for (const auto& doc : lista["info"]["docs"]) {
            const std::string id = doc["_id"];
            const std::string texto = Http("GET", "/ping/get/" + id);
            const Json pedido = Json::parse(texto)["info"];
            // First transaction: the order's row, marked for acceptance, before the partner is asked.
            Executa("begin");
            Exec("trava1", {"anotaaipedido/" + id});
            if (PQntuples(Exec("linha", {id}).get()) > 0) {
                Executa("rollback");
                continue;
            }
            std::string produtos;
            for (const auto& l : pedido["items"])
                produtos += (produtos.empty() ? "" : ",") + l["externalId"].get<std::string>();
            Exec("vinculos", {"{" + produtos + "}", "{3}"});
            const std::string total = Numero(pedido["total"].get<double>());
            Exec("insere_linha", {id, "0", "ANOTAAI", "DELIVERY", pedido["createdAt"], "Em análise", "ENTREGA", total, texto,
                                  std::to_string(pedido["shortReference"].get<int>()), pedido["customer"]["name"],
                                  pedido["deliveryAddress"]["formattedAddress"], "2024-05-10 18:30:00",
                                  pedido["customer"]["phone"], "Dinheiro"});
            Exec("insere_aceite", {id});
            Executa("commit");
            Http("POST", "/order/accept/" + id);

            // Second transaction: the import.
            const std::string idCliente = pedido["customer"]["id"];
            Executa("begin");
            Exec("trava3", {"anotaaipedido/" + id, "cliente/anotaai/" + idCliente, "entrega/sequenciadiaria"});
            auto cli = Exec("cliente", {idCliente});
            std::string codcliente;
            if (PQntuples(cli.get()) > 0) {
                codcliente = PQgetvalue(cli.get(), 0, 0);
            } else {
                const auto cid = FCidades.find(Normaliza(pedido["deliveryAddress"]["city"]) + '|'
                                               + Normaliza(pedido["deliveryAddress"]["state"]));
                const std::string codcidade = std::to_string(cid != FCidades.end() ? cid->second : FCidades.begin()->second);
                auto novo = Exec("insere_cliente", {pedido["customer"]["name"], pedido["deliveryAddress"]["formattedAddress"],
                                                    pedido["customer"]["phone"], codcidade, idCliente, pedido["customer"]["phone"]});
                codcliente = PQgetvalue(novo.get(), 0, 0);
            }
            auto seq = Exec("sequencia", {});
            const int sequencia = std::atoi(PQgetvalue(seq.get(), 0, 1)) + 1;
            auto entrega = Exec("insere_entrega", {codcliente, std::to_string(sequencia),
                                                   "Nº Pedido Anota AI: " + std::to_string(pedido["shortReference"].get<int>()) + "\r\n",
                                                   "0", total, total, "0", "0"});
            const std::string codentrega = PQgetvalue(entrega.get(), 0, 0);
            for (const auto& l : pedido["items"]) {
                const std::string produto = l["externalId"];
                const double quantidade = l["quantity"].get<double>();
                auto est = Exec("estoque", {produto});
                const double saldo = std::atof(PQgetvalue(est.get(), 0, 1));
                Exec("baixa", {Numero(saldo - quantidade), produto});
                Exec("insere_item", {codentrega, produto, Numero(quantidade), Numero(l["total"].get<double>()),
                                     Numero(l["total"].get<double>() / quantidade), ""});
            }
            for (const auto& p : pedido["payments"])
                Exec("insere_pagamento", {"3", Numero(p["value"].get<double>()), "DINHEIRO", "0", codentrega});
            Exec("marca", {codentrega, id});
            Executa("commit");
        }
    }

private:
    using Resultado = std::unique_ptr<PGresult, decltype(&PQclear)>;

    void Prepara(const char* nome, const char* sql)
    {
        Resultado r(PQprepare(FConn, nome, sql, 0, nullptr), PQclear);
        if (PQresultStatus(r.get()) != PGRES_COMMAND_OK)
            throw std::runtime_error(std::string(nome) + ": " + PQerrorMessage(FConn));
    }
    Resultado Exec(const char* nome, const std::vector<std::string>& valores)
    {
        std::vector<const char*> v;
        for (const auto& s : valores)
            v.push_back(s.c_str());
        Resultado r(PQexecPrepared(FConn, nome, int(v.size()), v.data(), nullptr, nullptr, 0), PQclear);
        const auto st = PQresultStatus(r.get());
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
            throw std::runtime_error(std::string(nome) + ": " + PQerrorMessage(FConn));
        return r;
    }
    void Executa(const char* sql)
    {
        Resultado r(PQexec(FConn, sql), PQclear);
        if (PQresultStatus(r.get()) != PGRES_COMMAND_OK)
            throw std::runtime_error(std::string(sql) + ": " + PQerrorMessage(FConn));
    }
    static std::string Numero(double v)
    {
        char b[64];
        std::snprintf(b, sizeof b, "%.4f", v);
        return b;
    }
    static std::string Normaliza(const std::string& s)
    {
        return QString::fromStdString(s).normalized(QString::NormalizationForm_D).remove(QRegularExpression("\\p{Mn}")).toLower().toStdString();
    }
    static size_t Escreve(char* p, size_t t, size_t n, void* corpo)
    {
        static_cast<std::string*>(corpo)->append(p, t * n);
        return t * n;
    }
    // A new handle per request, as the program's request wrapper makes.
    std::string Http(const char* metodo, const std::string& caminho)
    {
        std::string corpo;
        const std::string url = FUrl + caminho;
        CURL* h = curl_easy_init();
        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        if (std::string(metodo) == "POST") {
            curl_easy_setopt(h, CURLOPT_POST, 1L);
            curl_easy_setopt(h, CURLOPT_POSTFIELDS, "");
            curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(0));
        }
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Manual::Escreve);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &corpo);
        // The request the program sends: its headers, and the encodings libcurl can undo offered, so the
        // partner answers both sides alike (compressed when it compresses).
        curl_slist* cabecalhos = curl_slist_append(nullptr, "Accept: application/json");
        cabecalhos = curl_slist_append(cabecalhos, "Content-Type: application/json");
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, cabecalhos);
        curl_easy_setopt(h, CURLOPT_USERAGENT, "QuorvaneIntegracao/1.0");
        curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
        long status = 0;
        const bool ok = curl_easy_perform(h) == CURLE_OK && curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK
            && status == 200;
        curl_easy_cleanup(h);
        curl_slist_free_all(cabecalhos);
        if (!ok)
            throw std::runtime_error("HTTP " + caminho);
        return corpo;
    }

    std::string FUrl;
    PGconn* FConn = nullptr;
    std::map<std::string, int> FCidades;
};

// 100,000 earlier orders, each with its customer, delivery, two items, payment and Anota AI row, the row
// holding its order's JSON as the poll stores it (a table whose rows carry the JSON costs a full read
// what a shop's table costs).
void GeraHistorico(const BancoTemporario& banco)
{
    const std::string n = std::to_string(Historico);
    const std::string json = QString::fromStdString(Pedido("hist-X", 1, 2).dump()).replace('\'', QStringLiteral("''")).toStdString();
    banco.Executa("set session_replication_role = replica;"
                  "with c as (insert into cliente (razaosocialnome, logradouro, celular, codcidade, anotaai_id, anotaai_phone) "
                  "  select 'Histórico ' || g, 'Rua H, ' || g, '(11)9' || lpad(g::text, 8, '0'), (select min(codcidade) from cidade), "
                  "  'hist-' || g, '119' || lpad(g::text, 8, '0') from generate_series(1, " + n + ") g returning codcliente) "
                  "insert into entrega (codcliente, sequenciadiariaentrega, observacoes, status, tipo, taxaentrega, taxatotalgeral, "
                  "  totalprodutos, troco, descontoentrega, datautilizacao, datahorasolicitacao) "
                  "  select codcliente, 1 + codcliente % 200, 'histórico', 'Fechada', 'ENTREGA', 0, 20, 20, 0, 0, "
                  "  current_date - 1 - codcliente % 365, now() - interval '1 day' * (1 + codcliente % 365) from c;"
                  "insert into produtoentrega (codentrega, codproduto, quantidade, valortotal, valorunitario, observacoes, baixouestoque) "
                  "  select e.codentrega, " + std::to_string(ProdutoBase) + " + (e.codentrega + k) % 20, 1, 10, 10, '', true "
                  "  from entrega e cross join generate_series(0, 1) k where e.observacoes = 'histórico';"
                  "insert into pagamentoparcial (codformapagamento, valorpago, descformapgto, troco, codentrega) "
                  "  select 3, 20, 'DINHEIRO', 0, codentrega from entrega where observacoes = 'histórico';"
                  "insert into anotaaipedido (id, _check, _from, saleschannel, status, tipo, valortotal, pedido, codentrega, numeropedido, "
                  "  cliente, createdat, dataaceito, erroimportacao) "
                  "  select 'hist-' || codentrega, '4', 'ANOTAAI', 'DELIVERY', 'Concluído', 'ENTREGA', 20, "
                  "  replace('" + json + "', 'hist-X', 'hist-' || codentrega), codentrega, codentrega, "
                  "  'Histórico', datahorasolicitacao, datahorasolicitacao, '' from entrega where observacoes = 'histórico';"
                  "insert into integracao_anotaai_aceite (id, datasolicitacao) "
                  "  select 'hist-' || codentrega, datahorasolicitacao from entrega where observacoes = 'histórico';"
                  "set session_replication_role = default;");
    banco.Executa("vacuum analyze");
}

// The shop's set-up: the issuer, the products the orders name, the payment link and Anota AI switched on.
void PreparaLoja(const BancoTemporario& banco)
{
    banco.Executa("insert into emitente (razaosocial, codcidade, codregime) select 'Loja', min(codcidade), 1 from cidade");
    banco.Executa("update configuracao set utilizarbaixaestoquerestaurante = true");
    banco.Executa("insert into grupo (codgrupo, nomegrupo) values (1, 'G')");
    banco.Executa("insert into produto (codproduto, descricao, codgrupo, tipo, quantidade) select g, 'Produto ' || g, 1, 'Normal', 100000000 "
                  "from generate_series(" + std::to_string(ProdutoBase) + ", " + std::to_string(ProdutoBase + 19) + ") g");
    banco.Executa("insert into formapagamento (codformapagamento, descricao) values (3, 'DINHEIRO')");
    for (const char* c : {"('ativo', '', 'True')", "('aceiteautomatico', '', 'True')", "('pagamento', 'dinheiro', '3')"})
        banco.Executa(std::string("insert into config (chave, nome, identificador, conteudo) values ('anotaai', ") + (c + 1));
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
    // Two shops side by side, one empty and one with the history, measured in alternating rounds, so a
    // machine that drifts during the run weighs on both alike.
    QuorvaneBench::BancoMedido medido;
    BancoTemporario bancoHistorico;
    auto conexaoHistorico = ConectaBancoTeste(bancoHistorico);
    struct Loja {
        const BancoTemporario& banco;
        TzvConexao& conexao;
        int historico;
    };
    const Loja lojas[] = {{medido.banco, *medido.conexao, 0}, {bancoHistorico, *conexaoHistorico, Historico}};
    for (const Loja& l : lojas)
        PreparaLoja(l.banco);
    {
        const auto t0 = std::chrono::steady_clock::now();
        GeraHistorico(bancoHistorico);
        std::printf("%d earlier orders written in %.1f s\n", Historico,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }

    fake::FakeAnotaAI fake;
    zv::DefineConfiguracaoTeste(QStringLiteral("anotaai"), QStringLiteral("url_base"), QString::fromStdString(fake.UrlBase()));
    std::vector<std::unique_ptr<Manual>> manuais;
    std::vector<std::unique_ptr<QuorvaneBench::Rastro>> rastros;
    for (const Loja& l : lojas) {
        medido.dm1.DefineConexaoPrincipal(&l.conexao);
        if (!AtivarAnotaAI()) {
            std::cerr << "Anota AI did not switch on\n";
            return 1;
        }
        manuais.push_back(std::make_unique<Manual>(l.banco.ConnInfo(), fake.UrlBase()));
        rastros.push_back(std::make_unique<QuorvaneBench::Rastro>(l.conexao));
    }

    const auto linhas = [&](const Loja& l) {
        return std::stoi(l.banco.Valor("select (select count(*) from anotaaipedido) + (select count(*) from integracao_anotaai_aceite) + "
                                       "(select count(*) from cliente) + "
                                       "(select count(*) from entrega) + (select count(*) from produtoentrega) + "
                                       "(select count(*) from pagamentoparcial)"));
    };
    int referencia = 0;
    // One order through the road, or through the hand-written program, in shop `n`; its time, and the
    // road's statements.
    const auto umPedido = [&](std::size_t n, int itens, bool estrada, std::vector<double>& tempos) {
        const std::string id = (estrada ? "e" : "m") + std::to_string(++referencia);
        fake.AdicionaPedido(id, "0", Pedido(id, referencia, itens));
        medido.dm1.DefineConexaoPrincipal(&lojas[n].conexao);
        const long antes = rastros[n]->Ponto();
        const auto t0 = std::chrono::steady_clock::now();
        if (estrada)
            ConsultarPedidosAnotaAI(1);
        else
            manuais[n]->UmPedido();
        tempos.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        const long depois = rastros[n]->Ponto();
        // Finished on the platform: no longer listed.
        fake.RemovePedido(id);
        return estrada ? rastros[n]->Comandos(antes, depois) : std::vector<std::string>();
    };

    struct Medida {
        std::vector<double> estrada, manual;   // seconds per order
        std::size_t comandos = 0;
        std::vector<std::string> exemplo;
        int linhas = 0;
    };
    std::map<std::pair<std::size_t, int>, Medida> medidas;   // (shop, size)
    for (std::size_t n = 0; n < std::size(lojas); ++n) {
        std::vector<double> descarte;
        for (int itens : Tamanhos) {
            umPedido(n, itens, true, descarte);
            umPedido(n, itens, false, descarte);
        }
    }

    // The bell's look-ups on each shop, with the warm-up orders in: one after another, then once under
    // EXPLAIN for the plan of the very statement the routine sent.
    struct Campainha {
        double abertoMs = 0, naoImportadoMs = 0, tiqueMs = 0;
        PlanoConsulta aberto, naoImportado;
        std::string linhas, semEntrega;
    };
    Campainha campainhas[std::size(lojas)];
    namespace ap = controller::anotaaipedido;
    for (std::size_t n = 0; n < std::size(lojas); ++n) {
        medido.dm1.DefineConexaoPrincipal(&lojas[n].conexao);
        const auto mediana = [](const std::function<void()>& rotina) {
            std::vector<double> t;
            for (int i = 0; i < ChamadasCampainha; ++i) {
                const auto t0 = std::chrono::steady_clock::now();
                rotina();
                t.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            }
            return Mediana(t) * 1e3;
        };
        Campainha& c = campainhas[n];
        c.abertoMs = mediana([] { ap::UltimoCodAnotaAiPedido(); });
        c.naoImportadoMs = mediana([] { ap::UltimoCodAnotaAiPedidoNaoImportado(); });
        c.tiqueMs = mediana([] { DMAnotaAI->tmAlertanovoPedidoTimer(); });
        c.aberto = PlanoDe(lojas[n].banco, UltimoComando(lojas[n].banco, lojas[n].conexao, [] { ap::UltimoCodAnotaAiPedido(); }),
                           "anotaaipedido");
        c.naoImportado = PlanoDe(lojas[n].banco,
                                 UltimoComando(lojas[n].banco, lojas[n].conexao, [] { ap::UltimoCodAnotaAiPedidoNaoImportado(); }),
                                 "anotaaipedido");
        c.linhas = lojas[n].banco.Valor("select count(*) from anotaaipedido");
        c.semEntrega = lojas[n].banco.Valor("select count(*) from anotaaipedido where codentrega is null");
    }

    for (int itens : Tamanhos) {
        int linhasAntes[std::size(lojas)];
        for (std::size_t n = 0; n < std::size(lojas); ++n)
            linhasAntes[n] = linhas(lojas[n]);
        for (int r = 0; r < Rodadas; ++r)
            for (std::size_t n = 0; n < std::size(lojas); ++n) {
                Medida& m = medidas[{n, itens}];
                // The program keeps the city register of one company database: a shop switch (this bench's,
                // not a shop's) reads it again, in an order left out of the figures.
                std::vector<double> descarte;
                umPedido(n, itens, true, descarte);
                for (int i = 0; i < PedidosPorMedida / Rodadas; ++i) {
                    m.exemplo = umPedido(n, itens, true, m.estrada);
                    m.comandos += m.exemplo.size();
                }
                for (int i = 0; i < PedidosPorMedida / Rodadas; ++i)
                    umPedido(n, itens, false, m.manual);
            }
        for (std::size_t n = 0; n < std::size(lojas); ++n)
            medidas[{n, itens}].linhas = linhas(lojas[n]) - linhasAntes[n];
    }

    std::string atingida, faltou;
    for (std::size_t n = 0; n < std::size(lojas); ++n) {
        std::printf("\n== history of %d orders ==\n", lojas[n].historico);
        for (int itens : Tamanhos) {
            const Medida& m = medidas[{n, itens}];
            const double estrada = Mediana(m.estrada), manual = Mediana(m.manual);
            // Both sides write the same rows per order; the road also wrote the orders left out.
            const double minimo = double(m.linhas) / (2 * PedidosPorMedida + Rodadas) + 2.0 * itens;
            const double porPedido = double(m.comandos) / PedidosPorMedida;
            const double razao = porPedido / minimo;
            if (n == 0)
                (razao <= 1.2 ? atingida : faltou) += ' ' + std::to_string(itens);
            std::printf("\norders of %2d items: road %.2f ms (%.1f orders/s), hand-written %.2f ms (%.1f orders/s), "
                        "road / hand-written %.2f (goal at most 2)\n",
                        itens, estrada * 1e3, 1 / estrada, manual * 1e3, 1 / manual, estrada / manual);
            std::printf("  %.1f statements per order (%.2f per item), least %.1f (%.2f per item), ratio %.2f\n", porPedido,
                        porPedido / itens, minimo, minimo / itens, razao);
            if (n == 0)
                for (const auto& c : m.exemplo)
                    std::printf("    %s\n", c.c_str());
        }
    }

    std::printf("\n== summary ==\n");
    for (int itens : Tamanhos) {
        const Medida& vazio = medidas[{0, itens}];
        const Medida& cheio = medidas[{1, itens}];
        const double ev = Mediana(vazio.estrada), mv = Mediana(vazio.manual), ec = Mediana(cheio.estrada), mc = Mediana(cheio.manual);
        std::printf("orders of %2d items: road / hand-written %.2f empty, %.2f at %d; road rate at %d / empty %.2f "
                    "(goal at least 0.9); hand-written %.2f\n",
                    itens, ev / mv, ec / mc, Historico, Historico, ev / ec, mv / mc);
    }
    const auto nos = [](const PlanoConsulta& p) {
        std::string r;
        for (const auto& no : p.nos)
            r += (r.empty() ? "" : ", ") + no.tipo + (no.indice.empty() ? "" : " on " + no.indice);
        return r.empty() ? std::string("nothing") : r;
    };
    const Campainha& cv = campainhas[0];
    const Campainha& cc = campainhas[1];
    std::printf("new-order bell (every 5 s, automatic acceptance on): UltimoCodAnotaAiPedido %.3f ms empty, %.3f ms at %d; "
                "UltimoCodAnotaAiPedidoNaoImportado %.3f ms empty, %.3f ms at %d (goal under 5 ms); whole tick %.3f ms empty, "
                "%.3f ms at %d\n",
                cv.abertoMs, cc.abertoMs, Historico, cv.naoImportadoMs, cc.naoImportadoMs, Historico, cv.tiqueMs, cc.tiqueMs, Historico);
    for (std::size_t n = 0; n < std::size(lojas); ++n) {
        const Campainha& c = campainhas[n];
        std::printf("  at %d (%s rows, %s without a delivery): UltimoCodAnotaAiPedido reads %.0f rows of anotaaipedido (%s) in %.3f ms; "
                    "UltimoCodAnotaAiPedidoNaoImportado reads %.0f (%s) in %.3f ms\n",
                    lojas[n].historico, c.linhas.c_str(), c.semEntrega.c_str(), c.aberto.LinhasLidas(), nos(c.aberto).c_str(),
                    c.aberto.tempoMs, c.naoImportado.LinhasLidas(), nos(c.naoImportado).c_str(), c.naoImportado.tempoMs);
    }
    std::printf("  plans at %d:\n%s%s", Historico, cc.aberto.texto.c_str(), cc.naoImportado.texto.c_str());
    // Two transactions per order (the acceptance mark committed before the partner is asked, then the
    // import) are a fixed cost the least does not count: small orders cannot reach the ratio.
    std::printf("statement goal (ratio at most 1.2): met for orders of%s items; not met for%s\n",
                atingida.empty() ? " no" : atingida.c_str(), faltou.empty() ? " none" : faltou.c_str());
    zv::LimpaConfiguracoesTeste();
    rastros.clear();
    medido.dm1.DefineConexaoPrincipal(medido.conexao.get());
    FechaConexaoTeste(conexaoHistorico);
    TzvPoolQuery::RemoverConexao(medido.conexao.get());
    zv::DefinePastaPrograma(QString());
    return 0;
}
