// The data-aware controls on a real table: caption styles, the digits-only edit, the lookup's "Limpar",
// typing into a browsing register (also into an editable combo never given the focus), the grid's title
// sort and marker clicks, its column set, and Enter acting as Tab.
#include "support/BancoTeste.h"
#include "support/ConexaoTeste.h"
#include "ui/controles/DBControlesC.h"
#include "ui/controles/DBGridC.h"
#include "ui/controles/EnterTabC.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace QuorvaneTest;

namespace {

class Controles : public BancoTeste {
protected:
    Controles() { FBancoVazio = true; }
    void SetUp() override
    {
        BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        Banco().Executa(
            "create table uf (coduf serial primary key, sigla varchar(2));"
            "insert into uf (sigla) values ('SP'), ('RS'), ('PI');"
            "create table cidade (codcidade serial primary key, nomecidade varchar(41), coduf integer, "
            "  ativo boolean default false, populacao integer);"
            "insert into cidade (nomecidade, coduf, ativo, populacao) values "
            "  ('CAMPINAS', 1, true, 30), ('ANDRADINA', 1, false, 10), ('BOM JESUS', 2, false, 20);");
        FConexao = ConectaBancoTeste(Banco());
        FCidades = std::make_unique<TzvDataSet>(FConexao.get());
        FCidades->SetSQL("select codcidade, nomecidade, coduf, ativo, populacao from cidade order by codcidade");
        FCidades->CachedUpdates = true;
        FCidades->Open();
        FUfs = std::make_unique<TzvDataSet>(FConexao.get());
        FUfs->SetSQL("select coduf, sigla from uf order by sigla");
        FUfs->Open();
    }
    void TearDown() override
    {
        FForm.reset();
        FUfs.reset();
        FCidades.reset();
        FConexao.reset();
        BancoTeste::TearDown();
    }
    QStringList Nomes()
    {
        QStringList r;
        for (int i = 0; i < FCidades->RecordCount(); ++i)
            r << FCidades->TextoVisivel(i, 1);
        return r;
    }

    std::unique_ptr<TzvConexao> FConexao;
    std::unique_ptr<TzvDataSet> FCidades, FUfs;
    std::unique_ptr<QDialog> FForm = std::make_unique<QDialog>();
};

} // namespace

TEST_F(Controles, CaptionLabelIsBoldWhileTheFieldHasTheFocusAndGetsItsStyleBack)
{
    TDataSource fonte(nullptr, FCidades.get());
    auto* layout = new QVBoxLayout(FForm.get());
    auto* rotulo = new QLabel("Cidade", FForm.get());
    auto* edit = new TDBEditC(FForm.get());
    auto* outro = new QLineEdit(FForm.get());
    for (QWidget* w : std::initializer_list<QWidget*>{rotulo, edit, outro})
        layout->addWidget(w);
    edit->Set_02Titulo(rotulo);
    edit->Set_01Obrigatorio(true);
    edit->SetDataSource(&fonte, "nomecidade");
    QStringList eventos;
    edit->_OnEnter = [&](QObject* s) { eventos << (s == edit ? "enter" : "?"); };
    edit->_OnExit = [&](QObject* s) { eventos << (s == edit ? "exit" : "?"); };
    EXPECT_TRUE(rotulo->font().bold() && rotulo->font().underline());
    EXPECT_EQ(edit->text(), "CAMPINAS");

    FForm->show();
    QApplication::setActiveWindow(FForm.get());
    edit->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(rotulo->font().bold());
    EXPECT_FALSE(rotulo->font().underline());
    outro->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(rotulo->font().bold() && rotulo->font().underline());
    EXPECT_EQ(eventos, (QStringList{"enter", "exit"}));

    edit->Set_01Obrigatorio(false);
    EXPECT_FALSE(rotulo->font().bold() || rotulo->font().underline());
}

TEST_F(Controles, TypingIntoABrowsingRegisterEditsTheFieldAndDigitsOnlyDropsLettersAndMinus)
{
    TDataSource fonte(nullptr, FCidades.get());
    auto* edit = new TDBEditC(FForm.get());
    edit->SetDataSource(&fonte, "nomecidade");
    QTest::keyClicks(edit, "X");
    EXPECT_EQ(FCidades->State(), dsEdit);
    EXPECT_EQ(FCidades->FieldByName("nomecidade").AsString(), "CAMPINASX");

    FCidades->Cancel();
    EXPECT_EQ(edit->text(), "CAMPINAS");   // the control follows the dataset back

    auto* numero = new TDBEditC(FForm.get());
    numero->_03SomenteNumeros = true;
    QTest::keyClicks(numero, "a1-,5.b2");
    EXPECT_EQ(numero->text(), "1,5.2");
}

