// The stock exit over sale items (tmVenda): what leaves stock by product kind whatever the restaurant
// setting says, the marks stored crosswise on the row, a fiscal code that leaves stock alone, and the
// return that cancels the item's batch rows and gives their quantities back (a batch whose quantity
// cannot go back is cancelled and left owed while the rest of the return goes through), and two
// programs moving the same item.
#include "platform/PastaPrograma.h"
#include "sales/uFonteEstoqueVenda.h"
#include "stock/BancoEstoque.h"
#include "stock/ControllerSaldoProduto.h"
#include "stock/uDMReceituario.h"
#include "stock/zvEstoque.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using namespace QuorvaneTest;

namespace {

class SaidaVenda : public BancoEstoque {
protected:
    void SetUp() override
    {
        BancoEstoque::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        zv::DefinePastaPrograma(FPasta.path());
        zv::sales::RegistraFonteEstoqueVenda();
        Produto(1, "Normal", 10);
        Produto(2, "Grade", 1);
        Produto(3, "Produto Baixar", 2);
        Produto(30, "Normal", 4);
        Origem(3, 30, 0.5, "Baixar");
        Produto(5, "Composto", 0);
        Produto(51, "Normal", 20);
        Produto(52, "Normal", 20);
        Origem(5, 52, 0.5);
        Origem(5, 51, 2);
        Banco().Executa("insert into cfop (codcfop, codigo, naoalteraestoque) values (5, 5102, false), (6, 5949, true)");
        // Sales move stock whatever the restaurant setting says.
        Configura(false, true);
        FSaida = NovoEstoque()->Saida();
    }
    void TearDown() override
    {
        LiberaDMReceituario();
        zv::DefinePastaPrograma(QString());
        BancoEstoque::TearDown();
    }

