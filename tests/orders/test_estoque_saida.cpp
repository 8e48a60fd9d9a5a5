// The stock exit over the real delivery-item and table-order-line sources: what leaves stock by product
// kind, stock and settings, the marks stored on the row, the exact return, repeated calls, the batch of
// an operation, and that a failure at any write of an exit or a return leaves quantities, productions
// and marks exactly as before.
#include "orders/ControllerProdutoEntregaEstoque.h"
#include "orders/uFontesEstoquePedidos.h"
#include "stock/BancoEstoque.h"
#include "stock/ControllerSaldoProduto.h"
#include "stock/zvEstoque.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace QuorvaneTest;

namespace {

class SaidaEstoque : public BancoEstoque {
protected:
    void SetUp() override
    {
        BancoEstoque::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        zv::orders::RegistraFontesEstoque();
        Banco().Executa("insert into cliente (codcliente, razaosocialnome) values (1, 'CLIENTE')");
        Banco().Executa("insert into entrega (codentrega, codcliente) values (70, 1)");
        Banco().Executa("insert into pedido (codpedido) values (80)");
        Produto(1, "Normal", 10);
        Produto(2, "Grade", 1);
        Produto(3, "Produto Baixar", 2);
        Produto(30, "Normal", 4);
        Origem(3, 30, 0.5, "Baixar");
        Produto(4, "Acréscimo", 0);
        Produto(5, "Composto", 0);
        Produto(51, "Normal", 20);
        Produto(52, "Normal", 20);
        Origem(5, 52, 0.5);
        Origem(5, 51, 2);
        Produto(6, "Composto", 5);
        Origem(6, 51, 1);
        Produto(7, "Composto", 0);
        Configura(true, true);
        FSaida = NovoEstoque()->Saida();
    }

    // A new item row of the delivery (tmEntrega) or of the table order (tmPedido); its key.
    int Item(zv::TTipoMovimentacao tipo, int produto, double quantidade, int sequenciaAcrescimo = 0)
    {
        const std::string q = Numero(quantidade);
        if (tipo == zv::tmEntrega)
            return std::stoi(Valor("insert into produtoentrega (codentrega, codproduto, quantidade, sequenciaacrescimo) values (70, "
                                   + std::to_string(produto) + ", " + q + ", " + std::to_string(sequenciaAcrescimo)
                                   + ") returning sequencia"));
        return std::stoi(Valor("insert into produtopedido (codpedido, codproduto, quantidade, sequenciaacrescimo) values (80, "
                               + std::to_string(produto) + ", " + q + ", " + std::to_string(sequenciaAcrescimo)
                               + ") returning sequencia"));
    }
    static std::string Tabela(zv::TTipoMovimentacao tipo) { return tipo == zv::tmEntrega ? "produtoentrega" : "produtopedido"; }
    // baixouestoque:voltouestoque:codbaixar:quantidadeproduto:has a production
    std::string Marcas(zv::TTipoMovimentacao tipo, int sequencia)
    {
        return Valor("select concat_ws(':', baixouestoque, voltouestoque, coalesce(codbaixar, 0), coalesce(quantidadeproduto, 0), "
                     "codproducao is not null) from " + Tabela(tipo) + " where sequencia = " + std::to_string(sequencia));
    }
    std::map<int, double> Quantidades()
    {
        std::map<int, double> r;
        for (const auto& linha : Banco().Coluna("select codproduto || '=' || coalesce(quantidade, 0) from produto")) {
            const auto igual = linha.find('=');
            r[std::stoi(linha.substr(0, igual))] = QByteArray::fromStdString(linha.substr(igual + 1)).toDouble();
        }
        return r;
    }

