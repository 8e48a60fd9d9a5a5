// The column grid of the report register driven with the mouse, as a user drives it: each edit of width,
// totals, alignment or visibility lands on the row it was made on, a row whose edit cannot be stored
// keeps the grid on it, and a close request from the window manager never drops a report half made; and
// the grid's height at the window's default size.
#include "ui/FormulariosTeste.h"
#include "ui/controles/DBControlesC.h"
#include "ui/controles/DBGridC.h"
#include "ui/relatorios/CFuncoesModuloRelatorio.h"
#include "ui/relatorios/dbDMRelatorio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace QuorvaneTest;

namespace {

class GradeCamposRelatorio : public BancoFormularios {
protected:
    void SetUp() override
    {
        BancoFormularios::SetUp();
        if (HasFatalFailure())
            return;
        Banco().Executa("create table rel_item (cod serial primary key, descricao varchar(40), valor numeric(10,2), dia date);"
                        "insert into rel_item (descricao, valor, dia) values ('A', 1.5, '2026-01-02')");
        FLista = std::make_unique<TzvDataSet>(&FConexao->DBPostgres);
        FLista->SetSQL("select cod, descricao, valor, dia from rel_item");
        FLista->AdicionaCampo("cod", ftInteger, 0, "Código");
        FLista->AdicionaCampo("descricao", ftString, 40, "Descrição");
        FLista->AdicionaCampo("valor", ftFloat, 0, "Valor");
        FLista->AdicionaCampo("dia", ftDate, 0, "Dia");
        FLista->Open();
        FFonte = std::make_unique<TDataSource>(nullptr, FLista.get());
        FGrade = std::make_unique<TDBGridC>();
        FGrade->SetDataSource(FFonte.get());
        CFuncoesModuloRelatorio::CriarDMRelatorio();
        TDMRelatorio& dm = *TDMRelatorio::DMRelatorio;
        dm.QListaRelatorio.ParamByName("modulo").SetAsString("Itens");
        dm.QListaRelatorio.Open();
    }
    void LiberaModulos() override
    {
        FGrade.reset();
        FFonte.reset();
        TDMRelatorio::DMRelatorio.reset();
        FLista.reset();
    }
    void NovoRelatorio() { CFuncoesModuloRelatorio::RelatorioNovo(&TDMRelatorio::DMRelatorio->DSListaRelatorio, "Itens", FGrade.get()); }
    // A click of the mouse in the middle of a cell of the grid (row from 0, column by its field).
    static void Clica(TDBGridC* g, int linha, const QString& campo)
    {
        int coluna = -1;
        for (size_t i = 0; i < g->Columns().size(); ++i)
            if (g->Columns()[i].FieldName == campo)
                coluna = static_cast<int>(i);
        ASSERT_GE(coluna, 0) << campo.toStdString();
        // A row out of sight is scrolled to first, as the user does.
        g->scrollTo(g->model()->index(linha, coluna));
        const QRect celula = g->visualRect(g->model()->index(linha, coluna));
        ASSERT_TRUE(celula.isValid() && g->viewport()->rect().contains(celula.center()));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, celula.center());
    }
    std::string Colunas()
    {
        return Banco().Valor("select string_agg(caption || ':' || largura || ':' || totalizar || ':' || alinhamento || ':' "
                             "|| visivel, ',' order by posicao) from relatoriocampo");
    }
    std::unique_ptr<TzvDataSet> FLista;
    std::unique_ptr<TDataSource> FFonte;
    std::unique_ptr<TDBGridC> FGrade;
};

} // namespace

TEST_F(GradeCamposRelatorio, EachEditLandsOnTheRowItWasMadeOn)
{
    QuandoAbrir<TFCadastroRelatorio>([this](TFCadastroRelatorio* f) {
        Digita(f->edtnomerelatorio, "Colunas");
        TDBGridC* g = f->DGCampos;
        TzvDataSet& campos = TDMRelatorio::DMRelatorio->TabCampo;
        ASSERT_EQ(campos.RecordCount(), 4);

        Clica(g, 0, "caption");
        Digita(f->edtlargura, "111");
        Clica(g, 1, "caption");   // the width goes with the row left; the grid and the dataset are on the row clicked
        EXPECT_EQ(g->currentIndex().row(), 1);
        EXPECT_EQ(campos.RecNo(), 2);
        EXPECT_EQ(campos.State(), dsBrowse);
        EXPECT_EQ(f->edtlargura->text(), campos.FieldByName("largura").AsString());
        Digita(f->edtlargura, "222");
        Clica(g, 2, "caption");
        EXPECT_EQ(campos.FieldByName("caption").AsString(), "Valor");
        EXPECT_TRUE(f->chkTotalizar->isEnabled());
        f->chkTotalizar->click();
        f->rgAlinhamento->Botoes->button(2)->click();
        // The visibility marker of another row turns that row off, not the one just edited.
        Clica(g, 3, "visivel");
        EXPECT_EQ(campos.RecNo(), 4);
        EXPECT_EQ(Colunas(), "Código:111:false:Esquerda:true,Descrição:222:false:Esquerda:true,Valor:" + std::to_string(FGrade->Columns()[2].Largura)
                                 + ":true:Direita:true,Dia:" + std::to_string(FGrade->Columns()[3].Largura) + ":false:Esquerda:false");
        // Back to the first row by its marker: it goes off too, and only it.
        Clica(g, 0, "visivel");
        EXPECT_EQ(campos.RecNo(), 1);
        f->BtnConfirmar->click();
    });
    NovoRelatorio();
    EXPECT_EQ(Colunas(), "Código:111:false:Esquerda:false,Descrição:222:false:Esquerda:true,Valor:" + std::to_string(FGrade->Columns()[2].Largura)
                             + ":true:Direita:true,Dia:" + std::to_string(FGrade->Columns()[3].Largura) + ":false:Esquerda:false");
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{"Operação realizada com sucesso!"});
}