    // A new item of sale 60; its key.
    int Item(int produto, double quantidade, int cfop = 0)
    {
        return std::stoi(Valor("insert into produtovenda (codvenda, codproduto, quantidade, codcfop) values (60, " + std::to_string(produto)
                               + ", " + Numero(quantidade) + ", " + (cfop ? std::to_string(cfop) : std::string("null"))
                               + ") returning sequencia"));
    }
    // baixouestoque:voltouestoque:codbaixar:codbaixarnoestoque:quantidadeproduto:quantidadebaixar:tipoproduto:has a production
    std::string Marcas(int sequencia)
    {
        return Valor("select concat_ws(':', baixouestoque, coalesce(voltouestoque, false), coalesce(codbaixar, 0), "
                     "coalesce(codbaixarnoestoque, 0), coalesce(quantidadeproduto, 0), coalesce(quantidadebaixar, 0), "
                     "coalesce(tipoproduto, ''), codproducao is not null) from produtovenda where sequencia = "
                     + std::to_string(sequencia));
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
    std::string TudoDoItem(int sequencia) { return EstadoEstoque() + "\n" + Marcas(sequencia); }
    // codloteprodutovendanf=cancelado:voltouestoque for every batch row, and lote=quantity for every batch.
    std::string Lotes()
    {
        return Valor("select concat_ws(' | ', (select string_agg(codloteprodutovendanf || '=' || cancelado || ':' || voltouestoque, ' ' "
                     "order by codloteprodutovendanf) from loteprodutovendanf), (select string_agg(codloteproduto || '=' || quantidadelote, "
                     "' ' order by codloteproduto) from loteproduto))");
    }
    // Batch rows of `sequencia`: row 1 (batch 7, 2 units), row 2 (batch 8, 1 unit), row 3 already
    // cancelled (batch 7, 5 units); row 4 belongs to another sale item.
    void LotesDoItem(int sequencia)
    {
        const std::string s = std::to_string(sequencia);
        Banco().Executa("insert into loteproduto (codloteproduto, quantidadelote) values (7, 10), (8, 10)");
        Banco().Executa("insert into loteprodutovendanf (codloteprodutovendanf, codloteproduto, sequenciaprodutovenda, qlote, cancelado) "
                        "values (2, 8, " + s + ", 1, false), (1, 7, " + s + ", 2, false), (3, 7, " + s + ", 5, true), "
                        "(4, 7, " + std::to_string(sequencia + 1000) + ", 4, false)");
    }

    QTemporaryDir FPasta;
    std::shared_ptr<izvEstoqueSaida> FSaida;
};

} // namespace

TEST_F(SaidaVenda, MatrizDeSaidaEVoltaPorTipoDeProduto)
{
    struct Caso {
        const char* nome;
        int produto;
        double quantidade;
        std::map<int, double> variacao;
        const char* marcas;
    };
    const Caso casos[] = {
        {"normal com estoque", 1, 3, {{1, -3}}, "t:f:0:0:0:0::f"},
        {"grade curta fica negativa", 2, 3, {{2, -3}}, "t:f:0:0:0:0::f"},
        // Taken from the linked product: quantidadeproduto holds what was taken, quantidadebaixar the
        // quantity per unit.
        {"baixar curto sai do vinculado", 3, 3, {{30, -1.5}}, "t:f:30:30:1.5:0.5:Produto Baixar:f"},
        {"composto curto sai pela receita", 5, 3, {{51, -6}, {52, -1.5}}, "t:f:0:0:0:0::t"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto antes = Quantidades();
        const int seq = Item(c.produto, c.quantidade);

        FSaida->BaixaItem(zv::tmVenda, seq);
        auto esperado = antes;
        for (const auto& [produto, delta] : c.variacao)
            esperado[produto] = controller::saldoproduto::ArredondaEstoque(esperado[produto] + delta);
        EXPECT_EQ(Quantidades(), esperado);
        EXPECT_EQ(Marcas(seq), c.marcas);

        const std::string fora = TudoDoItem(seq);
        FSaida->BaixaItem(zv::tmVenda, seq);   // already out
        EXPECT_EQ(TudoDoItem(seq), fora);

        // The return reads the crossed columns back and gives exactly that back.
        FSaida->VoltaItem(zv::tmVenda, seq, false);
        EXPECT_EQ(Quantidades(), antes);
        EXPECT_EQ(Marcas(seq).substr(0, 4), "t:t:");
    }
    // The recipe's production names the sale it served.
    EXPECT_EQ(Valor("select string_agg(codvenda::text, ',') from producao"), "60");
}

TEST_F(SaidaVenda, CodigoFiscalQueNaoAlteraEstoqueDeixaTudoComoEstava)
{
    const int naoAltera = Item(1, 3, 6);
    const std::string antes = TudoDoItem(naoAltera);
    FSaida->BaixaItem(zv::tmVenda, naoAltera);
    EXPECT_EQ(TudoDoItem(naoAltera), antes);

    const int altera = Item(1, 3, 5);
    FSaida->BaixaItem(zv::tmVenda, altera);
    EXPECT_EQ(Quantidade(1), 7);

    // A code without row is refused before anything moves.
    const int semCfop = Item(1, 2, 99);
    const std::string antesSemCfop = TudoDoItem(semCfop);
    EXPECT_ANY_THROW(FSaida->BaixaItem(zv::tmVenda, semCfop));
    EXPECT_EQ(TudoDoItem(semCfop), antesSemCfop);
}

TEST_F(SaidaVenda, VoltaDoItemCancelaSeusLotesEDevolveAsQuantidades)
{
    const int seq = Item(1, 3);
    LotesDoItem(seq);
    const std::string semVolta = Lotes();
    FSaida->VoltaItem(zv::tmVenda, seq, false);   // never left stock: no batch is touched
    EXPECT_EQ(Lotes(), semVolta);

    FSaida->BaixaItem(zv::tmVenda, seq);
    EXPECT_EQ(Lotes(), semVolta);
    FSaida->VoltaItem(zv::tmVenda, seq, false);
    EXPECT_EQ(Quantidade(1), 10);
    EXPECT_EQ(Lotes(), "1=true:true 2=true:true 3=true:false 4=false:false | 7=12 8=11");

    FSaida->VoltaItem(zv::tmVenda, seq, false);   // already back: nothing twice
    EXPECT_EQ(Lotes(), "1=true:true 2=true:true 3=true:false 4=false:false | 7=12 8=11");
    EXPECT_EQ(Quantidade(1), 10);
}

TEST_F(SaidaVenda, LoteCujaQuantidadeNaoVoltaFicaCanceladoEDevendoEAVoltaSegue)
{
    const int seq = Item(3, 3);   // short: taken from the linked product 30
    LotesDoItem(seq);
    FSaida->BaixaItem(zv::tmVenda, seq);
    EXPECT_EQ(Quantidade(30), 2.5);

    FalhaQuando("loteproduto", "new.codloteproduto = 8");
    FSaida->VoltaOperacao(zv::tmVenda, 60, true);
    EXPECT_EQ(Quantidade(30), 4);
    EXPECT_EQ(Quantidade(3), 2);
    EXPECT_EQ(Marcas(seq), "f:f:0:0:0:0::f");   // cleared: reads as never moved
    // Row 2 no longer counts, and its voltouestoque, as stored, says batch 8 is still owed its unit.
    EXPECT_EQ(Lotes(), "1=true:true 2=true:false 3=true:false 4=false:false | 7=12 8=10");

    // A row that cannot be written at all stays as it was, its batch's quantity included.
    RemoveFalha();
    Banco().Executa("update loteprodutovendanf set cancelado = false, voltouestoque = false where codloteprodutovendanf in (1, 2); "
                    "update loteproduto set quantidadelote = 10");
    FalhaQuando("loteprodutovendanf", "new.codloteprodutovendanf = 1");
    FSaida->BaixaItem(zv::tmVenda, seq);
    FSaida->VoltaItem(zv::tmVenda, seq, false);
    EXPECT_EQ(Quantidade(30), 4);
    EXPECT_EQ(Lotes(), "1=false:false 2=true:true 3=true:false 4=false:false | 7=10 8=11");
}

TEST_F(SaidaVenda, SaidaDeNovoSoDosItensDaVendaQueVoltaram)
{
    const int voltou = Item(1, 1);
    const int fora = Item(2, 1);
    const int parado = Item(51, 1);
    FSaida->BaixaItem(zv::tmVenda, voltou);
    FSaida->VoltaItem(zv::tmVenda, voltou, false);
    FSaida->BaixaItem(zv::tmVenda, fora);
    FSaida->BaixaOperacaoQueJaVoltouEstoque(zv::tmVenda, 60, false);
    EXPECT_EQ(Quantidade(1), 9);
    EXPECT_EQ(Marcas(voltou), "t:f:0:0:0:0::f");
    EXPECT_EQ(Quantidade(2), 0);
    EXPECT_EQ(Quantidade(51), 20);
    EXPECT_EQ(Marcas(parado), "f:f:0:0:0:0::f");
}

// Another copy of the program moves the same sale item and has not committed yet: ours waits for it and
// then sees its marks, so the stock moves once, not twice.
TEST_F(SaidaVenda, OutraCopiaMovendoOMesmoItemNaoFazOEstoqueMoverDuasVezes)
{
    SaidaUmaVezComOutraCopia(*FSaida, zv::tmVenda, "produtovenda", 60, [&] { return Item(1, 3); });
}