    std::shared_ptr<izvEstoqueSaida> FSaida;
};

struct CasoSaida {
    const char* nome;
    int produto;
    double quantidade;
    bool baixaComposicao;
    std::map<int, double> variacao;   // products that move, by how much
    const char* marcas;               // after the exit
};

const CasoSaida kMatriz[] = {
    {"normal com estoque", 1, 3, true, {{1, -3}}, "t:f:0:0:f"},
    {"normal igual ao estoque nas 4 casas", 1, 10.00004, true, {{1, -10}}, "t:f:0:0:f"},
    {"grade curta fica negativa", 2, 3, true, {{2, -3}}, "t:f:0:0:f"},
    {"baixar curto sai do vinculado", 3, 3, true, {{30, -1.5}}, "t:f:30:1.5:f"},
    {"baixar com estoque sai de si", 3, 2, true, {{3, -2}}, "t:f:0:0:f"},
    {"acrescimo curto sem vinculo sai de si", 4, 1, true, {{4, -1}}, "t:f:0:0:f"},
    {"composto curto sai pela receita", 5, 3, true, {{51, -6}, {52, -1.5}}, "t:f:0:0:t"},
    {"composto curto sem baixa por composicao", 5, 3, false, {{5, -3}}, "t:f:0:0:f"},
    {"composto com estoque sai de si", 6, 3, true, {{6, -3}}, "t:f:0:0:f"},
    {"composto curto sem receita", 7, 1, true, {{7, -1}}, "t:f:0:0:f"},
};

} // namespace

TEST_F(SaidaEstoque, MatrizDeSaidaEVoltaPorTipoDeProdutoNasDuasFontes)
{
    for (zv::TTipoMovimentacao tipo : {zv::tmEntrega, zv::tmPedido}) {
        for (const CasoSaida& c : kMatriz) {
            SCOPED_TRACE(Tabela(tipo) + ": " + c.nome);
            Configura(true, c.baixaComposicao);
            const auto antes = Quantidades();
            const int producoes = std::stoi(Valor("select count(*) from producao"));
            const int seq = Item(tipo, c.produto, c.quantidade);

            FSaida->BaixaItem(tipo, seq);
            auto esperado = antes;
            for (const auto& [produto, delta] : c.variacao)
                esperado[produto] = controller::saldoproduto::ArredondaEstoque(esperado[produto] + delta);
            EXPECT_EQ(Quantidades(), esperado);
            EXPECT_EQ(Marcas(tipo, seq), c.marcas);
            EXPECT_EQ(std::stoi(Valor("select count(*) from producao")), producoes + (std::string(c.marcas).ends_with(":t") ? 1 : 0));

            const std::string saiu = EstadoEstoque();
            FSaida->BaixaItem(tipo, seq);   // already out
            EXPECT_EQ(EstadoEstoque(), saiu);

            FSaida->VoltaItem(tipo, seq, false);
            EXPECT_EQ(Quantidades(), antes);
            EXPECT_EQ(Marcas(tipo, seq).substr(0, 4), "t:t:");
            const std::string voltou = EstadoEstoque();
            FSaida->VoltaItem(tipo, seq, false);   // already back
            FSaida->BaixaItem(tipo, seq);          // a returned item does not leave again by itself
            EXPECT_EQ(EstadoEstoque(), voltou);
        }
    }
}

TEST_F(SaidaEstoque, SemBaixaDeRestauranteNadaSaiENadaEhGravado)
{
    Configura(false, true);
    const int entrega = Item(zv::tmEntrega, 1, 3);
    const int pedido = Item(zv::tmPedido, 5, 3);
    const std::string antes = EstadoEstoque();
    FSaida->BaixaItem(zv::tmEntrega, entrega);
    FSaida->BaixaItem(zv::tmPedido, pedido);
    EXPECT_EQ(EstadoEstoque(), antes);
    EXPECT_TRUE(FSaida->VerificarQuantidade(zv::tmEntrega, 1, 1000));

    // An item that is out still comes back when the setting is off by then.
    Configura(true, true);
    FSaida->BaixaItem(zv::tmEntrega, entrega);
    Configura(false, true);
    FSaida->VoltaItem(zv::tmEntrega, entrega, false);
    EXPECT_EQ(Quantidade(1), 10);
}

