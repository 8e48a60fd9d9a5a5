// Payment methods (existence by code text, description, card-terminal financing kind) and the save of a
// partial payment, on a clone of the migrated company database.
#include "orders/BancoPedidos.h"
#include "sales/ControllerFormaPagamento.h"
#include "sales/ControllerPagamentoParcial.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;
namespace cf = controller::formapagamento;
namespace cp = controller::pagamentoparcial;

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

class Pagamentos : public BancoPedidos {};

TEST_F(Pagamentos, ExisteFormaPagamentoLeOCodigoComoNumeroInteiro)
{
    // The template holds methods 1 and 2; 7 is added.
    Executa("insert into formapagamento (codformapagamento, descricao) values (7, 'VALE'), (26, 'HEX')");
    const std::vector<std::pair<QString, bool>> casos = {
        {"7", true},   {"007", true},  {"  7", true},  {"+7", true},   {"$1A", true}, {"0x1a", true},
        {"0X1A", true}, {"0X1a", true}, {"X1A", true},
        {"x1A", true}, {"2", true},    {"0", false},   {"", false},    {"abc", false}, {"12a", false},
        {"0X", false}, {"0X1G", false},
        {"7 ", false}, {"8", false},   {"-7", false},  {"4294967303", false}, {"7.0", false}};
    for (const auto& [texto, existe] : casos)
        EXPECT_EQ(cf::ExisteFormaPagamento(texto), existe) << texto.toStdString();
}

TEST(PagamentosSemBanco, CodigoQueNaoENumeroNaoConsultaOBanco)
{
    // The main connection points at a port where nothing listens: any query would raise.
    TDM1 dm;
    TzvConexao morta;
    morta.Server = QStringLiteral("127.0.0.1");
    morta.Port = 1;
    morta.ConnectTimeout = 2;
    dm.DefineConexaoPrincipal(&morta);
    for (const char* texto : {"0", "", "abc", "12a", "+", "$", "0x", "0X"})
        EXPECT_FALSE(cf::ExisteFormaPagamento(QString::fromUtf8(texto))) << texto;
    EXPECT_ANY_THROW(cf::ExisteFormaPagamento(QStringLiteral("5")));
}

TEST_F(Pagamentos, DescricaoDaFormaOuOTextoDeNaoLocalizada)
{
    EXPECT_EQ(cf::GetDescricaoFormaPagamento(2), QStringLiteral("PIX"));
    EXPECT_EQ(cf::GetDescricaoFormaPagamento(99), QStringLiteral("Forma de Pagamento Não Localizada"));
    EXPECT_EQ(cf::GetDescricaoFormaPagamento(0), QStringLiteral("Forma de Pagamento Não Localizada"));
}

TEST(FormaPagamento, ModalidadeDeFinanciamentoPorComparacaoExata)
{
    const std::vector<std::pair<QString, TACBrTEFModalidadeFinanciamento>> casos = {
        {"Á Vista", tefmfAVista},
        {"Parcelado Emissor", tefmfParceladoEmissor},
        {"Parcelado Estabelecimento", tefmfParceladoEstabelecimento},
        {"A Vista", tefmfNaoDefinido},
        {"á vista", tefmfNaoDefinido},
        {"Parcelado emissor", tefmfNaoDefinido},
        {"", tefmfNaoDefinido}};
    for (const auto& [texto, modalidade] : casos) {
        TFormaPagamento f;
        f.Tef_Tipo_Parcelamento = texto;
        EXPECT_EQ(f.GetModalidadeFinanciamento(), modalidade) << texto.toStdString();
    }
}

TEST_F(Pagamentos, SalvarPagamentoParcialGeraChaveRegravaELeAFormaJuntada)
{
    Executa("update formapagamento set restlivrocaixa = true, codplanodecontascaixa = 3 where codformapagamento = 2");
    const int entrega = NovaEntregaSql(NovoCliente("Eva"));

    TPagamentoParcial p;
    p.Codentrega = entrega;
    p.Codformapagamento = 2;
    p.Valorpago = 30;
    p.Troco = 4.5;
    p.Descformapgto = cf::GetDescricaoFormaPagamento(2);
    p.RestLivroCaixa = false;         // never written: comes back from the payment method
    p.CodPlanoDeContasCaixa = 77;
    cp::SalvarPagamentoParcial(p);
    ASSERT_GT(p.Codpagamentoparcial, 0);
    EXPECT_TRUE(p.RestLivroCaixa);
    EXPECT_EQ(p.CodPlanoDeContasCaixa, 3);
    const std::string chave = std::to_string(p.Codpagamentoparcial);
    EXPECT_EQ(Valor("select coalesce(codpedido::text, 'null') || '|' || codentrega || '|' || valorpago || '|' || descformapgto "
                    "from pagamentoparcial where codpagamentoparcial = " + chave),
              "null|" + std::to_string(entrega) + "|30|PIX");

    p.Valorpago = 25;
    cp::SalvarPagamentoParcial(p);
    EXPECT_EQ(Valor("select count(*) || '|' || max(valorpago) from pagamentoparcial"), "1|25") << "the second save updates";

    // A key of its own that no row has: inserted under that key, the sequence left alone.
    const std::string proximo = Valor("select last_value from pagamentoparcial_codpagamentoparcial_seq");
    TPagamentoParcial q;
    q.Codpagamentoparcial = 500;
    q.Codentrega = entrega;
    q.Codformapagamento = 1;
    cp::SalvarPagamentoParcial(q);
    EXPECT_EQ(q.Codpagamentoparcial, 500);
    EXPECT_EQ(Valor("select count(*) from pagamentoparcial where codpagamentoparcial = 500"), "1");
    EXPECT_EQ(Valor("select last_value from pagamentoparcial_codpagamentoparcial_seq"), proximo);
}

TEST_F(Pagamentos, PagamentoSemFormaDePagamentoEGravadoMasNaoRelido)
{
    TPagamentoParcial p;
    p.Codentrega = NovaEntregaSql(NovoCliente("Ivo"));
    p.Codformapagamento = 0;   // stored as null
    p.Valorpago = 5;
    cp::SalvarPagamentoParcial(p);
    EXPECT_EQ(Valor("select count(*) || '|' || coalesce(max(codformapagamento)::text, 'null') from pagamentoparcial"), "1|null");
}
