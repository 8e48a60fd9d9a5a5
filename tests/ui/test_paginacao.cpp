// Paging a list on the server: the record and page texts and the five page buttons, the search typed by
// the user (bound values, quotes, numbers with a comma, "Entre", Booleans), the count under the list's own
// parameters, and a title click of a paged grid.
#include "support/BancoTeste.h"
#include "support/ConexaoTeste.h"
#include "ui/controles/DBGridC.h"
#include "ui/controles/uPaginacao.h"

#include <QHeaderView>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace QuorvaneTest;

namespace {

class Paginacao : public BancoTeste {
protected:
    Paginacao() { FBancoVazio = true; }
    void SetUp() override
    {
        BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        Banco().Executa(
            "create table item (cod serial primary key, nome varchar(40), valor numeric(10,2), grupo integer, "
            "  ativo boolean, data date);"
            "insert into item (nome, valor, grupo, ativo, data) select 'ITEM ' || lpad(g::text, 3, '0'), g, g % 2, "
            "  g % 3 = 0, date '2026-01-01' + g from generate_series(1, 101) g;"
            "update item set nome = 'JOAO DA SILVA' where cod = 1;"
            "update item set nome = 'JOAO SOUZA' where cod = 2;"
            "update item set nome = 'MARIA SILVA' where cod = 3;"
            "update item set nome = 'D''AVILA' where cod = 4;"
            "update item set valor = 0.5 where cod = 5;");
        FConexao = ConectaBancoTeste(Banco());
        FQuery = std::make_unique<TzvDataSet>(FConexao.get());
        FQuery->SetSQL("select cod, nome, valor, ativo, data from item");
        FPag.Query = FQuery.get();
        FPag.CampoOrdenacao = "cod";
        for (int i = 1; i <= 5; ++i) {
            FBotoes.push_back(std::make_unique<QToolButton>());
            FPag.SetBtnPg(i, FBotoes.back().get());
        }
        FPag.SetLbRegistros(&FLbRegistros);
        FPag.SetLbPagina(&FLbPagina);
    }
    void TearDown() override
    {
        FQuery.reset();
        FConexao.reset();
        BancoTeste::TearDown();
    }
    QStringList Botoes() const
    {
        QStringList r;
        for (const auto& b : FBotoes)
            r << (b->isEnabled() ? "" : "-") + b->text() + (b->font().bold() ? "*" : "");
        return r;
    }
    QStringList Codigos()
    {
        QStringList r;
        for (FQuery->First(); !FQuery->Eof(); FQuery->Next())
            r << FQuery->FieldByName("cod").AsString();
        return r;
    }
    // Chooses the field and the operator in the combo boxes, as the user does, and searches.
    int Busca(const QString& texto, const QString& campo = "Todos", const QString& operador = QString())
    {
        if (FCbCampo.count() == 0) {
            FPag.SetCbCampoPesquisa(&FCbCampo);
            FPag.SetCbOperadorPesquisa(&FCbOperador);
            FPag.AbrirLista();
        }
        FCbCampo.setCurrentIndex(FCbCampo.findText(campo));
        if (!operador.isEmpty())
            FCbOperador.setCurrentIndex(FCbOperador.findText(operador));
        FPag.TextoPesquisar = texto;
        FPag.PaginaAtual = 1;
        FPag.AbrirLista();
        return FPag.TotalRegistros;
    }
    QComboBox FCbCampo, FCbOperador;

    std::unique_ptr<TzvConexao> FConexao;
    std::unique_ptr<TzvDataSet> FQuery;
    TPaginacao FPag;
    QLabel FLbRegistros, FLbPagina;
    std::vector<std::unique_ptr<QToolButton>> FBotoes;
};

} // namespace

TEST_F(Paginacao, HundredAndOneRowsMakeFivePagesOfTwentyFive)
{
    FPag.AbrirLista();
    EXPECT_EQ(FPag.PaginaTotal, 5);
    EXPECT_EQ(FQuery->RecordCount(), 25);
    EXPECT_EQ(FLbRegistros.text(), "Mostrando de 1 até 25 de 101 registros");
    EXPECT_EQ(FLbPagina.text(), "Pagina 1 / 5");
    EXPECT_EQ(Botoes(), (QStringList{"1*", "2", "3", "4", "5"}));

    FPag.Ir_Proxima();
    EXPECT_EQ(Codigos().first(), "26");
    FPag.Ir_Ultima();
    EXPECT_EQ(FLbRegistros.text(), "Mostrando de 101 até 101 de 101 registros");
    EXPECT_EQ(Codigos(), QStringList{"101"});
    EXPECT_EQ(Botoes(), (QStringList{"1", "2", "3", "4", "5*"}));
    FPag.Ir_Proxima();   // not past the last page
    EXPECT_EQ(FPag.PaginaAtual, 5);
    FBotoes[1]->click();
    EXPECT_EQ(FPag.PaginaAtual, 2);
    FPag.Ir_Anterior();
    FPag.Ir_Anterior();
    EXPECT_EQ(FPag.PaginaAtual, 1);
}

