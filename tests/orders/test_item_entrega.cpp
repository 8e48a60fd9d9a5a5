// The save of imported delivery items with their add-on rows and stock exits, and the clearing of print
// marks, on a clone of the migrated company database with the stock engine moving delivery items.
#include "BancoPedidos.h"
#include "orders/ControllerEntrega.h"
#include "orders/ControllerProdutoEntrega.h"
#include "persistence/database/zvTransacao.h"
#include "support/OutraCopia.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;
namespace cpe = controller::produtoentrega;

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

class ItemEntrega : public BancoPedidos {
protected:
    void SetUp() override
    {
        BancoPedidos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        LigaBaixaEstoque();
        FEntrega = NovaEntregaSql(NovoCliente("Ana"), "tipo, status", "'ENTREGA', 'Aberta'");
        FLanche = NovoProduto("X-Salada", 10);
        FBacon = NovoProduto("Bacon", 20);
        FQueijo = NovoProduto("Queijo", 20);
    }
    std::unique_ptr<TProdutoEntrega> Item(int produto, double quantidade, const QString& obs = QString())
    {
        auto i = std::make_unique<TProdutoEntrega>();
        i->Codentrega = FEntrega;
        i->Codproduto = produto;
        i->Quantidade = quantidade;
        i->Valorunitario = 20;
        i->Valortotal = 20 * quantidade;
        i->Observacoes = obs;
        return i;
    }
    static void Acrescimo(TProdutoEntrega& i, int produto, double quantidade, double preco, const QString& descricao)
    {
        auto a = std::make_unique<TAcrescimo>();
        a->Codproduto = produto;
        a->Quantidade = quantidade;
        a->Preco = preco;
        a->Total = preco * quantidade;
        a->Descricao = descricao;
        i.Acrescimos.push_back(std::move(a));
    }
    // Every row of the delivery: "sequenciaacrescimo-of-main?|product|quantity|total|mark|out", in key order.
    std::string Linhas()
    {
        return Valor("select string_agg(case when sequenciaacrescimo = 0 then 'P' else 'A' end || '|' || p.descricao || '|' "
                     "|| pe.quantidade || '|' || pe.valortotal || '|' || coalesce(impressao, 'null') || '|' || baixouestoque, "
                     "';' order by sequencia) from produtoentrega pe join produto p using (codproduto) where codentrega = "
                     + Texto(FEntrega));
    }
    int FEntrega = 0, FLanche = 0, FBacon = 0, FQueijo = 0;
};

TEST_F(ItemEntrega, ItemComAcrescimosGravaLinhasNotaMarcaEBaixaCadaUma)
{
    Executa("update configuracao2 set identificacaoacrescimo = null, rest_quebrarlinhaobsitens = false");
    auto simples = Item(FLanche, 1);
    cpe::GravarItemEntrega(*simples, 0, false);
    auto item = Item(FLanche, 2, QStringLiteral("sem cebola"));
    Acrescimo(*item, FBacon, 1, 3, QStringLiteral("BACON"));
    Acrescimo(*item, FQueijo, 2, 2.5, QStringLiteral("Queijo"));
    cpe::GravarItemEntrega(*item, 0, false);

    EXPECT_GT(item->Sequencia, simples->Sequencia);
    EXPECT_EQ(item->Observacoes, QStringLiteral("OBS: sem cebola\r\nACRESC: 1 bacon, 2 queijo\r\n"));
    EXPECT_EQ(item->Impressao, QStringLiteral("1"));
    EXPECT_EQ(Linhas(), "P|X-Salada|1|20|1|true;P|X-Salada|2|40|1|true;A|Bacon|1|3|1|true;A|Queijo|2|5|1|true");
    EXPECT_EQ(Valor("select string_agg(sequenciaacrescimo::text || ':' || coalesce(observacoes, ''), ',' order by sequencia) "
                    "from produtoentrega where sequenciaacrescimo <> 0"),
              Texto(item->Sequencia) + ":," + Texto(item->Sequencia) + ":")
        << "add-on rows hang under the main item and carry no note";
    EXPECT_DOUBLE_EQ(Estoque(FLanche), 7);
    EXPECT_DOUBLE_EQ(Estoque(FBacon), 19);
    EXPECT_DOUBLE_EQ(Estoque(FQueijo), 18);
}