TEST_F(SaidaEstoque, OperacaoInteiraComAcrescimosELimpezaDasMarcas)
{
    const int principal = Item(zv::tmEntrega, 1, 2);
    const int acrescimo = Item(zv::tmEntrega, 3, 3, principal);
    const auto itens = controller::produtoentrega::ListaOperacoesSaida(70);
    ASSERT_EQ(itens.size(), 2u);
    for (const auto& i : itens)
        EXPECT_EQ(i->CodOperacao, 70);

    FSaida->BaixaItem(zv::tmEntrega, principal);
    FSaida->BaixaItem(zv::tmEntrega, acrescimo);
    EXPECT_EQ(Quantidade(1), 8);
    EXPECT_EQ(Quantidade(30), 2.5);
    FSaida->VoltaOperacao(zv::tmEntrega, 0, true);   // code 0: nothing
    FSaida->VoltaOperacao(zv::tmEntrega, 70, true);
    EXPECT_EQ(Quantidade(1), 10);
    EXPECT_EQ(Quantidade(30), 4);
    EXPECT_EQ(Marcas(zv::tmEntrega, principal), "f:f:0:0:f");
    EXPECT_EQ(Marcas(zv::tmEntrega, acrescimo), "f:f:0:0:f");
    // Cleared, so it reads as never moved and leaves again.
    FSaida->BaixaItem(zv::tmEntrega, acrescimo);
    EXPECT_EQ(Quantidade(30), 2.5);
}

TEST_F(SaidaEstoque, SaidaDeNovoSoDosItensQueVoltaram)
{
    const int voltou = Item(zv::tmPedido, 1, 1);
    const int fora = Item(zv::tmPedido, 2, 1);
    const int parado = Item(zv::tmPedido, 51, 1);
    FSaida->BaixaItem(zv::tmPedido, voltou);
    FSaida->VoltaItem(zv::tmPedido, voltou, false);
    FSaida->BaixaItem(zv::tmPedido, fora);
    FSaida->BaixaOperacaoQueJaVoltouEstoque(zv::tmPedido, 80, false);
    EXPECT_EQ(Quantidade(1), 9);
    EXPECT_EQ(Marcas(zv::tmPedido, voltou), "t:f:0:0:f");
    EXPECT_EQ(Quantidade(2), 0);
    EXPECT_EQ(Quantidade(51), 20);
    EXPECT_EQ(Marcas(zv::tmPedido, parado), "f:f:0:0:f");
}

