// Cash-register numbers (untrimmed, '' for a NULL number, "Argument out of range" for a missing
// register), the writes that a keyless record class must refuse, and the consumer invoice of a sale.
#include "config/BancoConfig.h"
#include "registers/ControllerCaixa.h"
#include "registers/ControllerNFce.h"

#include <functional>
#include <gtest/gtest.h>

using namespace QuorvaneTest;
using controller::caixa::GetNumeroCaixa;
using controller::nfce::GetNFcePorVenda;

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

class Caixas : public BancoConfig {
protected:
    void SetUp() override
    {
        BancoConfig::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Banco().Executa("insert into caixa (codcaixa, numerocaixa, status) values (1, ' 01 ', 'Livre'), (2, null, 'Ocupado'), "
                        "(3, '', 'Livre'), (4, '0004', 'Livre')");
    }
    // Every row as "cod:numero:status", in key order.
    std::vector<std::string> Linhas()
    {
        return Banco().Coluna("select codcaixa || ':' || coalesce(numerocaixa, '<null>') || ':' || status from caixa order by codcaixa");
    }
};

} // namespace

TEST_F(Caixas, NumeroPorCodigo)
{
    struct Caso {
        int codigo;
        QString numero;
    };
    for (const Caso& c : {Caso{1, QStringLiteral(" 01 ")}, Caso{2, QString()}, Caso{3, QString()}, Caso{4, QStringLiteral("0004")}})
        EXPECT_EQ(GetNumeroCaixa(c.codigo), c.numero) << c.codigo;

    for (int semCaixa : {99, 0, -1}) {
        try {
            GetNumeroCaixa(semCaixa);
            ADD_FAILURE() << "register " << semCaixa << " does not exist";
        } catch (const EArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Argument out of range"));
        }
    }
}

TEST_F(Caixas, EscritasPelaChaveDoRegistroSaoRecusadas)
{
    const auto antes = Linhas();
    TCaixa c;
    c.Codcaixa = 2;
    c.Numerocaixa = QStringLiteral("X");
    c.Status = QStringLiteral("Mexido");
    const std::vector<std::pair<const char*, std::function<void()>>> escritas = {
        {"InsertOrUpdate", [&] { controller::caixa::GetDao()->InsertOrUpdate(c); }},
        {"Update do registro", [&] { controller::caixa::GetDao()->Update(c); }},
        {"Update de colunas do registro", [&] { controller::caixa::GetDao()->Update({QStringLiteral("status")}, c); }},
        {"InsertSemPkERetorno", [&] { controller::caixa::GetDao()->InsertSemPkERetorno(c); }},
        {"Delete por filtro alheio",
         [&] { controller::caixa::GetDao()->Delete({CampoValor(QStringLiteral("naoexiste"), 2, twIgual)}); }},
        {"Update com chave alheia",
         [&] {
             controller::caixa::GetDao()->Update({CampoValor(QStringLiteral("status"), QStringLiteral("Mexido"), twIgual)},
                                                 {CampoValor(QStringLiteral("naoexiste"), 2, twIgual)});
         }},
    };
    for (const auto& [nome, escrita] : escritas) {
        EXPECT_THROW(escrita(), Exception) << nome;
        EXPECT_EQ(Linhas(), antes) << nome;
    }

    // Writes that name their row do reach just that row.
    controller::caixa::GetDao()->Update({CampoValor(QStringLiteral("status"), QStringLiteral("Fechado"), twIgual)},
                                        {CampoValor(QStringLiteral("codcaixa"), 4, twIgual)});
    controller::caixa::GetDao()->Delete(QStringLiteral("codcaixa"), 3);
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"1: 01 :Livre", "2:<null>:Ocupado", "4:0004:Fechado"}));
}

