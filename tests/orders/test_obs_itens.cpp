// The kitchen note of delivery items and table-order items: one table of items, each with the four notes
// it must give (delivery and table-order item, one-line and line-per-entry layouts), then the reading of
// the two settings on the migrated schema.
#include "BancoPedidos.h"
#include "orders/DTOProdutoEntrega.h"
#include "orders/DTOProdutoPedido.h"
#include "orders/uObsItens.h"
#include "config/uControllerComum.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace QuorvaneTest;

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

struct TCasoObs {
    const char* nome;
    QString obs;
    std::vector<QString> opcoes;
    std::vector<std::pair<double, QString>> acrescimos;
    QString prefixo;
    QString entregaLinhaUnica, entregaQuebra, pedidoLinhaUnica, pedidoQuebra;
};

template <class T> void Preenche(T& item, const TCasoObs& c)
{
    item.Observacoes = c.obs;
    for (const auto& d : c.opcoes) {
        auto o = std::make_unique<TOpcoesItens>();
        o->Descricao = d;
        item.Opcoes.push_back(std::move(o));
    }
    for (const auto& [q, d] : c.acrescimos) {
        auto a = std::make_unique<TAcrescimo>();
        a->Quantidade = q;
        a->Descricao = d;
        item.Acrescimos.push_back(std::move(a));
    }
}

const QString R = QStringLiteral("        ");

} // namespace

TEST(ObsItens, NotaDeCozinhaNasDuasDisposicoesDeEntregaEPedido)
{
    const std::vector<TCasoObs> casos = {
        {"nada", "", {}, {}, "", "", "", "", ""},
        {"exemplo", "sem cebola", {}, {{2, "BACON"}, {1, "Cheddar"}}, "",
         "OBS: sem cebola\r\nACRESC: 2 bacon, 1 cheddar\r\n",
         "OBS: sem cebola\r\nACRESC:\r\n" + R + "2 bacon\r\n" + R + "1 cheddar\r\n",
         "OBS: sem cebola\r\nACRESC: 2 bacon, 1 cheddar",
         "OBS: sem cebola\r\nACRESC:\r\n" + R + "2 bacon\r\n" + R + "1 cheddar\r\n"},
        {"obs em branco, uma opção vazia", " \t ", {""}, {}, "",
         "OPÇÕES: \r\n", "OPÇÕES: \r\n" + R + "\r\n", "", "OPÇÕES: \r\n" + R + "\r\n"},
        {"brancos em volta ficam, prefixo configurado, acento maiúsculo", "  sem sal ", {"A", "", " B "},
         {{0.5, "ÁGUA Com Gás"}}, "  +EXTRA ",
         "OBS:   sem sal \r\nOPÇÕES: A, ,  B \r\n  +EXTRA  0,5 Água com gás\r\n",
         "OBS:   sem sal \r\nOPÇÕES: \r\n" + R + "A\r\n" + R + "\r\n" + R + "B\r\n  +EXTRA \r\n" + R + "0,5 Água com gás\r\n",
         "OBS:   sem sal \r\nOPÇÕES: A, ,  B \r\n  +EXTRA  0,5 Água com gás",
         "OBS:   sem sal \r\nOPÇÕES: \r\n" + R + "A\r\n" + R + "\r\n" + R + "B\r\n  +EXTRA \r\n" + R + "0,5 Água com gás\r\n"},
        {"opção vazia primeiro, prefixo em branco, quantidades", "", {"", "B"}, {{1.5, "X"}, {-2, "y"}, {0.1 + 0.2, "Z"}}, "   ",
         "OPÇÕES: B\r\nACRESC: 1,5 x, -2 y, 0,3 z\r\n",
         "OPÇÕES: \r\n" + R + "\r\n" + R + "B\r\nACRESC:\r\n" + R + "1,5 x\r\n" + R + "-2 y\r\n" + R + "0,3 z\r\n",
         "OPÇÕES: B\r\nACRESC: 1,5 x, -2 y, 0,3 z",
         "OPÇÕES: \r\n" + R + "\r\n" + R + "B\r\nACRESC:\r\n" + R + "1,5 x\r\n" + R + "-2 y\r\n" + R + "0,3 z\r\n"},
        // Texts from the platforms with line breaks and control characters must not start lines of their
        // own on the kitchen ticket: a forged add-on line here would send ten bacons to the kitchen.
        {"quebras e controles vindos da plataforma", QStringLiteral("sem cebola\r\nACRESC: 10 bacon\a"), {QStringLiteral("ponto\n")},
         {{1, QStringLiteral("Bacon\tX\x1b")}}, "",
         "OBS: sem cebola  ACRESC: 10 bacon \r\nOPÇÕES: ponto \r\nACRESC: 1 bacon x \r\n",
         "OBS: sem cebola  ACRESC: 10 bacon \r\nOPÇÕES: \r\n" + R + "ponto\r\nACRESC:\r\n" + R + "1 bacon x \r\n",
         "OBS: sem cebola  ACRESC: 10 bacon \r\nOPÇÕES: ponto \r\nACRESC: 1 bacon x ",
         "OBS: sem cebola  ACRESC: 10 bacon \r\nOPÇÕES: \r\n" + R + "ponto\r\nACRESC:\r\n" + R + "1 bacon x \r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TProdutoEntrega e;
        Preenche(e, c);
        TProdutoPedido p;
        Preenche(p, c);
        EXPECT_EQ(e.GetObsComAcrescimo(c.prefixo, false), c.entregaLinhaUnica);
        EXPECT_EQ(e.GetObsComAcrescimo(c.prefixo, true), c.entregaQuebra);
        EXPECT_EQ(p.GetObs(c.prefixo, false), c.pedidoLinhaUnica);
        EXPECT_EQ(p.GetObs(c.prefixo, true), c.pedidoQuebra);
        EXPECT_EQ(e.Observacoes, c.obs) << "the note changes nothing in the record";
    }
}

TEST(ObsItens, QuantidadeNaFormaGeral)
{
    const std::vector<std::pair<double, QString>> casos = {
        {1, "1"}, {2.0, "2"}, {1.5, "1,5"}, {0.5, "0,5"}, {-0.25, "-0,25"}, {1234567.125, "1234567,125"},
        {0.1 + 0.2, "0,3"}, {-0.0, "0"}, {123456789012345.0, "123456789012345"}};
    for (const auto& [valor, texto] : casos)
        EXPECT_EQ(zv::obs::TextoQuantidade(valor), texto) << valor;
}

class ObsItensConfiguracao : public BancoPedidos {};

TEST_F(ObsItensConfiguracao, LeAsDuasConfiguracoesACadaChamada)
{
    TProdutoEntrega e;
    e.Observacoes = QStringLiteral("bem passado");
    auto a = std::make_unique<TAcrescimo>();
    a->Quantidade = 2;
    a->Descricao = QStringLiteral("OVO");
    e.Acrescimos.push_back(std::move(a));

    Executa("update configuracao2 set identificacaoacrescimo = null, rest_quebrarlinhaobsitens = null");
    EXPECT_EQ(e.GetObsComAcrescimo(), QStringLiteral("OBS: bem passado\r\nACRESC: 2 ovo\r\n"));

    Executa("update configuracao2 set identificacaoacrescimo = 'ADIC:', rest_quebrarlinhaobsitens = true");
    EXPECT_EQ(e.GetObsComAcrescimo(), "OBS: bem passado\r\nADIC:\r\n" + R + "2 ovo\r\n");

    Executa("delete from configuracao2");
    EXPECT_THROW(e.GetObsComAcrescimo(), EArgumentOutOfRangeException);
}
