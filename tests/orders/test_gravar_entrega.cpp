// The save of a delivery order: default customer, print-mark cases, the stock return of a cancelled
// order, the dashboard notice after the commit; and the whole road of an imported order.
#include "BancoPedidos.h"
#include "orders/ControllerEntrega.h"
#include "orders/ControllerProdutoEntrega.h"
#include "persistence/database/zvTransacao.h"
#include "stock/uFonteEstoque.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;
namespace ce = controller::entrega;
namespace cpe = controller::produtoentrega;

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

class GravarEntrega : public BancoPedidos {
protected:
    void SetUp() override
    {
        BancoPedidos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        FCliente = NovoCliente("Ana");
        zv::orders::RegistraFontesEstoque();
        ce::DefineNotificacaoDashboard([this](int cod, const QString& op) {
            FAvisos += Texto(cod) + ":" + op.toStdString() + ";";
        });
    }
    void TearDown() override
    {
        ce::DefineNotificacaoDashboard({});
        BancoPedidos::TearDown();
    }
    // An order with one item row whose print mark is "1".
    std::unique_ptr<TEntrega> ComItemMarcado(int produto)
    {
        const int cod = NovaEntregaSql(FCliente, "tipo, status", "'ENTREGA', 'Aberta'");
        Executa("insert into produtoentrega (codentrega, codproduto, quantidade, impressao) values (" + Texto(cod) + ", "
                + Texto(produto) + ", 1, '1')");
        return ce::ObterEntrega(cod);
    }
    std::string Marca(int cod) { return Valor("select coalesce(max(impressao), 'null') from produtoentrega where codentrega = " + Texto(cod)); }
    int FCliente = 0;
    std::string FAvisos;
};

TEST_F(GravarEntrega, MarcasDeImpressaoLimpasSoNosCasosPrevistos)
{
    struct TCaso {
        const char* nome;
        bool fichaapp, ingresso;
        const char* status;
        bool notificar, atualiza, limpa;
    };
    const TCaso casos[] = {
        {"aberta, sem aviso", false, false, "Aberta", false, true, false},
        {"ficha do app fechada", true, false, "Fechada", false, true, true},
        {"ficha do app fechada, sem atualizar impressão", true, false, "Fechada", false, false, false},
        {"ficha do app e ingresso", true, true, "Fechada", false, true, false},
        {"ficha do app aberta", true, false, "Aberta", false, true, false},
        {"aviso de pedido aberto", false, false, "Aberta", true, true, true},
        {"aviso de pedido fechado", false, false, "Fechada", true, true, true},
        {"aviso de cancelado", false, false, "Cancelada", true, true, false},
        {"aviso de ingresso", false, true, "Fechada", true, true, false},
    };
    const int produto = NovoProduto("Pastel", 5);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto e = ComItemMarcado(produto);
        e->Fichaapp = c.fichaapp;
        e->IngressoApp = c.ingresso;
        e->Status = QString::fromUtf8(c.status);
        ce::GravarEntrega(*e, 0, c.notificar, c.atualiza);
        EXPECT_EQ(Marca(e->Codentrega), c.limpa ? "null" : "1");
    }
}

TEST_F(GravarEntrega, AvisoAoDashboardSoDepoisDoCommitEFalhaDoAvisoNaoFalhaASalvamento)
{
    auto e = ComItemMarcado(NovoProduto("Suco", 5));
    const std::string cod = Texto(e->Codentrega);
    e->Status = QStringLiteral("Fechada");
    ce::GravarEntrega(*e, 0, false, true);
    EXPECT_EQ(FAvisos, "") << "nothing without Notificar";
    ce::GravarEntrega(*e, 0, true, true);
    EXPECT_EQ(FAvisos, cod + ":FINALIZACAO;");

    FAvisos.clear();
    e->Status = QStringLiteral("Aberta");
    ce::GravarEntrega(*e, 0, true, true);
    EXPECT_EQ(FAvisos, "") << "an open order is not announced";

    e->Status = QStringLiteral("Fechada");
    {
        TzvTransacao importacao(*FConexao);
        ce::GravarEntrega(*e, 0, true, true);
        EXPECT_EQ(FAvisos, "") << "not before the caller's transaction commits";
    }
    EXPECT_EQ(FAvisos, "") << "a rolled-back save is never announced";
    EXPECT_EQ(Valor("select status from entrega where codentrega = " + cod), "Aberta");
    {
        TzvTransacao importacao(*FConexao);
        ce::GravarEntrega(*e, 0, true, true);
        importacao.Commit();
    }
    EXPECT_EQ(FAvisos, cod + ":FINALIZACAO;");

    ce::DefineNotificacaoDashboard([](int, const QString&) { throw Exception(QStringLiteral("dashboard fora")); });
    e->Status = QStringLiteral("Cancelada");
    EXPECT_NO_THROW(ce::GravarEntrega(*e, 0, true, true));
    EXPECT_EQ(Valor("select status from entrega where codentrega = " + cod), "Cancelada");
}