TEST_F(GradeCamposRelatorio, AnEditThatCannotBeStoredKeepsTheGridOnItsRow)
{
    Banco().Executa("create function recusa_largura() returns trigger language plpgsql as $$ begin "
                    "if new.largura = 999 then raise exception 'largura recusada'; end if; return new; end $$;"
                    "create trigger tg_recusa_largura before update on relatoriocampo for each row execute function recusa_largura()");
    QuandoAbrir<TFCadastroRelatorio>([this](TFCadastroRelatorio* f) {
        Digita(f->edtnomerelatorio, "Recusa");
        TDBGridC* g = f->DGCampos;
        TzvDataSet& campos = TDMRelatorio::DMRelatorio->TabCampo;
        Clica(g, 0, "caption");
        Digita(f->edtlargura, "999");
        Clica(g, 1, "visivel");
        // Refused where the user sees it; the grid, the dataset and the typed width stay on the first row,
        // and the marker clicked on the second row changed nothing.
        ASSERT_FALSE(FDialogos->Mensagens().isEmpty());
        EXPECT_TRUE(FDialogos->Mensagens().last().contains("largura recusada"));
        EXPECT_EQ(g->currentIndex().row(), 0);
        EXPECT_EQ(campos.RecNo(), 1);
        EXPECT_EQ(campos.State(), dsEdit);
        EXPECT_EQ(f->edtlargura->text(), "999");
        EXPECT_EQ(Banco().Valor("select count(*) from relatoriocampo where not visivel or largura = 999"), "0");
        // A width that can be stored lets the user move on.
        Digita(f->edtlargura, "50");
        Clica(g, 1, "caption");
        EXPECT_EQ(campos.RecNo(), 2);
        f->BtnConfirmar->click();
    });
    NovoRelatorio();
    EXPECT_EQ(Banco().Valor("select largura from relatoriocampo where caption = 'Código'"), "50");
    EXPECT_EQ(Banco().Valor("select count(*) from relatoriocampo where not visivel"), "0");
}

TEST_F(GradeCamposRelatorio, CloseRequestOnAReportBeingMadeIsRefused)
{
    bool ficouAberto = false;
    std::string colunasDuranteRecusa;
    QuandoAbrir<TFCadastroRelatorio>([&](TFCadastroRelatorio* f) {
        Digita(f->edtnomerelatorio, "Meio Feito");
        PedeFecharPeloGerenciador(f);
        ficouAberto = f->isVisible();
        colunasDuranteRecusa = Banco().Valor("select count(*) from relatoriocampo");
        f->BtnCancelar->click();
    });
    NovoRelatorio();
    EXPECT_TRUE(ficouAberto);
    EXPECT_EQ(colunasDuranteRecusa, "4");   // the report is still being made, with its columns
    EXPECT_EQ(Banco().Valor("select count(*) from relatoriocampo"), "0");
    EXPECT_EQ(Banco().Valor("select count(*) from relatorio"), "0");
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{"Operação Cancelada Com Sucesso!"});
}

// A module's list of 24 columns in the report register at the window's default size: the column grid shows
// at least ten of them, any height the window gains goes to it, and the properties below keep theirs. The
// filter and sort-key pages give their grids the same height.
TEST_F(GradeCamposRelatorio, TheColumnGridTakesTheWindowsSpareHeight)
{
    std::string colunas;
    for (int i = 1; i <= 24; ++i)
        colunas += (i > 1 ? ", " : "") + std::to_string(i) + " as coluna" + std::to_string(i);
    TzvDataSet larga(&FConexao->DBPostgres);
    larga.SetSQL(QString::fromStdString("select " + colunas));
    larga.Open();
    TDataSource fonte(nullptr, &larga);
    TDBGridC modulo;
    modulo.SetDataSource(&fonte);

    // Rows wholly in sight from the top, once the layout and the grid's own geometry are settled.
    const auto linhasVisiveis = [](TDBGridC* g) {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        g->doItemsLayout();
        return g->viewport()->height() / g->verticalHeader()->defaultSectionSize();
    };
    bool abriu = false;
    QuandoAbrir<TFCadastroRelatorio>([&](TFCadastroRelatorio* f) {
        abriu = true;
        TDBGridC* g = f->DGCampos;
        ASSERT_EQ(TDMRelatorio::DMRelatorio->TabCampo.RecordCount(), 24);
        ASSERT_TRUE(g->horizontalHeader()->isVisible());
        EXPECT_EQ(g->rowHeight(0), g->verticalHeader()->defaultSectionSize());
        EXPECT_GE(linhasVisiveis(g), 10);
        for (QWidget* w : std::initializer_list<QWidget*>{f->rgAlinhamento, f->rgFormatacao})
            EXPECT_EQ(w->height(), w->sizeHint().height()) << w->objectName().toStdString();

        const int antes = g->height();
        f->resize(f->width(), f->height() + 100);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(g->height(), antes + 100);
        EXPECT_EQ(f->rgFormatacao->height(), f->rgFormatacao->sizeHint().height());
        f->resize(f->width(), f->height() - 100);

        for (TDBGridC* outra : {f->DGFiltros, f->DGOrdenacao}) {
            f->PageControl1->setCurrentWidget(outra->parentWidget());
            EXPECT_GE(linhasVisiveis(outra), 10) << outra->objectName().toStdString();
        }
        f->BtnCancelar->click();
    });
    CFuncoesModuloRelatorio::RelatorioNovo(&TDMRelatorio::DMRelatorio->DSListaRelatorio, "Itens", &modulo);
    EXPECT_TRUE(abriu);
}