// ---------------------------------------------------------------------------------------------------------
TEST_F(BancoConfig, NFceDaVenda)
{
    Banco().Executa("insert into venda (codvenda) values (10), (11), (12)");
    Banco().Executa(
        "insert into nfce (codnfce, codvenda, nprot, recibo, chnfe, status, cstat, xmotivo, dhrecibo, dthoraretransmissao, datanfce, "
        "statusanterior, naoconfirmada, xmotivoanterior, cont_dhcont, cont_xjust, cont_iddest, cont_tpemis, cont_finnfe, cont_indfinal, "
        "cont_indpres, xmlnfc) values (7, 10, '135260000000001', 'R1', '35260312345678000199650010000000011000000019', 'Transmitida ', "
        "'100', 'Autorizado o uso da NF-e', '2026-03-01 10:15:30', '2026-03-01 10:20:00', '2026-03-01', 'Contingência', true, "
        "'Sem rede', '2026-03-01 09:00:00', 'Falha de comunicação', '1', '9', '1', '1', '1', decode(repeat('ab', 100000), 'hex'))");
    Banco().Executa("insert into nfce (codnfce, codvenda, datanfce, naoconfirmada) values (8, 11, null, null)");

    auto n = GetNFcePorVenda(10);
    EXPECT_EQ(n->Codnfce, 7);
    EXPECT_EQ(n->Codvenda, 10);
    EXPECT_EQ(n->Nprot, QStringLiteral("135260000000001"));
    EXPECT_EQ(n->Recibo, QStringLiteral("R1"));
    EXPECT_EQ(n->Chnfe.size(), 44);
    EXPECT_EQ(n->Status, QStringLiteral("Transmitida ")) << "as stored; the dashboard trims";
    EXPECT_EQ(n->Cstat, QStringLiteral("100"));
    EXPECT_EQ(n->Xmotivo, QStringLiteral("Autorizado o uso da NF-e"));
    EXPECT_EQ(n->Dhrecibo, EncodeDateTime(2026, 3, 1, 10, 15, 30));
    EXPECT_EQ(n->Dthoraretransmissao, EncodeDateTime(2026, 3, 1, 10, 20, 0));
    EXPECT_EQ(n->Datanfce, EncodeDate(2026, 3, 1));
    EXPECT_EQ(n->Statusanterior, QStringLiteral("Contingência"));
    EXPECT_TRUE(n->Naoconfirmada);
    EXPECT_EQ(n->Xmotivoanterior, QStringLiteral("Sem rede"));
    EXPECT_EQ(n->Cont_dhcont, EncodeDateTime(2026, 3, 1, 9, 0, 0));
    EXPECT_EQ(n->Cont_xjust, QStringLiteral("Falha de comunicação"));
    EXPECT_EQ(n->Cont_iddest + n->Cont_tpemis + n->Cont_finnfe + n->Cont_indfinal + n->Cont_indpres, QStringLiteral("19111"));

    // NULL columns stay at the constructor values.
    n = GetNFcePorVenda(11);
    EXPECT_EQ(n->Codnfce, 8);
    EXPECT_TRUE(n->Status.isEmpty());
    EXPECT_TRUE(n->Dhrecibo.IsZero());
    EXPECT_TRUE(n->Datanfce.IsZero());
    EXPECT_FALSE(n->Naoconfirmada);

    // No invoice (and sale 0, bound as null): a blank record that carries the sale's code.
    for (int venda : {12, 999, 0}) {
        n = GetNFcePorVenda(venda);
        EXPECT_EQ(n->Codnfce, 0) << venda;
        EXPECT_EQ(n->Codvenda, venda);
        EXPECT_TRUE(n->Status.isEmpty() && n->Chnfe.isEmpty() && n->Nprot.isEmpty()) << venda;
        EXPECT_TRUE(n->Dhrecibo.IsZero() && n->Cont_dhcont.IsZero()) << venda;
        EXPECT_FALSE(n->Naoconfirmada) << venda;
    }
}

TEST_F(BancoConfig, NFceComFalhaDoBancoPropagaAMensagem)
{
    Banco().Executa("drop table nfce");
    try {
        GetNFcePorVenda(1);
        FAIL() << "the table is gone";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("nfce"))) << e.Message().toStdString();
    }
}
