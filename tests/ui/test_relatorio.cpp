// A report definition made through its forms (a text, a number, a date and a calculated column, a sort
// key, a date filter) and printed: to PDF, read back with pdftotext, and through the preview. The rows are
// those of the module list's own WHERE and parameters, narrowed by the filter asked at print time.
#include "ui/relatorios/CFuncoesModuloRelatorio.h"
#include "ui/controles/DBControlesC.h"
#include "ui/controles/DBGridC.h"
#include "ui/FormulariosTeste.h"
#include "ui/relatorios/dbDMRelatorio.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace QuorvaneTest;

namespace {

class Relatorios : public BancoFormularios {
protected:
    void SetUp() override
    {
        BancoFormularios::SetUp();
        if (HasFatalFailure())
            return;
        Banco().Executa("create table rel_item (cod serial primary key, descricao varchar(40), valor numeric(10,2), dia date, "
                        "grupo integer);"
                        "insert into rel_item (descricao, valor, dia, grupo) select 'ITEM ' || lpad(g::text, 3, '0'), g * 1.25, "
                        "date '2026-01-01' + g, g % 2 from generate_series(1, 200) g;");
        FLista = std::make_unique<TzvDataSet>(&FConexao->DBPostgres);
        FLista->SetSQL("select cod, descricao, valor, dia from rel_item where grupo = :grupo");
        FLista->AdicionaCampo("cod", ftInteger, 0, "Código");
        FLista->AdicionaCampo("descricao", ftString, 40, "Descrição");
        FLista->AdicionaCampo("valor", ftFloat, 0, "Valor");
        FLista->AdicionaCampo("dia", ftDate, 0, "Dia");
        FLista->ParamByName("grupo").SetAsInteger(1);
        FLista->Open();
        FFonte = std::make_unique<TDataSource>(nullptr, FLista.get());
        FGrade = std::make_unique<TDBGridC>();
        FGrade->SetDataSource(FFonte.get());
        CFuncoesModuloRelatorio::CriarDMRelatorio();
        TDMRelatorio& dm = *TDMRelatorio::DMRelatorio;
        dm.QListaRelatorio.ParamByName("modulo").SetAsString("Itens");
        dm.QListaRelatorio.Open();
        CFuncoesModuloRelatorio::GradeModulo = FGrade.get();
    }
    void LiberaModulos() override
    {
        CFuncoesModuloRelatorio::DestinoRelatorio = [](TRelatorioBandas& r) { r.Visualiza(); };
        FGrade.reset();
        FFonte.reset();
        TDMRelatorio::DMRelatorio.reset();
        FLista.reset();
    }
    // The definition, made as a user makes it.
    int DefineRelatorio()
    {
        TDMRelatorio& dm = *TDMRelatorio::DMRelatorio;
        QuandoAbrir<TFCadastroRelatorio>([&](TFCadastroRelatorio* f) {
            Digita(f->edtnomerelatorio, "Itens do Grupo");
            // A calculated column: twice the value.
            QuandoAbrir<TFCadastroCampoCalculado>([](TFCadastroCampoCalculado* c) {
                Digita(c->edtcaption, "Dobro");
                Escolhe(c->DBLCampos, "Valor");
                c->BtnAdicionaCampo->click();
                c->mFormula->setFocus();
                c->mFormula->moveCursor(QTextCursor::End);
                QTest::keyClicks(c->mFormula, "* 2");
                c->BtnConfirmar->click();
            });
            f->BtnNovoCampo->click();
            MarcaVisivel(f, "Dobro");
            // The value is totalled and written with two decimals.
            ASSERT_TRUE(dm.TabCampo.Locate("caption", Variant("Valor")));
            f->chkTotalizar->click();
            f->rgFormatacao->Botoes->button(1)->click();
            // Sorted by value, descending.
            QuandoAbrir<TFCadastroOrdenacaoRelatorio>([](TFCadastroOrdenacaoRelatorio* o) {
                Escolhe(o->DBLCampo, "Valor");
                o->chkDecrescente->click();
                o->BtnConfirmar->click();
            });
            f->BtnNovaOrdenacao->click();
            // The day is asked at print time, from 21/01/2026 on.
            QuandoAbrir<TFCadastroFiltro>([](TFCadastroFiltro* d) {
                Escolhe(d->DBLCampo, "Dia");
                EXPECT_EQ(d->PageControl1->currentWidget(), d->TabDate);
                Escolhe(d->cbFiltroDate, "Maior ou Igual");
                d->edtDate->setDate(QDate(2026, 1, 21));
                d->BtnConfirmar->click();
            });
            f->BtnNovoFiltro->click();
            f->BtnConfirmar->click();
        });
        CFuncoesModuloRelatorio::RelatorioNovo(&dm.DSListaRelatorio, "Itens", FGrade.get());
        return std::stoi(Banco().Valor("select coalesce(max(codrelatorio), 0) from relatorio where nomerelatorio = 'Itens do Grupo'"));
    }
    static void MarcaVisivel(TFCadastroRelatorio* f, const QString& caption)
    {
        TzvDataSet& campos = TDMRelatorio::DMRelatorio->TabCampo;
        ASSERT_TRUE(campos.Locate("caption", Variant(caption)));
        for (size_t i = 0; i < f->DGCampos->Columns().size(); ++i)
            if (f->DGCampos->Columns()[i].FieldName == "visivel")
                f->DGCampos->SetSelectedIndex(static_cast<int>(i));
        f->DGCampos->MarcadorMouseUp(Qt::LeftButton);
    }
    QString TextoDoPdf(const QString& arquivo)
    {
        QProcess p;
        p.start("pdftotext", {"-layout", arquivo, "-"});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    std::unique_ptr<TzvDataSet> FLista;
    std::unique_ptr<TDataSource> FFonte;
    std::unique_ptr<TDBGridC> FGrade;
};

} // namespace

TEST_F(Relatorios, DefinitionPrintsToPdfWithinTheListsFilterInItsOrder)
{
    const int cod = DefineRelatorio();
    ASSERT_GT(cod, 0);
    EXPECT_EQ(Banco().Valor("select string_agg(caption || ':' || visivel || ':' || tipocampo || ':' || totalizar, ',' order by posicao) "
                            "from relatoriocampo where codrelatorio = " + std::to_string(cod)),
              "Código:true:TIntegerField:false,Descrição:true:TStringField:false,Valor:true:TFloatField:true,"
              "Dia:true:TDateField:false,Dobro:true:Calculado:false");
    EXPECT_EQ(Banco().Valor("select formula from relatoriocampo where caption = 'Dobro'"), " \"Valor\" * 2");

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("itens.pdf");
    int paginas = 0;
    CFuncoesModuloRelatorio::DestinoRelatorio = [&](TRelatorioBandas& r) {
        r.ExportaPDF(arquivo);
        paginas = r.TotalPaginas();
    };
    QuandoAbrir<TFFiltroRelatorio>([](TFFiltroRelatorio* d) {
        auto* data = d->findChild<QDateEdit*>();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->date(), QDate(2026, 1, 21));   // the stored default
        d->BtnConfirmar->click();
    });
    CFuncoesModuloRelatorio::ImprimeRelatorio(cod);
    ASSERT_EQ(paginas, 2) << FDialogos->Mensagens().join("|").toStdString();
    const QString texto = TextoDoPdf(arquivo);
    const QStringList pgs = texto.split(QChar('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pgs.size(), 2);
    EXPECT_TRUE(pgs[0].contains("Itens do Grupo"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(pgs[i].contains("Código") && pgs[i].contains("Descrição") && pgs[i].contains("Valor") && pgs[i].contains("Dia")
                    && pgs[i].contains("Dobro"));
        EXPECT_TRUE(pgs[i].contains(QString("%1 de 2").arg(i + 1)));
    }
    // Group 1 only (the list's WHERE), from the 21st on (the filter), by value descending.
    EXPECT_TRUE(texto.contains("ITEM 199"));
    EXPECT_FALSE(texto.contains("ITEM 198"));
    EXPECT_FALSE(texto.contains("ITEM 019"));
    EXPECT_TRUE(texto.contains("ITEM 021"));
    EXPECT_LT(texto.indexOf("ITEM 199"), texto.indexOf("ITEM 197"));
    EXPECT_LT(texto.indexOf("ITEM 023"), texto.indexOf("ITEM 021"));
    EXPECT_TRUE(texto.contains("248,75"));        // 199 × 1,25
    EXPECT_TRUE(texto.contains("497,5"));         // and twice that
    EXPECT_TRUE(pgs[1].contains("12375,00"));     // the total of the 90 rows

    // The same through the preview.
    int paginasPrevia = 0;
    CFuncoesModuloRelatorio::DestinoRelatorio = [](TRelatorioBandas& r) { r.Visualiza(); };
    QuandoAbrir<TFFiltroRelatorio>([&](TFFiltroRelatorio* d) {
        QuandoAbrir<QPrintPreviewDialog>([&](QPrintPreviewDialog* p) {
            if (auto* w = p->findChild<QPrintPreviewWidget*>()) {
                w->updatePreview();
                paginasPrevia = w->pageCount();
            }
            p->reject();
        });
        d->BtnConfirmar->click();
    });
    CFuncoesModuloRelatorio::ImprimeRelatorio(cod);
    EXPECT_EQ(paginasPrevia, 2);
}

TEST_F(Relatorios, CancelledFilterPrintsNothingAndAnInvalidFormulaNamesItsColumn)
{
    const int cod = DefineRelatorio();
    ASSERT_GT(cod, 0);
    int impressos = 0;
    CFuncoesModuloRelatorio::DestinoRelatorio = [&](TRelatorioBandas&) { ++impressos; };
    QuandoAbrir<TFFiltroRelatorio>([](TFFiltroRelatorio* d) { d->BtnCancelar->click(); });
    CFuncoesModuloRelatorio::ImprimeRelatorio(cod);
    EXPECT_EQ(impressos, 0);

    Banco().Executa("update relatoriocampo set formula = ' \"Valor\" * * 2' where caption = 'Dobro'");
    QuandoAbrir<TFFiltroRelatorio>([](TFFiltroRelatorio* d) { d->BtnConfirmar->click(); });
    CFuncoesModuloRelatorio::ImprimeRelatorio(cod);
    EXPECT_EQ(impressos, 0);
    ASSERT_FALSE(FDialogos->Mensagens().isEmpty());
    EXPECT_TRUE(FDialogos->Mensagens().last().startsWith("Fórmula inválida na coluna \"Dobro\""));

    CFuncoesModuloRelatorio::ImprimeRelatorio(0);
    EXPECT_EQ(FDialogos->Mensagens().last(), "Não Existe Relatório Para Ser Impresso!");

    // Cancelling a new report leaves nothing behind.
    const std::string antes = Banco().Valor("select count(*) from relatoriocampo");
    QuandoAbrir<TFCadastroRelatorio>([](TFCadastroRelatorio* f) { f->BtnCancelar->click(); });
    CFuncoesModuloRelatorio::RelatorioNovo(&TDMRelatorio::DMRelatorio->DSListaRelatorio, "Itens", FGrade.get());
    EXPECT_EQ(Banco().Valor("select count(*) from relatoriocampo"), antes);
    EXPECT_EQ(Banco().Valor("select count(*) from relatorio"), "1");
}

TEST_F(Relatorios, SearchGridPrintsItsColumnsAndTheFiltersApplied)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("lista.pdf");
    CFuncoesModuloRelatorio::DestinoRelatorio = [&](TRelatorioBandas& r) {
        EXPECT_EQ(r.Orientacao(), TRelatorioBandas::Paisagem);
        r.ExportaPDF(arquivo);
    };
    FGrade->Columns()[0].Visivel = false;
    FGrade->AtualizaColunas();
    QuandoAbrir<TFSelecionaOrientacao>([](TFSelecionaOrientacao* o) { o->BtnPaisagem->click(); });
    CFuncoesModuloRelatorio::ImprimeLista(FGrade.get(), "Itens", "ITEM", "Dia Maior 01/02/2026");
    const QString texto = TextoDoPdf(arquivo);
    EXPECT_TRUE(texto.contains("Relatório de Itens"));
    EXPECT_TRUE(texto.contains("Descrição") && texto.contains("Valor"));
    EXPECT_FALSE(texto.contains("Código"));
    EXPECT_TRUE(texto.contains("ITEM 001"));
    EXPECT_TRUE(texto.contains("Filtro Aplicado: ITEM Dia Maior 01/02/2026"));
}
