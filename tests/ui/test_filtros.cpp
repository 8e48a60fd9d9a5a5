// The typed filters of the search forms, driven through their dialogs as a user does: each type's
// condition with its value bound, the accumulated " where … and …", the memo of descriptions, "Limpar",
// and the dialogs' empty and cancelled answers; the filter edit of the report filters.
#include "support/BancoTeste.h"
#include "support/ConexaoTeste.h"
#include "support/DialogosRoteiro.h"
#include "support/JanelaModal.h"
#include "ui/controles/EditFiltroC.h"
#include "ui/formularios/uFiltroPadrao.h"
#include "ui/formularios/uFuncoesModuloFiltro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace QuorvaneTest;

namespace {

struct Resposta {
    QString operador;   // empty: none chosen
    QString valor;      // text, number or dd/MM/yyyy; "sim"/"" for the yes/no dialog
    bool confirma = true;
};

// Answers the next filter dialog.
void Responde(const Resposta& r)
{
    QuandoModalAbrir([r](QWidget* w) {
        auto* d = qobject_cast<TFFiltroPadrao*>(w);
        if (!d) {
            qobject_cast<QDialog*>(w)->reject();
            return;
        }
        if (!r.operador.isEmpty())
            d->cbOperador->setCurrentIndex(d->cbOperador->findText(r.operador));
        if (auto* e = d->findChild<QLineEdit*>(QString(), Qt::FindChildrenRecursively); e && !d->findChild<QDateEdit*>())
            QTest::keyClicks(e, r.valor);
        if (auto* dt = d->findChild<QDateEdit*>())
            dt->setDate(QDate::fromString(r.valor, "dd/MM/yyyy"));
        if (auto* ch = d->findChild<QCheckBox*>())
            ch->setChecked(r.valor == "sim");
        (r.confirma ? d->BtnConfirmar : d->BtnCancelar)->click();
        if (d->isVisible())   // an empty value leaves the dialog open
            d->BtnCancelar->click();
    });
}

class Filtros : public BancoTeste {
protected:
    Filtros() { FBancoVazio = true; }
    void SetUp() override
    {
        BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        Banco().Executa(
            "create table cliente (cod serial primary key, nome varchar(40), limite double precision, "
            "  nascimento date, ativo boolean);"
            "insert into cliente (nome, limite, nascimento, ativo) values "
            "  ('JOAO', 1.5, '1990-05-01', true), ('D''AVILA', 2.25, '1985-01-31', false), "
            "  ('MARIA', 100, '2000-12-24', true), ('mariana', 1500, '2001-01-01', false);");
        FConexao = ConectaBancoTeste(Banco());
        FQuery = std::make_unique<TzvDataSet>(FConexao.get());
        FQuery->SetSQL(SqlOriginal);
        FQuery->Open();
    }
    void TearDown() override
    {
        FQuery.reset();
        FConexao.reset();
        BancoTeste::TearDown();
    }
    QStringList Nomes()
    {
        QStringList r;
        for (FQuery->First(); !FQuery->Eof(); FQuery->Next())
            r << FQuery->FieldByName("nome").AsString();
        return r;
    }
    void Adiciona(const QString& campo, const QString& tipo, const Resposta& r)
    {
        Responde(r);
        AdicionaFiltro(campo, "Rótulo", tipo, *FQuery, SqlOriginal, &FMemo, FFiltro);
    }

    const QString SqlOriginal = "select cod, nome, limite, nascimento, ativo from cliente\n";
    std::unique_ptr<TzvConexao> FConexao;
    std::unique_ptr<TzvDataSet> FQuery;
    QPlainTextEdit FMemo;
    TFiltroAcumulado FFiltro;
    DialogosRoteirizados FDialogos;
};

} // namespace