TEST_F(ItemEntrega, DoisAcrescimosDoMesmoProdutoSomamNumaLinhaEBaixamUmaVez)
{
    auto item = Item(FLanche, 1);
    Acrescimo(*item, FBacon, 1, 3, QStringLiteral("Bacon"));
    Acrescimo(*item, FQueijo, 1, 2, QStringLiteral("Queijo"));
    Acrescimo(*item, FBacon, 2, 3, QStringLiteral("Bacon"));
    cpe::GravarItemEntrega(*item, 0, false);

    EXPECT_EQ(Linhas(), "P|X-Salada|1|20|1|true;A|Bacon|3|9|1|true;A|Queijo|1|2|1|true");
    EXPECT_EQ(Valor("select valorunitario from produtoentrega where codproduto = " + Texto(FBacon)), "3");
    EXPECT_DOUBLE_EQ(Estoque(FBacon), 17) << "stock leaves once, for the sum";
    EXPECT_TRUE(item->Observacoes.contains(QStringLiteral("1 bacon, 1 queijo, 2 bacon"))) << "the note lists every add-on";
}

TEST_F(ItemEntrega, RegravarComBuscaSequenciaAtualizaSemBaixarDeNovo)
{
    auto item = Item(FLanche, 2);
    item->Sequenciaapp = 5;
    item->Imei = QStringLiteral("IMEI-1");
    Acrescimo(*item, FBacon, 1, 3, QStringLiteral("Bacon"));
    cpe::GravarItemEntrega(*item, 0, true);   // nothing stored yet: inserted
    const int sequencia = item->Sequencia;
    ASSERT_GT(sequencia, 0);
    ASSERT_DOUBLE_EQ(Estoque(FLanche), 8);

    auto denovo = Item(FLanche, 2, QStringLiteral("bem passado"));
    denovo->Sequenciaapp = 5;
    denovo->Imei = QStringLiteral("IMEI-1");
    Acrescimo(*denovo, FBacon, 1, 3, QStringLiteral("Bacon"));
    cpe::GravarItemEntrega(*denovo, 0, true);
    EXPECT_EQ(denovo->Sequencia, sequencia);
    EXPECT_EQ(Linhas(), "P|X-Salada|2|40|1|true;A|Bacon|1|3|1|true") << "the same rows, updated";
    EXPECT_TRUE(denovo->BaixouEstoque) << "the stored stock marks stand";
    EXPECT_TRUE(Valor("select observacoes from produtoentrega where sequencia = " + Texto(sequencia)).find("bem passado")
                != std::string::npos);
    EXPECT_DOUBLE_EQ(Estoque(FLanche), 8) << "stock already out does not leave again";
    EXPECT_DOUBLE_EQ(Estoque(FBacon), 19);

    // The same record saved again without the look-up: a second item with its own rows.
    cpe::GravarItemEntrega(*denovo, 0, false);
    EXPECT_NE(denovo->Sequencia, sequencia);
    EXPECT_EQ(Valor("select count(*) from produtoentrega where codentrega = " + Texto(FEntrega)), "4");
}

// The settings read once for a whole order are the ones used for every row, whatever the table says by
// then; an order whose rows wait for the kitchen print stores them with a null mark at once.
TEST_F(ItemEntrega, ConfiguracaoLidaUmaVezValeParaTodasAsLinhas)
{
    Executa("update configuracao2 set identificacaoacrescimo = 'EXTRA:', rest_quebrarlinhaobsitens = false");
    auto config = cpe::LeConfigGravacaoItens();
    EXPECT_EQ(config.IdentificacaoAcrescimo, QStringLiteral("EXTRA:"));
    EXPECT_FALSE(config.QuebrarLinhaObs);
    EXPECT_TRUE(config.BaixaEstoque);
    EXPECT_EQ(config.MarcaImpressao, QStringLiteral("1"));
    Executa("update configuracao2 set identificacaoacrescimo = 'OUTRO:'; update configuracao set utilizarbaixaestoquerestaurante = false");

    config.MarcaImpressao = QString();
    auto item = Item(FLanche, 2);
    Acrescimo(*item, FBacon, 1, 3, QStringLiteral("Bacon"));
    cpe::GravarItemEntrega(*item, 0, false, config);
    EXPECT_EQ(item->Observacoes, QStringLiteral("EXTRA: 1 bacon\r\n"));
    EXPECT_TRUE(item->BaixouEstoque) << "the record comes back with the marks stored";
    EXPECT_EQ(Linhas(), "P|X-Salada|2|40|null|true;A|Bacon|1|3|null|true");
    EXPECT_DOUBLE_EQ(Estoque(FLanche), 8);
    EXPECT_DOUBLE_EQ(Estoque(FBacon), 19);

    config.BaixaEstoque = false;
    auto parado = Item(FLanche, 1);
    cpe::GravarItemEntrega(*parado, 0, false, config);
    EXPECT_FALSE(parado->BaixouEstoque);
    EXPECT_DOUBLE_EQ(Estoque(FLanche), 8) << "stock does not move when the settings read say so";

    Executa("delete from configuracao");
    EXPECT_THROW(cpe::LeConfigGravacaoItens(), Exception) << "a table without its row is an error, not all switches off";
}