TEST_F(Paginacao, NoRowsSayThatNothingIsThereAndLeaveEveryButtonEmpty)
{
    FQuery->SetSQL("select cod, nome, valor, ativo, data from item where grupo = :grupo");
    int grupo = 7;
    FPag.PreencherParametros = [&] { FQuery->ParamByName("grupo").SetAsInteger(grupo); };
    FPag.AbrirLista();
    EXPECT_EQ(FPag.TotalRegistros, 0);
    EXPECT_EQ(FPag.PaginaTotal, 0);
    EXPECT_EQ(FLbRegistros.text(), "Mostrando de 0 até 0 de 0 registros");
    EXPECT_EQ(FLbPagina.text(), "Pagina 0 / 0");
    EXPECT_EQ(Botoes(), (QStringList{"-", "-", "-", "-", "-"}));

    // The count runs with the list's parameters.
    grupo = 1;
    FPag.AbrirLista();
    EXPECT_EQ(FPag.TotalRegistros, 51);
    EXPECT_EQ(FLbRegistros.text(), "Mostrando de 1 até 25 de 51 registros");
}

TEST_F(Paginacao, ButtonsFollowTheCurrentPageInAWindowOfFive)
{
    FPag.ItensPorPaginaDefault = 11;   // 10 pages
    struct Caso {
        int pagina;
        QStringList botoes;
    };
    for (const Caso& c : {Caso{3, {"1", "2", "3*", "4", "5"}}, Caso{7, {"5", "6", "7*", "8", "9"}},
                          Caso{8, {"6", "7", "8*", "9", "10"}}, Caso{10, {"6", "7", "8", "9", "10*"}}}) {
        SCOPED_TRACE(c.pagina);
        FPag.PaginaAtual = c.pagina;
        FPag.AbrirLista();
        EXPECT_EQ(Botoes(), c.botoes);
    }
    QComboBox limite;
    limite.setEditable(true);
    FPag.SetCbLimit(&limite);
    limite.setEditText("abc");   // not a number: the default stays
    EXPECT_EQ(FPag.ItensPorPagina(), 11);
    limite.setEditText("50");
    EXPECT_EQ(FPag.PaginaAtual, 1);
    EXPECT_EQ(FPag.PaginaTotal, 3);
}

TEST_F(Paginacao, SearchValuesAreBoundAndEachItemMustMatch)
{
    EXPECT_EQ(Busca("joao silva"), 1);
    EXPECT_FALSE(FQuery->SQL().contains("joao", Qt::CaseInsensitive));   // the typed text is a parameter
    EXPECT_EQ(Busca("|joao silva|"), 0);
    EXPECT_EQ(Busca("JOAO*"), 2);
    EXPECT_EQ(Busca("d'avila"), 1);
    EXPECT_EQ(Busca("joao souza", "nome", "Igual"), 0);
    EXPECT_EQ(Busca("|JOAO SOUZA|", "nome", "Igual"), 1);

    EXPECT_EQ(Busca("10*20*30", "valor", "Entre"), 11);
    EXPECT_EQ(Busca("0,5", "valor", "Igual"), 1);
    EXPECT_EQ(Busca("0,0", "valor", "Igual"), 101);   // no number: no condition
    EXPECT_EQ(Busca("100", "valor", "Maior ou Igual"), 2);
    EXPECT_EQ(Busca("NÃO", "ativo"), 68);
    EXPECT_EQ(Busca("03/01/2026", "data", "Menor ou Igual"), 2);

    EXPECT_TRUE(TPaginacao::EhNumero("0"));
    EXPECT_FALSE(TPaginacao::EhNumero("0,0"));
    EXPECT_EQ(TPaginacao::OperadoresDoTipo(ftBoolean), QStringList{});
    EXPECT_EQ(TPaginacao::OperadoresDoTipo(ftString), (QStringList{"Contém", "Igual"}));
}

TEST_F(Paginacao, SearchStaysInsideTheBaseConditions)
{
    FQuery->SetSQL("select cod, nome, valor, ativo, data from item where grupo = 1");
    EXPECT_EQ(Busca("SILVA"), 2);   // JOAO DA SILVA and MARIA SILVA are both odd
    EXPECT_EQ(Busca("ITEM*0"), 49);
    FPag.CampoPesquisar = "Todos";
    FPag.TextoPesquisar.clear();
    FPag.AbrirLista();
    EXPECT_EQ(FPag.TotalRegistros, 51);
}

TEST_F(Paginacao, APagedGridSortsOnTheServerFromPageOne)
{
    TDataSource fonte(nullptr, FQuery.get());
    TDBGridC grade;
    grade._01OrdenaPorTitulo = true;
    grade._Paginacao = &FPag;
    grade.SetDataSource(&fonte);
    FPag.AbrirLista();
    FPag.Ir_Proxima();
    FPag.Ir_Proxima();
    ASSERT_EQ(FPag.PaginaAtual, 3);

    grade.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(FPag.PaginaAtual, 1);
    EXPECT_EQ(FPag.CampoOrdenacao, "nome ASC");
    EXPECT_EQ(FPag.TextoCampoOrdenado, "nome ↓");
    EXPECT_EQ(FQuery->FieldByName("nome").AsString(), "D'AVILA");
    grade.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(FPag.CampoOrdenacao, "nome DESC");
    EXPECT_EQ(FQuery->FieldByName("nome").AsString(), "MARIA SILVA");
    EXPECT_EQ(grade.model()->headerData(1, Qt::Horizontal).toString(), "nome ↑");
}