// A new item taken out as its row is first written: stock moves exactly as for a stored row, the row is
// written once with those marks (a composite's production, which records the row's key, comes after the
// row), and the return undoes exactly that. The switch given by the caller is the one used.
TEST_F(SaidaEstoque, ItemNovoGravadoUmaVezComAsMarcasDoQueSaiu)
{
    for (const CasoSaida& c : kMatriz) {
        SCOPED_TRACE(c.nome);
        Configura(true, c.baixaComposicao);
        const auto antes = Quantidades();
        int gravacoes = 0;
        TOperacaoSaida item;
        item.CodProduto = c.produto;
        item.CodOperacao = 70;
        item.Quantidade = c.quantidade;
        FSaida->BaixaItemNovo(
            zv::tmEntrega, item,
            [&](const TOperacaoSaida& o) {
                ++gravacoes;
                const auto r = FConexao->Executa(QStringLiteral(
                    "insert into produtoentrega (codentrega, codproduto, quantidade, baixouestoque, codbaixar, quantidadeproduto, "
                    "voltouestoque) values (70, %1, %2, %3, nullif(%4, 0), %5, %6) returning sequencia")
                                                     .arg(o.CodProduto)
                                                     .arg(o.Quantidade, 0, 'g', 15)
                                                     .arg(o.BaixouEstoque ? "true" : "false")
                                                     .arg(o.CodBaixar)
                                                     .arg(o.QuantidadeBaixar, 0, 'g', 15)
                                                     .arg(o.VoltouEstoque ? "true" : "false"));
                return QByteArray(r.Texto(0, 0)).toInt();
            },
            std::nullopt);
        ASSERT_GT(item.Sequencia, 0);
        EXPECT_EQ(gravacoes, 1);
        auto esperado = antes;
        for (const auto& [produto, delta] : c.variacao)
            esperado[produto] = controller::saldoproduto::ArredondaEstoque(esperado[produto] + delta);
        EXPECT_EQ(Quantidades(), esperado);
        EXPECT_EQ(Marcas(zv::tmEntrega, item.Sequencia), c.marcas);
        EXPECT_TRUE(item.BaixouEstoque);
        if (std::string(c.marcas).ends_with(":t")) {
            EXPECT_EQ(Valor("select sequenciaitem from producao where codproducao = "
                            "(select codproducao from produtoentrega where sequencia = " + std::to_string(item.Sequencia) + ")"),
                      std::to_string(item.Sequencia));
        }
        FSaida->VoltaItem(zv::tmEntrega, item.Sequencia, false);
        EXPECT_EQ(Quantidades(), antes);
    }

    // The caller's switch stands over the stored one (read once for a whole order); a failing write of
    // the row takes back the stock that left and leaves the item as handed in.
    Configura(true, true);
    TOperacaoSaida parado;
    parado.CodProduto = 1;
    parado.CodOperacao = 70;
    parado.Quantidade = 2;
    FSaida->BaixaItemNovo(
        zv::tmEntrega, parado,
        [&](const TOperacaoSaida& o) {
            EXPECT_FALSE(o.BaixouEstoque);
            return 1;   // no row: nothing is read back
        },
        false);
    EXPECT_FALSE(parado.BaixouEstoque);
    EXPECT_EQ(parado.Sequencia, 1);

    const std::string estado = EstadoEstoque();
    TOperacaoSaida falha;
    falha.CodProduto = 1;
    falha.CodOperacao = 70;
    falha.Quantidade = 2;
    EXPECT_THROW(FSaida->BaixaItemNovo(
                     zv::tmEntrega, falha, [](const TOperacaoSaida&) -> int { throw Exception(QStringLiteral("recusada")); },
                     true),
                 Exception);
    EXPECT_EQ(EstadoEstoque(), estado);
    EXPECT_FALSE(falha.BaixouEstoque);
    EXPECT_EQ(falha.Sequencia, 0);
}

// Another copy of the program moves the same item and has not committed yet: ours waits for it and
// then sees its marks, so the stock moves once, not twice.
TEST_F(SaidaEstoque, OutraCopiaMovendoOMesmoItemNaoFazOEstoqueMoverDuasVezes)
{
    SaidaUmaVezComOutraCopia(*FSaida, zv::tmEntrega, "produtoentrega", 70, [&] { return Item(zv::tmEntrega, 1, 3); });
}

