// The iFood store checklist on a real database: the lines it shows, and what confirming, F9, Esc, F10 and
// the Cancelar button write back.
#include "integrations/ifood/uDMIfood.h"
#include "persistence/database/zvPoolQuery.h"
#include "support/BancoTeste.h"
#include "support/ConexaoTeste.h"
#include "support/DialogosRoteiro.h"
#include "support/TextosCabem.h"
#include "ui/dialogos/uIfoodLojas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace QuorvaneTest;

class JanelaLojasIfood : public BancoTeste {
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        if (!BancoTemporario::TemplateExiste())
            GTEST_SKIP() << "no migrated template database (the test command makes one)";
        FConexao = ConectaBancoTeste(Banco());
        FDM = std::make_unique<TDMIfood>(FConexao.get());
        FDialogos = std::make_unique<DialogosRoteirizados>();
    }
    void TearDown() override
    {
        FJanela.reset();
        FDialogos.reset();
        FDM.reset();
        if (FConexao)
            TzvPoolQuery::RemoverConexao(FConexao.get());
        FConexao.reset();
        BancoTeste::TearDown();
    }

    void Lojas(const std::string& valores)
    {
        Banco().Executa("insert into ifood_loja (merchantid, nome, razaosocial, selecionada) values " + valores);
    }
    TFIfoodLojas& Abre()
    {
        FJanela = std::make_unique<TFIfoodLojas>(*FDM);
        FJanela->show();
        return *FJanela;
    }
    std::vector<std::string> Selecao()
    {
        return Banco().Coluna("select merchantid || '=' || selecionada from ifood_loja order by merchantid");
    }
    static void Marca(TFIfoodLojas& j, int linha, bool marcada)
    {
        j.clbLojas->item(linha)->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
    }

    std::unique_ptr<TzvConexao> FConexao;
    std::unique_ptr<TDMIfood> FDM;
    std::unique_ptr<DialogosRoteirizados> FDialogos;
    std::unique_ptr<TFIfoodLojas> FJanela;
};

TEST_F(JanelaLojasIfood, ListsTheStoresByNameWithTheirTicks)
{
    Lojas("('m-centro', 'Centro \t', ' Loja Centro Ltda', true), ('m-vazia', '', null, false), "
          "('m-razao', null, 'Só Razão', false), ('m-bairro', 'Bairro', '', true)");
    TFIfoodLojas& j = Abre();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Lojas do Ifood"));
    ASSERT_EQ(j.clbLojas->count(), 4);
    QStringList linhas;
    QList<bool> marcas;
    for (int i = 0; i < j.clbLojas->count(); ++i) {
        linhas << j.clbLojas->item(i)->text();
        marcas << (j.clbLojas->item(i)->checkState() == Qt::Checked);
    }
    // Names first in the database's order (empty and null names sort before and after the others).
    const QStringList esperadas{QStringLiteral("m-vazia"), QStringLiteral("Bairro"), QStringLiteral("Centro   (Loja Centro Ltda)"),
                                QStringLiteral("   (Só Razão)")};
    EXPECT_EQ(linhas, esperadas);
    EXPECT_EQ(marcas, (QList<bool>{false, true, true, false}));
    EXPECT_EQ(j.FMerchants, (QStringList{QStringLiteral("m-vazia"), QStringLiteral("m-bairro"), QStringLiteral("m-centro"),
                                         QStringLiteral("m-razao")}));
    EXPECT_EQ(j.TotalMarcadas(), 2);
    // The subtitle's whole text stands on its one line of 460 pixels.
    EXPECT_EQ(j.lbSubTitulo->width(), 460);
    EXPECT_LE(QFontMetrics(j.lbSubTitulo->font()).horizontalAdvance(j.lbSubTitulo->text()), 460);
    EXPECT_GE(QFontInfo(j.lbSubTitulo->font()).pixelSize(), 7);
}

TEST_F(JanelaLojasIfood, TextsFitWithStoresAndWithout)
{
    EXPECT_EQ(TextosCortados(&Abre()), "");
    FJanela.reset();
    Lojas("('m-centro', 'Centro', 'Loja Centro Ltda', true)");
    EXPECT_EQ(TextosCortados(&Abre()), "");
}

TEST_F(JanelaLojasIfood, EmptyTableShowsTheRedNoticeAndConfirmsWithoutWriting)
{
    TFIfoodLojas& j = Abre();
    EXPECT_EQ(j.lbSubTitulo->text(), QStringLiteral("Nenhuma loja foi retornada pelo iFood para este token."));
    QTest::mouseClick(j.BtnConfirmar, Qt::LeftButton);
    EXPECT_EQ(j.result(), QDialog::Accepted);
    EXPECT_TRUE((*FDialogos)->Chamadas().empty());
}

