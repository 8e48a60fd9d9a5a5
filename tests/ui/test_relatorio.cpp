// A report definition made through its forms (a text, a number, a date and a calculated column, a sort
// key, a date filter) and printed: to PDF, read back with pdftotext, and through the preview. The rows are
// those of the module list's query without its own WHERE, narrowed by the report's filters, in the list's
// order unless the report has sort keys. Also the report search window's filter page, the search grid's
// printed list, and stored definitions whose column names are not plain names.
#include "ui/relatorios/CFuncoesModuloRelatorio.h"
#include "ui/controles/DBControlesC.h"
#include "ui/controles/DBGridC.h"
#include "ui/FormulariosTeste.h"
#include "ui/relatorios/dbDMRelatorio.h"
#include "platform/Log.h"
#include "platform/PastaPrograma.h"
#include "platform/Regional.h"
#include "ui/formularios/uFiltroPadrao.h"
#include "ui/servicos/TraducoesQt.h"
#include "support/TextosCabem.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QDateEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <array>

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
        FLista->SetSQL("select cod, descricao, valor, dia from rel_item where grupo = :grupo order by cod");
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
                // Typed without the focus: the window may not be active yet on a loaded machine.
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
    // A definition written straight to the tables: one text column, and filters (field, operator, stored
    // value) on the list's columns.
    int GravaRelatorio(const std::string& nome, const std::vector<std::array<std::string, 4>>& filtros = {})
    {
        const std::string cod = Banco().Valor("insert into relatorio (nomerelatorio, modulo, orientacao) values ('" + nome
                                              + "', 'Itens', 'Retrato') returning codrelatorio");
        Banco().Executa("insert into relatoriocampo (codrelatorio, campo, caption, posicao, visivel, largura, tipocampo) values ("
                        + cod + ", 'descricao', 'Descrição', 0, true, 120, 'TStringField')");
        for (const auto& [campo, tipo, filtro, valor] : filtros)
            Banco().Executa("insert into relatoriofiltro (codrelatorio, campo, caption, tipocampo, filtro, valorpadrao) values (" + cod
                            + ", '" + campo + "', '" + campo + "', '" + tipo + "', '" + filtro + "', '" + valor + "')");
        return std::stoi(cod);
    }
    // The rows a report prints: the value of one field on every row, in print order.
    QStringList Imprime(int cod, const QString& campo)
    {
        QStringList linhas;
        CFuncoesModuloRelatorio::DestinoRelatorio = [&](TRelatorioBandas& r) {
            for (r.DataSet->First(); !r.DataSet->Eof(); r.DataSet->Next())
                linhas << r.DataSet->FieldByName(campo).AsString();
        };
        CFuncoesModuloRelatorio::ImprimeRelatorio(cod);
        return linhas;
    }
    static QStringList Itens(int de, int ate, int passo)
    {
        QStringList r;
        for (int g = de; passo > 0 ? g <= ate : g >= ate; g += passo)
            r << QString("ITEM %1").arg(g, 3, 10, QChar('0'));
        return r;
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

TEST_F(Relatorios, DefinitionPrintsToPdfWithItsFilterAndSortOverTheListsWholeQuery)
{
    const int cod = DefineRelatorio();
    ASSERT_GT(cod, 0);
    EXPECT_EQ(Banco().Valor("select string_agg(caption || ':' || visivel || ':' || tipocampo || ':' || totalizar, ',' order by posicao) "
                            "from relatoriocampo where codrelatorio = " + std::to_string(cod)),
              "Código:true:TIntegerField:false,Descrição:true:TStringField:false,Valor:true:TFloatField:true,"
              "Dia:true:TDateField:false,Dobro:true:Calculado:false");
    EXPECT_EQ(Banco().Valor("select formula from relatoriocampo where caption = 'Dobro'"), " \"Valor\" * 2");
    EXPECT_EQ(Banco().Valor("select valorpadrao from relatoriofiltro where codrelatorio = " + std::to_string(cod)), "21/01/2026");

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
    ASSERT_GE(paginas, 3) << FDialogos->Mensagens().join("|").toStdString();
    const QString texto = TextoDoPdf(arquivo);
    const QStringList pgs = texto.split(QChar('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pgs.size(), paginas);
    EXPECT_TRUE(pgs[0].contains("Itens do Grupo"));
    for (int i = 0; i < paginas; ++i) {
        EXPECT_TRUE(pgs[i].contains("Código") && pgs[i].contains("Descrição") && pgs[i].contains("Valor") && pgs[i].contains("Dia")
                    && pgs[i].contains("Dobro"));
        EXPECT_TRUE(pgs[i].contains(QString("%1 de %2").arg(i + 1).arg(paginas)));
    }
    // Both groups (the list's WHERE is not the report's), from the 21st on (the filter), by value descending.
    for (const char* item : {"ITEM 200", "ITEM 199", "ITEM 198", "ITEM 020"})
        EXPECT_TRUE(texto.contains(item)) << item;
    EXPECT_FALSE(texto.contains("ITEM 019"));
    EXPECT_LT(texto.indexOf("ITEM 200"), texto.indexOf("ITEM 199"));
    EXPECT_LT(texto.indexOf("ITEM 021"), texto.indexOf("ITEM 020"));
    EXPECT_TRUE(texto.contains("248,75"));        // 199 × 1,25
    EXPECT_TRUE(texto.contains("497,5"));         // and twice that
    EXPECT_TRUE(pgs.last().contains("24887,50"));  // the total of the 181 rows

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
    EXPECT_EQ(paginasPrevia, paginas);

    // A date filter given no date is stored without one.
    QString mostrada;
    QuandoAbrir<TFCadastroFiltro>([&](TFCadastroFiltro* d) {
        Escolhe(d->DBLCampo, "Dia");
        mostrada = d->edtDate->text();
        Escolhe(d->cbFiltroDate, "Igual");
        d->BtnConfirmar->click();
    });
    CFuncoesModuloRelatorio::FiltroNovo(&TDMRelatorio::DMRelatorio->DSListaFiltro, cod);
    EXPECT_EQ(mostrada, " ");
    EXPECT_EQ(Banco().Valor("select string_agg(filtro || ':' || valorpadrao, ',' order by codrelatoriofiltro) from relatoriofiltro "
                            "where codrelatorio = " + std::to_string(cod)),
              "Maior ou Igual:21/01/2026,Igual:");
}

// The list's WHERE goes with the parameters only it used; its ORDER BY and the parameters the rest of its
// query uses stay. A date filter takes its stored date; one without a stored date adds nothing.
TEST_F(Relatorios, ReportSelectsFromTheWholeListQueryInItsOrderAndDateFiltersUseTheirStoredDate)
{
    TzvDataSet lista(&FConexao->DBPostgres);
    lista.SetSQL("select cod, descricao, cod * :fator as dobro, dia,\n"
                 "  (select count(*) from rel_item i where i.grupo = rel_item.grupo) as nogrupo\n"
                 "from rel_item where grupo = :grupo and cod > :minimo -- the list's own\n"
                 "order by descricao desc");
    lista.ParamByName("fator").SetAsInteger(2);
    lista.ParamByName("grupo").SetAsInteger(1);
    lista.ParamByName("minimo").SetAsInteger(150);
    lista.Open();
    ASSERT_EQ(lista.RecordCount(), 25);
    TDataSource fonte(nullptr, &lista);
    TDBGridC grade;
    grade.SetDataSource(&fonte);
    CFuncoesModuloRelatorio::GradeModulo = &grade;

    const int todos = GravaRelatorio("Todos");
    EXPECT_EQ(Imprime(todos, "descricao"), Itens(200, 1, -1));
    EXPECT_EQ(Imprime(todos, "dobro").first(), "400");   // :fator is still bound
    EXPECT_EQ(Imprime(todos, "nogrupo").first(), "100");
    EXPECT_TRUE(FDialogos->Mensagens().isEmpty()) << FDialogos->Mensagens().join("|").toStdString();

    struct Caso {
        const char* valor;
        const char* mostrado;
        QStringList linhas;
    };
    for (const Caso& c : {Caso{"21/01/2026", "21/01/2026", Itens(200, 20, -1)}, Caso{"", " ", Itens(200, 1, -1)}}) {
        SCOPED_TRACE(c.valor);
        const int cod = GravaRelatorio(std::string("Desde ") + c.valor, {{"dia", "TDateField", "Maior ou Igual", c.valor}});
        QString mostrado;
        QuandoAbrir<TFFiltroRelatorio>([&](TFFiltroRelatorio* d) {
            if (auto* data = d->findChild<QDateEdit*>())
                mostrado = data->text();
            d->BtnConfirmar->click();
        });
        EXPECT_EQ(Imprime(cod, "descricao"), c.linhas);
        EXPECT_EQ(mostrado, c.mostrado);
    }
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

TEST_F(Relatorios, SearchGridPrintsWhatTheGridShows)
{
    TzvDataSet lista(&FConexao->DBPostgres);
    lista.SetSQL("select cod, descricao, valor, grupo = 1 as impar from rel_item where cod <= 3");
    lista.AdicionaCampo("cod", ftInteger, 0, "Código");
    lista.AdicionaCampo("descricao", ftString, 40, "Descrição");
    lista.AdicionaCampo("valor", ftFloat, 0, "Valor");
    lista.AdicionaCampo("impar", ftBoolean, 0, "Ímpar");
    lista.Open();
    TDataSource fonte(nullptr, &lista);
    fonte.setObjectName("DSLista");
    TDBGridC grade;
    grade.SetDataSource(&fonte);
    grade.Columns()[0].Visivel = false;
    grade.AtualizaColunas();
    grade.Ordenar("descricao");   // the heading gets the grid's sort arrow
    ASSERT_NE(grade.Columns()[1].Titulo, "Descrição");

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("lista.pdf");
    CFuncoesModuloRelatorio::DestinoRelatorio = [&](TRelatorioBandas& r) {
        EXPECT_EQ(r.Orientacao(), TRelatorioBandas::Paisagem);
        r.ExportaPDF(arquivo);
    };
    QuandoAbrir<TFSelecionaOrientacao>([](TFSelecionaOrientacao* o) { o->BtnPaisagem->click(); });
    CFuncoesModuloRelatorio::ImprimeLista(&grade, "Itens", "ITEM", "Dia Maior 01/02/2026");
    const QString texto = TextoDoPdf(arquivo);
    EXPECT_TRUE(texto.contains("Relatório de Itens"));
    EXPECT_TRUE(texto.contains("Descrição") && texto.contains("Valor") && texto.contains("Ímpar"));
    EXPECT_FALSE(texto.contains("Código"));
    EXPECT_FALSE(texto.contains("↓") || texto.contains("↑")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("ITEM 001"));
    EXPECT_TRUE(texto.contains("Sim") && texto.contains("Não")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("True") || texto.contains("False"));
    EXPECT_TRUE(texto.contains("Filtro Aplicado: ITEM Dia Maior 01/02/2026"));
}

// The report windows' texts fit their places: the orientation window's title, the designer, and the
// preview, whose captions are Qt's own and come in Portuguese once Qt's catalogs are installed (a folder
// without them installs none and changes nothing).
TEST_F(Relatorios, ReportWindowsTextsFitAndThePreviewSpeaksPortuguese)
{
    QTemporaryDir vazia;
    EXPECT_TRUE(zvui::InstalaTraducoesQt(vazia.path()).empty());
    const std::vector<QTranslator*> tradutores = zvui::InstalaTraducoesQt();
    const auto retira = qScopeGuard([&] {
        for (QTranslator* t : tradutores) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    });
    EXPECT_FALSE(tradutores.empty()) << "Qt's Portuguese catalogs are missing (Debian package qt6-translations-l10n)";

    std::string orientacao, previa;
    QStringList acoes;
    QString tituloPrevia;
    CFuncoesModuloRelatorio::DestinoRelatorio = [](TRelatorioBandas& r) { r.Visualiza(); };
    QuandoAbrir<TFSelecionaOrientacao>([&](TFSelecionaOrientacao* o) {
        orientacao = TextosCortados(o);
        QuandoAbrir<QPrintPreviewDialog>([&](QPrintPreviewDialog* p) {
            previa = TextosCortados(p);
            tituloPrevia = p->windowTitle();
            for (const QAction* a : p->findChildren<QAction*>())
                acoes << a->text();
            p->reject();
        });
        o->BtnRetrato->click();
    });
    CFuncoesModuloRelatorio::ImprimeLista(FGrade.get(), "Itens", "ITEM", "");
    EXPECT_EQ(orientacao, "");
    EXPECT_EQ(previa, "");
    EXPECT_EQ(tituloPrevia, "Visualizar impressão");
    EXPECT_TRUE(acoes.contains("Primeira página") && acoes.contains("Ajustar à largura")) << acoes.join(", ").toStdString();
    EXPECT_FALSE(acoes.contains("First page"));

    std::string cadastro;
    QuandoAbrir<TFCadastroRelatorio>([&](TFCadastroRelatorio* f) {
        cadastro = TextosCortados(f);
        f->BtnCancelar->click();
    });
    CFuncoesModuloRelatorio::RelatorioNovo(&TDMRelatorio::DMRelatorio->DSListaRelatorio, "Itens", FGrade.get());
    EXPECT_EQ(cadastro, "");
}

// A typed filter on the report search, whose query has a WHERE of its own, narrows the list; confirming
// puts the report list on the row found.
TEST_F(Relatorios, ReportSearchFilterPageOpensItsResult)
{
    GravaRelatorio("Itens do Grupo");
    const int resumo = GravaRelatorio("Resumo Mensal");
    Banco().Executa("insert into relatorio (nomerelatorio, modulo) values ('Resumo de Outro', 'Outro')");
    TDMRelatorio& dm = *TDMRelatorio::DMRelatorio;
    dm.QListaRelatorio.Refresh();
    int filtradas = -1;
    QString nome;
    QuandoAbrir<TFPesquisaRelatorio>([&](TFPesquisaRelatorio* f) {
        f->PcTipoPesquisa->setCurrentWidget(f->TabFiltro);
        Escolhe(f->DBLookupComboBoxC1, "Nome Relatório");
        QuandoAbrir<TFFiltroString>([](TFFiltroString* d) {
            Escolhe(d->cbOperador, "Contém");
            QTest::keyClicks(d->edtcampo, "resumo");
            d->BtnConfirmar->click();
        });
        f->btnAdicionarFiltro->click();
        filtradas = f->DGLista->DataSet()->RecordCount();
        if (filtradas > 0)
            nome = f->DGLista->DataSet()->FieldByName("nomerelatorio").AsString();
        f->BtnConfirma->click();
    });
    CFuncoesModuloRelatorio::PesquisaRelatorio(&dm.DSListaRelatorio, "Itens", FGrade.get());
    EXPECT_TRUE(FDialogos->Mensagens().isEmpty()) << FDialogos->Mensagens().join("|").toStdString();
    EXPECT_EQ(filtradas, 1);
    EXPECT_EQ(nome, "Resumo Mensal");
    EXPECT_EQ(dm.QListaRelatorio.FieldByName("codrelatorio").AsInteger(), resumo);
}

// Column names read from stored definitions reach SQL text: a report filter or a grid layout column whose
// name is not a plain column name is left out, with a line in the log.
TEST_F(Relatorios, StoredColumnNamesThatAreNotPlainNamesAreLeftOutAndLogged)
{
    QTemporaryDir pasta;
    zv::DefinePastaPrograma(pasta.path());
    const int cod = GravaRelatorio("Estranho", {{"dia; delete from rel_item", "TDateField", "Igual", "21/01/2026"},
                                                {"descricao", "TStringField", "Contém", "ITEM 00"}});
    QStringList dialogo;
    QuandoAbrir<TFFiltroRelatorio>([&](TFFiltroRelatorio* d) {
        for (QLabel* l : d->findChildren<QLabel*>())
            dialogo << l->text();
        d->BtnConfirmar->click();
    });
    EXPECT_EQ(Imprime(cod, "descricao"), Itens(1, 9, 1));
    EXPECT_EQ(dialogo, QStringList{"descricao (Contém)"});
    EXPECT_EQ(Banco().Valor("select count(*) from rel_item"), "200");

    TDBGridC grade;
    grade.SetDataSource(FFonte.get());
    ASSERT_TRUE(grade.LoadColumns(R"({"colunas":[{"campo":"descricao","titulo":"Descrição"},)"
                                  R"({"campo":"valor) from rel_item; --","titulo":"X"},{"campo":"valor","titulo":"Valor"}]})"));
    ASSERT_EQ(grade.Columns().size(), 2u);
    EXPECT_EQ(grade.Columns()[0].FieldName, "descricao");
    EXPECT_EQ(grade.Columns()[1].FieldName, "valor");

    QFile f(zv::ArquivoLog());
    const QString log = f.open(QIODevice::ReadOnly) ? zv::Regional::DeWindows1252(f.readAll()) : QString();
    zv::DefinePastaPrograma(QString());
    EXPECT_TRUE(log.contains("dia; delete from rel_item")) << log.toStdString();
    EXPECT_TRUE(log.contains("valor) from rel_item; --")) << log.toStdString();
}