TEST_F(SaidaEstoque, FalhaEmQualquerEscritaDaSaidaOuDaVoltaNaoMudaNada)
{
    struct Caso {
        int produto;
        const char* tabela;
        const char* condicao;
    };
    const Caso falhas[] = {
        {1, "produto", "new.codproduto = 1"},
        {1, "produtoentrega", "new.baixouestoque"},
        {3, "produto", "new.codproduto = 30"},
        {3, "produtoentrega", "new.baixouestoque"},
        {5, "producao", "true"},
        {5, "producaoproduto", "new.codprodutoproducao = 51"},
        {5, "producaoproduto", "new.codprodutoproducao = 52"},
        {5, "produto", "new.codproduto = 51"},
        {5, "produto", "new.codproduto = 52"},
        {5, "produtoentrega", "new.baixouestoque"},
    };
    for (const Caso& c : falhas) {
        SCOPED_TRACE(std::to_string(c.produto) + " saida " + c.tabela + " " + c.condicao);
        const int seq = Item(zv::tmEntrega, c.produto, 3);
        const std::string antes = EstadoEstoque();
        FalhaQuando(c.tabela, c.condicao);
        EXPECT_ANY_THROW(FSaida->BaixaItem(zv::tmEntrega, seq));
        RemoveFalha();
        EXPECT_EQ(EstadoEstoque(), antes);

        // Out, then a return that fails at a write: still out, nothing given back.
        FSaida->BaixaItem(zv::tmEntrega, seq);
        const std::string saiu = EstadoEstoque();
        const std::string tabelaVolta = std::string(c.tabela) == "produtoentrega" ? "produtoentrega" : "produto";
        const std::string condicaoVolta = tabelaVolta == "produtoentrega" ? "new.voltouestoque"
                                          : std::string(c.tabela) == "produto" ? c.condicao
                                                                                : "new.codproduto in (51, 52)";
        FalhaQuando(tabelaVolta, condicaoVolta);
        EXPECT_ANY_THROW(FSaida->VoltaItem(zv::tmEntrega, seq, false));
        RemoveFalha();
        EXPECT_EQ(EstadoEstoque(), saiu);
        // The retry gives back exactly once.
        FSaida->VoltaItem(zv::tmEntrega, seq, false);
        FSaida->VoltaItem(zv::tmEntrega, seq, false);
    }
    EXPECT_EQ(Quantidade(1), 10);
    EXPECT_EQ(Quantidade(30), 4);
    EXPECT_EQ(Quantidade(51), 20);
    EXPECT_EQ(Quantidade(52), 20);
    EXPECT_EQ(Valor("select count(*) from producao where status = 'Produzido'"), "0");
}

TEST_F(SaidaEstoque, ItemInexistenteFalhaSemMudarNada)
{
    const std::string antes = EstadoEstoque();
    EXPECT_THROW(FSaida->BaixaItem(zv::tmEntrega, 9999), Exception);
    FSaida->VoltaItem(zv::tmEntrega, 9999, false);   // never out: nothing
    EXPECT_THROW(FSaida->BaixaItem(zv::tmVenda, 1), Exception);   // no sale-item source here
    EXPECT_EQ(EstadoEstoque(), antes);
}

TEST_F(SaidaEstoque, VerificarQuantidade)
{
    Banco().Executa("update produto set permitivendernegativo = true where codproduto = 2");
    struct Caso {
        const char* nome;
        int produto;
        double quantidade;
        bool esperado;
    };
    for (const Caso& c : {Caso{"com estoque", 1, 10.00004, true}, Caso{"curto", 1, 11, false},
                          Caso{"curto que pode ficar negativo", 2, 5, true}, Caso{"vinculado cobre", 3, 8, true},
                          Caso{"vinculado nao cobre", 3, 9, false}, Caso{"receita cobre", 5, 10, true},
                          Caso{"receita nao cobre", 5, 11, false}, Caso{"acrescimo sem vinculo", 4, 1, false}}) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(FSaida->VerificarQuantidade(zv::tmVenda, c.produto, c.quantidade), c.esperado);
    }
    Configura(true, true, true);
    EXPECT_TRUE(FSaida->VerificarQuantidade(zv::tmVenda, 1, 1000));
}

TEST(FachadaEstoque, PartesDeUmMotorECompartilhamentoDaProducao)
{
    auto motor = NovoEstoque();
    EXPECT_EQ(motor->Saida(), motor->Saida());
    EXPECT_NE(NovoEstoque()->Saida(), motor->Saida());
    std::weak_ptr<izvEstoqueProducao> producao = motor->Producao();
    auto saida = motor->Saida();
    motor.reset();
    EXPECT_FALSE(producao.expired());   // the exit still holds it
    saida.reset();
    EXPECT_TRUE(producao.expired());
}