TEST_F(JanelaLojasIfood, ConfirmingWithoutTicks)
{
    // One store: written as not selected without a question.
    Lojas("('a', 'A', '', true)");
    {
        TFIfoodLojas& j = Abre();
        Marca(j, 0, false);
        QTest::mouseClick(j.BtnConfirmar, Qt::LeftButton);
        EXPECT_EQ(j.result(), QDialog::Accepted);
        EXPECT_TRUE((*FDialogos)->Chamadas().empty());
        EXPECT_EQ(Selecao(), std::vector<std::string>{"a=false"});
    }
    // Two or more: asked first; Não keeps the window open with nothing written, Sim writes and closes.
    Lojas("('b', 'B', '', true)");
    Banco().Executa("update ifood_loja set selecionada = true");
    TFIfoodLojas& j = Abre();
    Marca(j, 0, false);
    Marca(j, 1, false);
    (*FDialogos)->RespondeMensagem(false);
    QTest::keyClick(j.clbLojas, Qt::Key_F9);   // F9 is the Confirmar button, question included
    EXPECT_TRUE(j.isVisible());
    EXPECT_EQ(Selecao(), (std::vector<std::string>{"a=true", "b=true"}));
    ASSERT_EQ((*FDialogos)->Chamadas().size(), 1u);
    EXPECT_EQ((*FDialogos)->Chamadas()[0].Texto,
              QStringLiteral("Nenhuma loja marcada. A integração vai ler os pedidos de TODAS as lojas do token. Confirma mesmo assim?"));
    EXPECT_EQ((*FDialogos)->Chamadas()[0].Tipo, zv::TASimNao);

    (*FDialogos)->RespondeMensagem(true);
    QTest::mouseClick(j.BtnConfirmar, Qt::LeftButton);
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(j.result(), QDialog::Accepted);
    EXPECT_EQ(Selecao(), (std::vector<std::string>{"a=false", "b=false"}));
}

TEST_F(JanelaLojasIfood, TicksAreWrittenAndVanishedStoresSkipped)
{
    Lojas("('a', 'A', '', false), ('b', 'B', '', true), ('c', 'C', '', false)");
    TFIfoodLojas& j = Abre();
    Marca(j, 0, true);
    Marca(j, 1, false);
    Marca(j, 2, true);
    Banco().Executa("delete from ifood_loja where merchantid = 'c'");
    QTest::keyClick(j.BtnCancelar, Qt::Key_F9);
    EXPECT_EQ(j.result(), QDialog::Accepted);
    EXPECT_EQ(Selecao(), (std::vector<std::string>{"a=true", "b=false"}));
}

TEST_F(JanelaLojasIfood, CancellingWritesNothing)
{
    Lojas("('a', 'A', '', false), ('b', 'B', '', true)");
    const auto antes = Selecao();
    const std::function<void(TFIfoodLojas&)> saidas[] = {
        [](TFIfoodLojas& j) { QTest::keyClick(j.clbLojas, Qt::Key_Escape); },
        [](TFIfoodLojas& j) { QTest::keyClick(j.clbLojas, Qt::Key_F10); },
        [](TFIfoodLojas& j) { QTest::mouseClick(j.BtnCancelar, Qt::LeftButton); },
        [](TFIfoodLojas& j) { j.close(); },
    };
    for (const auto& sai : saidas) {
        TFIfoodLojas& j = Abre();
        Marca(j, 0, true);
        Marca(j, 1, false);
        sai(j);
        EXPECT_FALSE(j.isVisible());
        EXPECT_EQ(j.result(), QDialog::Rejected);
        EXPECT_EQ(Selecao(), antes);
    }
    EXPECT_TRUE((*FDialogos)->Chamadas().empty());
}

namespace {
// What the list saw of each key press, and in what state the window was at that moment.
struct Vista {
    int tecla;
    bool janelaAberta;
    size_t perguntas;
};
class Espia : public QObject {
public:
    Espia(TFIfoodLojas& j, DialogosRoteirizados& d) : FJanela(j), FDialogos(d) {}
    std::vector<Vista> Vistas;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            Vistas.push_back({static_cast<QKeyEvent*>(e)->key(), FJanela.isVisible(), FDialogos->Chamadas().size()});
        return false;
    }

private:
    TFIfoodLojas& FJanela;
    DialogosRoteirizados& FDialogos;
};
} // namespace

TEST_F(JanelaLojasIfood, KeysRunTheirButtonAndThenReachTheFocusedControl)
{
    Lojas("('a', 'A', '', true), ('b', 'B', '', true)");
    for (const int tecla : {Qt::Key_Escape, Qt::Key_F10, Qt::Key_F9}) {
        SCOPED_TRACE(tecla);
        (*FDialogos)->Limpa();
        (*FDialogos)->RespondeMensagem(false);
        TFIfoodLojas& j = Abre();
        Marca(j, 0, false);
        Marca(j, 1, false);
        Espia espia(j, *FDialogos);
        j.clbLojas->installEventFilter(&espia);
        QTest::keyClick(j.clbLojas, Qt::Key(tecla));
        // The list gets the key after the button ran: the window closed (Esc, F10) or the question was
        // asked and answered Não (F9, the window stays open).
        const bool cancela = tecla != Qt::Key_F9;
        EXPECT_EQ(j.isVisible(), !cancela);
        EXPECT_TRUE(std::any_of(espia.Vistas.begin(), espia.Vistas.end(), [&](const Vista& v) {
            return v.tecla == tecla && (cancela ? !v.janelaAberta : v.perguntas == 1);
        }));
        EXPECT_EQ((*FDialogos)->Chamadas().size(), cancela ? 0u : 1u);   // each button ran once
        EXPECT_EQ(Selecao(), (std::vector<std::string>{"a=true", "b=true"}));
        j.clbLojas->removeEventFilter(&espia);
    }
}
