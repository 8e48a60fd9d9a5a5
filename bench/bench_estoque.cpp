// Statements the stock engine sends for the exit of one delivery item, counted on the wire (libpq trace
// of the main connection), beside the least the movement needs:
//   per product moved one locked read and one update; per production one insert plus one per line; one
//   write of the item's marks.
// Two items: a normal product with enough stock, and a composite short of stock that leaves through a
// recipe of 5 ingredients. Each is measured after a first exit and return, so pooled statements are
// prepared already. The goal is a ratio of 1; what the step reads besides (the item, the settings, the
// recipe) and its transaction's begin and commit are listed.
// Needs a PostgreSQL cluster and the migrated template (scripts/pg-env, quorvane-criabanco --template).
#include "orders/uFontesEstoquePedidos.h"
#include "persistence/database/dmDM1.h"
#include "persistence/database/zvPoolQuery.h"
#include "stock/zvEstoque.h"
#include "support/BancoTeste.h"
#include "support/ConexaoTeste.h"

#include <libpq-fe.h>

#include <cstdio>
#include <map>
#include <iostream>
#include <string>
#include <vector>

using namespace QuorvaneTest;

namespace {

// Traces every message the connection sends; Comandos lists the statements executed between two points
// of the trace: the SQL of every simple query and of every executed portal (a pooled prepared statement
// by the SQL it was prepared with, earlier in the trace).
class Rastro {
public:
    explicit Rastro(TzvConexao& c) : FConexao(c), FArquivo(std::tmpfile())
    {
        PQtrace(c.Handle(), FArquivo);
        PQsetTraceFlags(c.Handle(), PQTRACE_SUPPRESS_TIMESTAMPS);
    }
    ~Rastro()
    {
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
        std::vector<std::string> r;
        std::map<std::string, std::string> preparados;
        std::string sql;
        char linha[16384];
        while (std::fgets(linha, sizeof linha, FArquivo)) {
            const long fim = std::ftell(FArquivo);
            const std::string l(linha);
            if (l.rfind("F\t", 0) != 0)
                continue;
            const auto a = Aspas(l);
            const bool dentro = fim > de && fim <= ate;
            if (l.find("\tQuery\t") != std::string::npos && !a.empty()) {
                if (dentro)
                    r.push_back(a[0].substr(0, 110));
            } else if (l.find("\tParse\t") != std::string::npos && a.size() >= 2) {
                sql = a[1].substr(0, 110);
                if (!a[0].empty())
                    preparados[a[0]] = sql;
            } else if (l.find("\tBind\t") != std::string::npos && a.size() >= 2 && !a[1].empty()) {
                sql = preparados.count(a[1]) ? preparados[a[1]] : "(prepared " + a[1] + ")";
            } else if (l.find("\tExecute\t") != std::string::npos) {
                if (dentro)
                    r.push_back(sql);
            } else if (l.find("\tSync") != std::string::npos) {
                sql.clear();
            }
        }
        std::fseek(FArquivo, 0, SEEK_END);
        return r;
    }

private:
    // The quoted texts of a trace line, in order.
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

void Relata(const char* nome, const std::vector<std::string>& comandos, int minimo)
{
    std::cout << "\n" << nome << ": " << comandos.size() << " statements, least needed " << minimo
              << ", ratio " << static_cast<double>(comandos.size()) / minimo << "\n";
    for (const auto& c : comandos)
        std::cout << "    " << c << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    if (!BancoTemporario::TemplateExiste()) {
        std::cerr << "no migrated template database\n";
        return 1;
    }
    BancoTemporario banco;
    auto conexao = ConectaBancoTeste(banco);
    TDM1 dm1;
    dm1.DefineConexaoPrincipal(conexao.get());
    zv::orders::RegistraFontesEstoque();

    banco.Executa("update configuracao set utilizarbaixaestoquerestaurante = true, utilizabaixaautomaticacomposicao = true");
    banco.Executa("insert into grupo (codgrupo, nomegrupo) values (1, 'G'); insert into cliente (codcliente) values (1);"
                  "insert into entrega (codentrega, codcliente) values (70, 1)");
    banco.Executa("insert into produto (codproduto, codgrupo, tipo, quantidade) values (1, 1, 'Normal', 1000), (2, 1, 'Composto', 0)");
    for (int i = 1; i <= 5; ++i) {
        banco.Executa("insert into produto (codproduto, codgrupo, tipo, quantidade) values (" + std::to_string(20 + i)
                      + ", 1, 'Normal', 1000)");
        banco.Executa("insert into produtoorigemfinal (codprodutofinal, codprodutoorigem, quantidade, tipo) values (2, "
                      + std::to_string(20 + i) + ", 0.5, 'Composto')");
    }
    auto item = [&](int produto) {
        return std::stoi(banco.Valor("insert into produtoentrega (codentrega, codproduto, quantidade) values (70, "
                                     + std::to_string(produto) + ", 2) returning sequencia"));
    };

    Rastro rastro(*conexao);
    auto saida = NovoEstoque()->Saida();
    for (int produto : {1, 2}) {
        const int aquecimento = item(produto);
        saida->BaixaItem(zv::tmEntrega, aquecimento);
        saida->VoltaItem(zv::tmEntrega, aquecimento, false);
    }
    const int normal = item(1);
    const int composto = item(2);
    const long antesNormal = rastro.Ponto();
    saida->BaixaItem(zv::tmEntrega, normal);
    const long antesComposto = rastro.Ponto();
    saida->BaixaItem(zv::tmEntrega, composto);
    const long fim = rastro.Ponto();
    Relata("exit of a normal item", rastro.Comandos(antesNormal, antesComposto), 1 + 1 + 1);
    Relata("exit of a composite with 5 ingredients", rastro.Comandos(antesComposto, fim), 5 * 2 + (1 + 5) + 1);

    saida.reset();
    TzvPoolQuery::RemoverConexao(conexao.get());
    return 0;
}