TEST_F(Filtros, EachTypeGivesItsConditionWithTheValueBound)
{
    struct Caso {
        const char* campo;
        const char* tipo;
        Resposta resposta;
        QStringList nomes;
        const char* descricao;
    };
    const Caso casos[] = {
        {"nome", "TStringField", {"Contém", "d'av"}, {"D'AVILA"}, "Rótulo Contém d'av"},
        {"nome", "TStringField", {"Igual", "maria"}, {"MARIA"}, "Rótulo Igual maria"},
        {"nome", "TStringField", {"Diferente", "maria"}, {"JOAO", "D'AVILA", "mariana"}, "Rótulo Diferente maria"},
        {"cod", "TIntegerField", {"Maior ou Igual", "3"}, {"MARIA", "mariana"}, "Rótulo Maior ou Igual 3"},
        {"limite", "TFloatField", {"Igual", "2,25"}, {"D'AVILA"}, "Rótulo Igual 2,25"},
        {"limite", "TFloatField", {"Menor", "1500"}, {"JOAO", "D'AVILA", "MARIA"}, "Rótulo Menor 1500"},
        {"nascimento", "TDateField", {"Maior", "31/12/2000"}, {"mariana"}, "Rótulo Maior 31/12/2000"},
        {"ativo", "TBooleanField", {"", ""}, {"D'AVILA", "mariana"}, "Rótulo Não"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        LimpaFiltro(*FQuery, SqlOriginal, &FMemo, FFiltro);
        Adiciona(c.campo, c.tipo, c.resposta);
        EXPECT_EQ(Nomes(), c.nomes);
        EXPECT_EQ(FMemo.toPlainText(), QString::fromUtf8(c.descricao));
        EXPECT_TRUE(FFiltro.Texto.startsWith(" where "));
        EXPECT_FALSE(FFiltro.Texto.contains(c.resposta.valor.isEmpty() ? "§" : c.resposta.valor, Qt::CaseInsensitive))
            << FFiltro.Texto.toStdString();
    }
}

TEST_F(Filtros, ConditionsAccumulateUntilLimpar)
{
    Adiciona("nome", "TStringField", {"Contém", "MAR"});
    Adiciona("limite", "TFloatField", {"Maior", "100,5"});
    EXPECT_EQ(Nomes(), QStringList{"mariana"});
    EXPECT_EQ(FFiltro.Texto, " where  nome ilike :filtro1  and  limite > cast(:filtro2 as numeric) ");
    EXPECT_EQ(FQuery->SQL(), "select * from ( " + SqlOriginal + "\n) as pesquisa" + FFiltro.Texto);
    EXPECT_EQ(FMemo.toPlainText(), "Rótulo Contém MAR\n | Rótulo Maior 100,5");

    LimpaFiltro(*FQuery, SqlOriginal, &FMemo, FFiltro);
    EXPECT_EQ(FQuery->SQL(), SqlOriginal);
    EXPECT_EQ(FQuery->RecordCount(), 4);
    EXPECT_EQ(FMemo.toPlainText(), "");
    EXPECT_TRUE(FFiltro.Texto.isEmpty());
}

TEST_F(Filtros, NoValueNoOperatorCancelOrAnUnknownTypeChangeNothing)
{
    Adiciona("nome", "TStringField", {"Igual", "", true});      // empty value: the dialog stays open
    Adiciona("nome", "TStringField", {"Igual", "JOAO", false});  // cancelled
    AdicionaFiltro("nome", "Rótulo", "TWideStringField", *FQuery, SqlOriginal, &FMemo, FFiltro);   // no dialog
    EXPECT_EQ(FMemo.toPlainText(), "");
    Adiciona("nome", "TStringField", {"", "JOAO"});              // no operator: only the description
    EXPECT_EQ(FMemo.toPlainText(), "Rótulo  JOAO");
    EXPECT_TRUE(FFiltro.Texto.isEmpty());
    EXPECT_EQ(FQuery->SQL(), SqlOriginal);
    EXPECT_EQ(FQuery->RecordCount(), 4);

    Adiciona("cod", "TIntegerField", {"Igual", "1,5"});          // not a whole number: refused
    EXPECT_TRUE(FFiltro.Texto.isEmpty());
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{"Valor Inválido!"});
}

TEST(EditFiltro, ConditionByValueKind)
{
    TEditFiltroC e;
    e.SetCampo("c.limite");
    e.SetFiltro("Maior ou Igual");
    e.SetTipoValor(TFloat);
    QTest::keyClicks(&e, "1a,5-");
    EXPECT_EQ(e.text(), "1,5");
    TCondicaoSQL c = e.FormulaWhare();
    EXPECT_EQ(c.Texto, "c.limite >= cast(:valor as numeric) ");
    ASSERT_EQ(c.Parametros.size(), 1u);
    EXPECT_EQ(c.Parametros[0].second.ToString(), "1.5");

    e.SetTipoValor(TInteiro);
    e.setText("007");
    EXPECT_EQ(e.FormulaWhare().Parametros[0].second.ToString(), "7");
    e.setText("");
    EXPECT_TRUE(e.FormulaWhare().Vazia());
    e.setText("99999999999");
    EXPECT_THROW(e.FormulaWhare(), EConvertError);

    e.SetTipoValor(TNenhum);
    e.SetFiltro("Não Contém");
    e.setText("x'y");
    c = e.FormulaWhare();
    EXPECT_EQ(c.Texto, "c.limite not ilike :valor ");
    EXPECT_EQ(c.Parametros[0].second.ToString(), "%x'y%");
}