TEST_F(Controles, EditableComboWritesWhatIsTypedWithoutTheFocusButNotWhatItsItemsPutInIt)
{
    // The form is never shown: no window activation, so the control never holds the focus.
    TDataSource fonte(nullptr, FCidades.get());
    auto* combo = new TDBComboBoxC(FForm.get());
    combo->setEditable(true);
    combo->SetDataSource(&fonte, "nomecidade");
    // Adding, removing and clearing the items changes the edit's text inside the combo, never the field.
    combo->addItems({"ARARAQUARA", "BAURU"});
    combo->removeItem(0);
    combo->clear();
    combo->addItem("SANTOS");
    EXPECT_EQ(FCidades->State(), dsBrowse);
    EXPECT_EQ(combo->currentText(), "CAMPINAS");

    QTest::keyClicks(combo, "X");
    EXPECT_EQ(FCidades->State(), dsEdit);
    EXPECT_EQ(FCidades->FieldByName("nomecidade").AsString(), "CAMPINASX");
    FCidades->Cancel();
    EXPECT_EQ(combo->currentText(), "CAMPINAS");
}

TEST_F(Controles, LookupShowsTheListTextAndLimparLeavesTheBoundFieldNull)
{
    TDataSource fonte(nullptr, FCidades.get());
    TDataSource lista(nullptr, FUfs.get());
    auto* lookup = new TDBLookupComboBoxC(FForm.get());
    lookup->setObjectName("DBLUf");
    lookup->SetListSource(&lista, "sigla", "coduf");
    lookup->SetDataSource(&fonte, "coduf");
    int mudancas = 0;
    lookup->_OnChange = [&](QObject*) { ++mudancas; };
    EXPECT_EQ(lookup->currentText(), "SP");
    EXPECT_EQ(lookup->PopupMenu1->objectName(), "pmDBLUf");
    EXPECT_EQ(lookup->Limpar1->objectName(), "miDBLUf");
    EXPECT_EQ(lookup->Limpar1->text(), "Limpar");

    // Choosing writes the key into the field.
    lookup->activated(lookup->findText("RS"));
    EXPECT_EQ(FCidades->State(), dsEdit);
    EXPECT_EQ(FCidades->FieldByName("coduf").AsInteger(), 2);
    EXPECT_EQ(FUfs->FieldByName("sigla").AsString(), "RS");   // the list is on the chosen row

    lookup->Limpar1->trigger();
    EXPECT_TRUE(FCidades->FieldByName("coduf").IsNull());
    EXPECT_EQ(lookup->currentIndex(), -1);
    EXPECT_EQ(lookup->currentText(), "");
    EXPECT_GE(mudancas, 2);
}

