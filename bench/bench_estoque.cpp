// Statements the stock engine sends for the exit of one delivery item, counted on the wire (libpq trace
// of the main connection), beside the least the movement needs:
//   per product moved one locked read and one update; per production one insert plus one per line; one
//   write of the item's marks.
// Two items: a normal product with enough stock, and a composite short of stock that leaves through a
// recipe of 5 ingredients. Each is measured after a first exit and return, so pooled statements are
// prepared already. The goal is a ratio of 1; what the step reads besides (the item, the settings, the
// recipe) and its transaction's begin and commit are listed.
// Needs a PostgreSQL cluster and the migrated template (scripts/pg-env, quorvane-criabanco --template).
#include "MedidaComandos.h"
#include "persistence/database/zvPoolQuery.h"
#include "stock/zvEstoque.h"

#include <cstdio>
#include <map>
#include <iostream>
#include <string>
#include <vector>

using namespace QuorvaneTest;

namespace {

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
    QuorvaneBench::BancoMedido medido;
    BancoTemporario& banco = medido.banco;
    const auto& conexao = medido.conexao;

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

    QuorvaneBench::Rastro rastro(*conexao, 110);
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