TEST_F(GravarEntrega, CanceladaDevolveOEstoqueUmaVezMesmoSalvaDuasVezes)
{
    LigaBaixaEstoque();
    const int produto = NovoProduto("Pizza", 10);
    auto e = ce::ObterEntrega(NovaEntregaSql(FCliente, "tipo, status", "'ENTREGA', 'Aberta'"));
    auto item = std::make_unique<TProdutoEntrega>();
    item->Codentrega = e->Codentrega;
    item->Codproduto = produto;
    item->Quantidade = 3;
    cpe::GravarItemEntrega(*item, 0, false);
    ASSERT_DOUBLE_EQ(Estoque(produto), 7);

    e->Status = QStringLiteral("Cancelada");
    ce::GravarEntrega(*e, 0, true, true);
    EXPECT_DOUBLE_EQ(Estoque(produto), 10);
    EXPECT_EQ(Marca(e->Codentrega), "1") << "a cancelled order keeps its marks";
    ce::GravarEntrega(*e, 0, true, true);
    EXPECT_DOUBLE_EQ(Estoque(produto), 10) << "returned once";
    EXPECT_EQ(Valor("select baixouestoque || '|' || voltouestoque from produtoentrega where sequencia = " + Texto(item->Sequencia)),
              "true|true");
    EXPECT_EQ(FAvisos, Texto(e->Codentrega) + ":CANCELAMENTO;" + Texto(e->Codentrega) + ":CANCELAMENTO;");
}

TEST_F(GravarEntrega, ClienteAusenteViraConsumidorFinalEFalhaDevolveORegistro)
{
    NovoEmitente();
    TEntrega e;
    e.Tipo = QStringLiteral("ENTREGA");
    e.Status = QStringLiteral("Aberta");
    ce::GravarEntrega(e, 0, false, true);
    EXPECT_GT(e.Codentrega, 0);
    EXPECT_EQ(e.Cliente.GetValueOrDefault(), QStringLiteral("Consumidor Final"));

    Executa("delete from cliente where razaosocialnome = 'Consumidor Final' and not exists "
            "(select 1 from entrega where entrega.codcliente = cliente.codcliente)");
    const std::string clientes = Valor("select count(*) from cliente");
    // The stock return fails after the customer and the order were stored: no item source.
    zv::estoque::RegistraFonteSaida(zv::tmEntrega, nullptr);
    TEntrega recusada;
    recusada.Tipo = QStringLiteral("ENTREGA");
    recusada.Status = QStringLiteral("Cancelada");
    EXPECT_ANY_THROW(ce::GravarEntrega(recusada, 0, false, true));
    EXPECT_EQ(recusada.Codentrega, 0);
    EXPECT_EQ(recusada.Codcliente, 0) << "the record does not point at a customer that was taken back";
    EXPECT_EQ(Valor("select count(*) from cliente"), clientes);
    EXPECT_EQ(Valor("select count(*) from entrega"), "1");
}

TEST_F(GravarEntrega, PedidoImportadoDoInicioAoCancelamento)
{
    LigaBaixaEstoque();
    Executa("update configuracao set taxaentrega = 6, sequenciaunificada = false, zerarsequenciadiaria = false");
    Executa("update configuracao2 set identificacaoacrescimo = null, rest_quebrarlinhaobsitens = true");
    const int lanche = NovoProduto("X-Tudo", 10), bacon = NovoProduto("Bacon", 10), ovo = NovoProduto("Ovo", 10);
    NovaEntregaSql(FCliente, "tipo, sequenciadiariaentrega", "'ENTREGA', 4");

    auto e = ce::NovaEntrega(FCliente, QStringLiteral("ENTREGA"));
    EXPECT_EQ(e->Sequenciadiariaentrega, 5);
    EXPECT_DOUBLE_EQ(e->Taxaentrega, 6);
    e->Status = QStringLiteral("Aberta");
    e->Taxaentrega = 8;
    e->Taxatotalgeral = 58;
    e->DescontoEntrega = 2;
    e->Totalprodutos = e->Taxatotalgeral + e->DescontoEntrega - e->Taxaentrega;
    ce::GravarEntrega(*e, 0, false, true);

    for (int n = 0; n < 2; ++n) {
        TProdutoEntrega item;
        item.Codentrega = e->Codentrega;
        item.Codproduto = lanche;
        item.Quantidade = 1;
        item.Valortotal = 25;
        for (int produto : {bacon, ovo}) {
            auto a = std::make_unique<TAcrescimo>();
            a->Codproduto = produto;
            a->Quantidade = n + 1;
            a->Descricao = produto == bacon ? QStringLiteral("BACON") : QStringLiteral("Ovo");
            item.Acrescimos.push_back(std::move(a));
        }
        cpe::GravarItemEntrega(item, 0, false);
    }
    ce::AtualizarTroco(e->Codentrega, 2);
    cpe::LimpaImpressaoItens(e->Codentrega);

    const auto lida = ce::ObterEntrega(e->Codentrega);
    EXPECT_EQ(lida->Status, QStringLiteral("Aberta"));
    EXPECT_DOUBLE_EQ(lida->Troco, 2);
    EXPECT_DOUBLE_EQ(lida->Totalprodutos, 52);
    const auto itens = ce::ItensDaEntrega(e->Codentrega, false, true);
    ASSERT_EQ(itens.size(), 6u);
    EXPECT_EQ(itens[0]->Observacoes, QStringLiteral("ACRESC:\r\n        1 bacon\r\n        1 ovo\r\n"));
    for (const auto& i : itens)
        EXPECT_EQ(i->Impressao, QString());
    EXPECT_DOUBLE_EQ(Estoque(lanche), 8);
    EXPECT_DOUBLE_EQ(Estoque(bacon), 7);
    EXPECT_DOUBLE_EQ(Estoque(ovo), 7);

    lida->Status = QStringLiteral("Cancelada");
    ce::GravarEntrega(*lida, 0, false, true);
    ce::GravarEntrega(*lida, 0, false, true);
    EXPECT_DOUBLE_EQ(Estoque(lanche), 10);
    EXPECT_DOUBLE_EQ(Estoque(bacon), 10);
    EXPECT_DOUBLE_EQ(Estoque(ovo), 10);
    EXPECT_EQ(FAvisos, "");
}