TEST_F(Controles, TitleClicksSortAscendingThenDescendingWithTheirArrows)
{
    TDataSource fonte(nullptr, FCidades.get());
    TDBGridC grade;
    grade._01OrdenaPorTitulo = true;
    grade.SetDataSource(&fonte);
    FCidades->FieldByName("nomecidade").DisplayLabel = "Cidade";
    grade.RebuildColumns();
    std::vector<int> antes, depois;
    grade._03AntesdeOrdenarLista = [&](int c) { antes.push_back(c); };
    grade._04DepoisdeOrdenarLista = [&](int c) { depois.push_back(c); };
    auto titulo = [&](int c) { return grade.model()->headerData(c, Qt::Horizontal).toString(); };

    grade.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(Nomes(), (QStringList{"ANDRADINA", "BOM JESUS", "CAMPINAS"}));
    EXPECT_EQ(titulo(1), "Cidade ↓");
    EXPECT_TRUE(grade.model()->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    grade.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(Nomes(), (QStringList{"CAMPINAS", "BOM JESUS", "ANDRADINA"}));
    EXPECT_EQ(titulo(1), "Cidade ↑");
    EXPECT_EQ(FCidades->IndexFieldNames(), "nomecidade DESC");

    grade.horizontalHeader()->sectionClicked(4);   // another column starts ascending; the old mark goes
    EXPECT_EQ(Nomes(), (QStringList{"ANDRADINA", "BOM JESUS", "CAMPINAS"}));
    EXPECT_EQ(titulo(1), "Cidade");
    EXPECT_EQ(titulo(4), "populacao ↓");
    EXPECT_EQ(antes, (std::vector<int>{1, 1, 4}));
    EXPECT_EQ(depois, antes);

    grade._01OrdenaPorTitulo = false;
    grade.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(titulo(4), "populacao ↓");
}

TEST_F(Controles, ZebraRowsStartGrey)
{
    TDataSource fonte(nullptr, FCidades.get());
    TDBGridC grade;
    grade.SetDataSource(&fonte);
    EXPECT_EQ(grade.model()->index(0, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0xE9, 0xE9, 0xE9));
    EXPECT_EQ(grade.model()->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
    EXPECT_EQ(grade.model()->index(0, 3).data().toString(), "Sim");
}

TEST_F(Controles, MarkerClickInvertsItsFieldAndAnyClickAppliesWhenAsked)
{
    TDataSource fonte(nullptr, FCidades.get());
    TDBGridC grade;
    grade.SetDataSource(&fonte);
    QPixmap sim(8, 8), nao(8, 8);
    sim.fill(Qt::green);
    nao.fill(Qt::red);
    grade._10UsaCampoMarcador = true;
    grade._11CampoMarcador = "ativo";
    grade._11ApplyAposMarcador = true;
    grade._12ImgTrue = sim;
    grade._13ImgFalse = nao;
    int depois = 0, mouse = 0;
    grade._OnDepoisExecutarMarcador = [&] { ++depois; };
    grade._OnMouseUP = [&](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++mouse; };

    FCidades->SetRecNo(2);
    grade.SetSelectedIndex(3);
    grade.MarcadorMouseUp(Qt::LeftButton);
    EXPECT_EQ(Banco().Valor("select ativo from cidade where nomecidade = 'ANDRADINA'"), "t");
    EXPECT_TRUE(grade.EhColunaMarcador(3));

    // A click on another column changes nothing, but still applies and raises the event.
    FCidades->Edit();
    FCidades->FieldByName("populacao").SetAsInteger(11);
    FCidades->Post();
    grade.SetSelectedIndex(1);
    grade.MarcadorMouseUp(Qt::LeftButton);
    EXPECT_EQ(Banco().Valor("select populacao || '/' || ativo from cidade where nomecidade = 'ANDRADINA'"), "11/true");
    grade.MarcadorMouseUp(Qt::RightButton);
    EXPECT_EQ(depois, 2);
    EXPECT_EQ(mouse, 3);
}

TEST_F(Controles, ColumnSetComesBackFromItsStoredForm)
{
    TDataSource fonte(nullptr, FCidades.get());
    TDBGridC grade;
    grade.SetDataSource(&fonte);
    grade.Columns()[1].Titulo = "Cidade ↑";
    grade.Columns()[1].TituloNegrito = true;
    grade.Columns()[1].Largura = 211;
    grade.Columns()[2].Visivel = false;
    std::swap(grade.Columns()[0], grade.Columns()[4]);
    const QByteArray guardado = grade.SaveColumns();

    TDBGridC outra;
    outra.SetDataSource(&fonte);
    ASSERT_TRUE(outra.LoadColumns(guardado));
    ASSERT_EQ(outra.Columns().size(), 5u);
    EXPECT_EQ(outra.Columns()[0].FieldName, "populacao");
    EXPECT_EQ(outra.Columns()[1].Titulo, "Cidade ↑");
    EXPECT_TRUE(outra.Columns()[1].TituloNegrito);
    EXPECT_EQ(outra.columnWidth(1), 211);
    EXPECT_TRUE(outra.isColumnHidden(2));
    EXPECT_EQ(outra.model()->index(0, 0).data().toString(), "30");
    EXPECT_FALSE(outra.LoadColumns("não é uma lista"));
}

TEST(EnterComoTab, EnterOnAButtonPressesItOnlyWhenAllowed)
{
    EXPECT_THROW(TEnterTabC(static_cast<QObject*>(nullptr)), Exception);
    QDialog form;
    auto* layout = new QVBoxLayout(&form);
    auto* edit = new QLineEdit(&form);
    auto* botao = new QPushButton("OK", &form);
    auto* depois = new QLineEdit(&form);
    layout->addWidget(edit);
    layout->addWidget(botao);
    layout->addWidget(depois);
    int cliques = 0;
    QObject::connect(botao, &QPushButton::clicked, [&] { ++cliques; });
    TEnterTabC enter(&form);
    enter.SetEnterAsTab(true);
    form.show();
    QApplication::setActiveWindow(&form);

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), botao);
    QTest::keyClick(botao, Qt::Key_Return);
    EXPECT_EQ(cliques, 1);
    enter.SetAllowDefault(false);
    QTest::keyClick(botao, Qt::Key_Return);
    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(QApplication::focusWidget(), depois);

    enter.SetEnterAsTab(false);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), edit);
}