// Another program moves the stored row and has not committed yet: the save again waits for it and keeps
// its marks, so the stock leaves once, not once for it and once more for us.
TEST_F(ItemEntrega, RegravarEnquantoOutraCopiaMoveALinhaNaoApagaAsMarcasDela)
{
    Executa("update configuracao set utilizarbaixaestoquerestaurante = false");
    auto item = Item(FLanche, 2);
    item->Sequenciaapp = 5;
    item->Imei = QStringLiteral("IMEI-1");
    cpe::GravarItemEntrega(*item, 0, true);
    ASSERT_FALSE(item->BaixouEstoque);
    Executa("update configuracao set utilizarbaixaestoquerestaurante = true");

    OutraCopia outra(Banco().ConnInfo());
    ASSERT_NO_THROW(outra.Executa("begin; update produtoentrega set baixouestoque = true where sequencia = " + Texto(item->Sequencia)
                                  + "; update produto set quantidade = quantidade - 2 where codproduto = " + Texto(FLanche)));

    auto denovo = Item(FLanche, 2, QStringLiteral("bem passado"));
    denovo->Sequenciaapp = 5;
    denovo->Imei = QStringLiteral("IMEI-1");
    const FimDaEspera fim =
        RodaAteEsperarTrava(Banco(), [&] { cpe::GravarItemEntrega(*denovo, 0, true); }, [&] { outra.Executa("commit"); });
    EXPECT_EQ(fim.erro, "");
    EXPECT_EQ(denovo->Sequencia, item->Sequencia);
    EXPECT_DOUBLE_EQ(Estoque(FLanche), 8) << "the other program's exit only";
    EXPECT_EQ(Valor("select baixouestoque || '|' || observacoes from produtoentrega where sequencia = " + Texto(item->Sequencia)),
              "true|OBS: bem passado\r\n");
}

TEST_F(ItemEntrega, FalhaNumAcrescimoNaoDeixaNadaEDevolveORegistroComoVeio)
{
    auto item = Item(FLanche, 1, QStringLiteral("obs"));
    Acrescimo(*item, FBacon, 1, 3, QStringLiteral("Bacon"));
    Acrescimo(*item, 999999, 1, 1, QStringLiteral("Sem cadastro"));   // its stock exit fails
    try {
        cpe::GravarItemEntrega(*item, 0, false);
        FAIL() << "the add-on without product must fail the save";
    } catch (const Exception& e) {
        EXPECT_EQ(typeid(e), typeid(Exception)) << "raised again as a plain exception";
        EXPECT_FALSE(e.Message().isEmpty());
    }
    EXPECT_EQ(Valor("select count(*) from produtoentrega"), "0");
    EXPECT_DOUBLE_EQ(Estoque(FLanche), 10);
    EXPECT_DOUBLE_EQ(Estoque(FBacon), 20);
    EXPECT_EQ(item->Sequencia, 0);
    EXPECT_EQ(item->Observacoes, QStringLiteral("obs")) << "a retry builds the same note, not one nested in it";
    EXPECT_EQ(item->Impressao, QString());

    Executa("delete from configuracao2");
    auto semConfiguracao = Item(FLanche, 1);
    EXPECT_THROW(cpe::GravarItemEntrega(*semConfiguracao, 0, false), Exception);
    EXPECT_EQ(Valor("select count(*) from produtoentrega"), "0");
}

TEST_F(ItemEntrega, DentroDeUmaTransacaoDesfeitaNadaFica)
{
    {
        TzvTransacao importacao(*FConexao);
        auto item = Item(FLanche, 1);
        Acrescimo(*item, FBacon, 1, 3, QStringLiteral("Bacon"));
        cpe::GravarItemEntrega(*item, 0, false);
        EXPECT_EQ(importacao.Nivel(), 1);
    }
    EXPECT_EQ(Valor("select count(*) from produtoentrega"), "0");
    EXPECT_DOUBLE_EQ(Estoque(FLanche), 10);
    EXPECT_DOUBLE_EQ(Estoque(FBacon), 20);
}

TEST_F(ItemEntrega, LimpaImpressaoItensSoDaEntrega)
{
    auto item = Item(FLanche, 1);
    Acrescimo(*item, FBacon, 1, 3, QStringLiteral("Bacon"));
    cpe::GravarItemEntrega(*item, 0, false);
    const int outra = NovaEntregaSql(NovoCliente("Bia"));
    Executa("insert into produtoentrega (codentrega, codproduto, impressao) values (" + Texto(outra) + ", " + Texto(FLanche) + ", '1')");
    cpe::LimpaImpressaoItens(FEntrega);
    cpe::LimpaImpressaoItens(FEntrega + 1000);
    EXPECT_EQ(Valor("select string_agg(codentrega || ':' || coalesce(impressao, 'null'), ',' order by sequencia) from produtoentrega"),
              Texto(FEntrega) + ":null," + Texto(FEntrega) + ":null," + Texto(outra) + ":1");
}
