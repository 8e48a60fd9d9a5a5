// The message window, the value prompt and the loading window, driven by keys and clicks on the
// offscreen platform, and whether their texts fit the places they are shown in.
#include "platform/Dialogos.h"
#include "support/DialogosRoteiro.h"
#include "support/JanelaModal.h"
#include "support/TextosCabem.h"
#include "ui/dialogos/UCarregando.h"
#include "ui/dialogos/uAlerta.h"
#include "ui/dialogos/uObterCampo.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace QuorvaneTest;

namespace {

struct JanelaAberta {
    TFAlerta janela;
    JanelaAberta(const QString& texto, zv::TTipoAlerta tipo, const QString& cc = {}, const QString& ca = {})
    {
        janela.AjustaTamanhoAlerta(texto);
        janela.Prepara(texto, tipo, cc, ca);
        janela.show();
        QApplication::processEvents();
    }
};

} // namespace

TEST(TFAlerta, ButtonsCaptionsAndFocusPerKind)
{
    struct Caso {
        zv::TTipoAlerta tipo;
        bool botoes;
        const char* confirmar;
        const char* cancelar;
        const char* foco;
    };
    const Caso casos[] = {
        {zv::TAConfirmaCancela, true, "Confirmar", "Cancelar", "BtnConfirmar"},
        {zv::TASimNao, true, "Sim", "Não", "BtnConfirmar"},
        {zv::TANaoSim, true, "Sim", "Não", "BtnCancelar"},
        {zv::TAPersonalizado, true, "Imprimir", "Voltar", "BtnConfirmar"},
        {zv::TAPressioneESC, false, "", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.tipo));
        JanelaAberta a("Deseja continuar?", c.tipo, "Imprimir", "Voltar");
        EXPECT_EQ(a.janela.GridPanel1->isVisible(), c.botoes);
        EXPECT_EQ(a.janela.Label2->isVisible(), !c.botoes);
        EXPECT_EQ(a.janela.Label2->text(), "Pressione ESC ou Click Aqui Para Continuar");
        EXPECT_EQ(a.janela.Tecla, "esc");
        EXPECT_EQ(a.janela.texto->text(), "Deseja continuar?");
        if (c.botoes) {
            EXPECT_EQ(a.janela.BtnConfirmar->text(), QString::fromUtf8(c.confirmar));
            EXPECT_EQ(a.janela.BtnCancelar->text(), QString::fromUtf8(c.cancelar));
            ASSERT_TRUE(a.janela.focusWidget());
            EXPECT_EQ(a.janela.focusWidget()->objectName(), c.foco);
        }
    }
}

TEST(TFAlerta, AnswersByButtonEnterEscapeAndClick)
{
    struct Caso {
        const char* nome;
        zv::TTipoAlerta tipo;
        std::function<void(TFAlerta&)> acao;
        bool fecha;
        bool resposta;
    };
    const Caso casos[] = {
        {"confirm button", zv::TAConfirmaCancela, [](TFAlerta& j) { QTest::mouseClick(j.BtnConfirmar, Qt::LeftButton); }, true, true},
        {"cancel button", zv::TAConfirmaCancela, [](TFAlerta& j) { QTest::mouseClick(j.BtnCancelar, Qt::LeftButton); }, true, false},
        {"Enter on Sim", zv::TASimNao, [](TFAlerta& j) { QTest::keyClick(j.focusWidget(), Qt::Key_Return); }, true, true},
        {"Enter on Não at once", zv::TANaoSim, [](TFAlerta& j) { QTest::keyClick(j.focusWidget(), Qt::Key_Return); }, true, false},
        {"ESC with buttons", zv::TASimNao, [](TFAlerta& j) { QTest::keyClick(j.focusWidget(), Qt::Key_Escape); }, true, false},
        {"ESC without buttons", zv::TAPressioneESC, [](TFAlerta& j) { QTest::keyClick(&j, Qt::Key_Escape); }, true, false},
        {"click on the text", zv::TAPressioneESC, [](TFAlerta& j) { QTest::mouseClick(j.texto, Qt::LeftButton); }, true, false},
        {"click on the bottom label", zv::TAPressioneESC, [](TFAlerta& j) { QTest::mouseClick(j.Label2, Qt::LeftButton); }, true, false},
        {"click on the text with buttons", zv::TASimNao, [](TFAlerta& j) { QTest::mouseClick(j.texto, Qt::LeftButton); }, false, false},
        {"F1 is not the closing key", zv::TAPressioneESC, [](TFAlerta& j) { QTest::keyClick(&j, Qt::Key_F1); }, false, false},
        {"Alt+F4 is swallowed", zv::TASimNao, [](TFAlerta& j) { QTest::keyClick(j.focusWidget(), Qt::Key_F4, Qt::AltModifier); }, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        JanelaAberta a("Texto", c.tipo);
        c.acao(a.janela);
        EXPECT_EQ(!a.janela.isVisible(), c.fecha);
        EXPECT_EQ(a.janela.Resposta, c.resposta);
    }
}

TEST(TFAlerta, CtrlCCopiesTheText)
{
    JanelaAberta a("Pedido 123 recusado", zv::TAPressioneESC);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&a.janela, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Pedido 123 recusado");
    EXPECT_TRUE(a.janela.isVisible());
}

TEST(TFAlerta, SizedToItsTextWithAMinimum)
{
    const QRect tela = QGuiApplication::primaryScreen()->geometry();
    {
        JanelaAberta a("Ok", zv::TAPressioneESC);
        EXPECT_EQ(a.janela.size(), QSize(406, 136));
        EXPECT_EQ(a.janela.pos(), QPoint(tela.width() / 2 - 203, tela.height() / 2 - 68));
    }
    QString longo;
    for (int i = 0; i < 60; ++i)
        longo += QStringLiteral("palavra%1 ").arg(i);
    JanelaAberta a(longo, zv::TAPressioneESC);
    EXPECT_LE(a.janela.width(), std::max(tela.width() / 2 + 16, 406));
    EXPECT_GT(a.janela.height(), 136);   // wrapped onto several lines
    const QFontMetrics fm(a.janela.texto->font());
    EXPECT_GE(a.janela.height(), 3 * fm.height() + 75);
}

TEST(ExibeAlerta, ModalRoundTripGivesTheAnswer)
{
    QuandoModalAbrir([](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>("BtnConfirmar"), Qt::LeftButton); });
    EXPECT_TRUE(ExibeAlerta("Confirma a exclusão?", zv::TAConfirmaCancela, "", ""));
    QuandoModalAbrir([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_FALSE(ExibeAlerta("Aviso", zv::TAPressioneESC, "", ""));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

namespace {

// Types text as key presses (also characters QTest has no key for, such as "ç" or "€").
void Digita(QWidget* w, const QString& texto)
{
    for (QChar c : texto) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &tecla);
    }
}

struct PromptAberto {
    TFObterCampo janela;
    PromptAberto(const QString& valor, zv::TCOperacaoCampo op, int maximo = 0, int minimo = 0)
    {
        janela.Prepara("Quantidade", "Informe a quantidade", valor, maximo, minimo, op);
        janela.show();
        QApplication::processEvents();
    }
};

} // namespace

TEST(TFObterCampo, InitialTextPerKind)
{
    struct Caso {
        const char* valor;
        zv::TCOperacaoCampo op;
        const char* esperado;
    };
    for (const Caso& c : {Caso{"", zv::tcDouble, "0,00"}, Caso{"0", zv::tcDouble, "0,00"}, Caso{"abc", zv::tcDouble, "0,00"},
                          Caso{"12,5", zv::tcDouble, "12,5"}, Caso{"1.234,5", zv::tcDouble, "1234,5"},
                          Caso{"", zv::tcInteger, "0"}, Caso{"7", zv::tcInteger, "7"}, Caso{"ana", zv::tcString, "ana"},
                          Caso{"segredo", zv::tcSenha, ""}}) {
        SCOPED_TRACE(c.valor);
        PromptAberto p(c.valor, c.op);
        EXPECT_EQ(p.janela.Edit1->text(), c.esperado);
        EXPECT_EQ(p.janela.Edit1->echoMode(), c.op == zv::tcSenha ? QLineEdit::Password : QLineEdit::Normal);
        EXPECT_EQ(p.janela.focusWidget(), p.janela.Edit1);   // the window's focus, whether or not it is active yet
    }
    PromptAberto p("", zv::tcString);
    EXPECT_EQ(p.janela.windowTitle(), "Quantidade");
    EXPECT_EQ(p.janela.lbTitulo->text(), "Informe a quantidade");
    EXPECT_FALSE(p.janela.pnTeclado->isVisible());   // the touch keyboard is hidden and the window lowered
    EXPECT_EQ(p.janela.size(), QSize(617, 174));
}

TEST(TFObterCampo, KeyFiltersAndMaximumLength)
{
    struct Caso {
        zv::TCOperacaoCampo op;
        int maximo;
        const char* digitado;
        const char* esperado;
    };
    for (const Caso& c : {Caso{zv::tcInteger, 0, "12a-3,4", "1234"}, Caso{zv::tcDouble, 0, "12a,5.x", "12,5"},
                          Caso{zv::tcDouble, 0, "3€", "3"}, Caso{zv::tcString, 0, "Ação 1!", "Ação 1!"},
                          Caso{zv::tcString, 4, "abcdef", "abcd"}, Caso{zv::tcSenha, 3, "12345", "123"},
                          Caso{zv::tcInteger, 2, "9876", "98"}}) {
        SCOPED_TRACE(c.digitado);
        PromptAberto p("", c.op, c.maximo);
        p.janela.Edit1->clear();
        Digita(p.janela.Edit1, QString::fromUtf8(c.digitado));
        EXPECT_EQ(p.janela.Edit1->text(), QString::fromUtf8(c.esperado));
    }
    // At the maximum, Backspace still works and makes room again.
    PromptAberto p("", zv::tcString, 4);
    QTest::keyClicks(p.janela.Edit1, "abcd");
    QTest::keyClick(p.janela.Edit1, Qt::Key_Backspace);
    QTest::keyClicks(p.janela.Edit1, "xy");
    EXPECT_EQ(p.janela.Edit1->text(), "abcx");
}

TEST(TFObterCampo, MinimumLengthKeepsTheWindowOpen)
{
    DialogosRoteirizados dialogos;
    PromptAberto p("", zv::tcString, 0, 3);
    QTest::keyClicks(p.janela.Edit1, "12");
    QTest::keyClick(p.janela.Edit1, Qt::Key_Return);
    EXPECT_TRUE(p.janela.isVisible());
    EXPECT_EQ(dialogos->Mensagens(), QStringList{"O Tamanho Mínimo para este campo e: 3"});
    EXPECT_EQ(dialogos->Chamadas()[0].Tipo, zv::TAPressioneESC);
    QTest::keyClicks(p.janela.Edit1, "3");
    QTest::keyClick(p.janela.Edit1, Qt::Key_Return);
    EXPECT_FALSE(p.janela.isVisible());
    EXPECT_EQ(p.janela.result(), QDialog::Accepted);
}

TEST(ObterCampoJanela, AnswerIsTrimmedAndCancelEmptiesIt)
{
    QString valor = "inicial";
    QuandoModalAbrir([](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>("Edit1");
        edit->setText("  Maria  ");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_TRUE(ObterCampoJanela("Nome", "Informe o nome", valor, 0, 0, zv::tcString));
    EXPECT_EQ(valor, "Maria");
    QuandoModalAbrir([](QWidget* w) { QTest::keyClick(w->findChild<QLineEdit*>("Edit1"), Qt::Key_Escape); });
    EXPECT_FALSE(ObterCampoJanela("Nome", "Informe o nome", valor, 0, 0, zv::tcString));
    EXPECT_EQ(valor, "");
}

TEST(TFObterCampo, DetailIsShownAsSelectablePlainTextAboveTheEdit)
{
    // Outside text, markup included, reads as it came; without a detail the window keeps its height.
    const QString detalhe = "Endereço de verificação: https://portal.ifood.test/apps/code?c=ABCD-EFGH\n"
                            "Código do usuário: <b>ABCD-EFGH</b>";
    TFObterCampo simples;
    simples.Prepara("Ativação Ifood", "Informe o código de autorização gerado", "", 0, 0, zv::tcString);
    simples.show();
    EXPECT_FALSE(simples.lbDetalhe->isVisible());

    TFObterCampo janela;
    janela.Prepara("Ativação Ifood", "Informe o código de autorização gerado", "", 0, 0, zv::tcString, detalhe);
    janela.show();
    QApplication::processEvents();
    QLabel* l = janela.lbDetalhe;
    ASSERT_TRUE(l->isVisible());
    EXPECT_EQ(l->text(), detalhe);
    EXPECT_EQ(l->textFormat(), Qt::PlainText);
    EXPECT_EQ(l->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    EXPECT_GT(janela.height(), simples.height());
    // The title, the detail and the edit each have their own room, one under the other.
    const auto emJanela = [&](QWidget* w) { return QRect(w->mapTo(&janela, QPoint(0, 0)), w->size()); };
    EXPECT_LE(emJanela(janela.lbTitulo).bottom(), emJanela(l).top());
    EXPECT_LE(emJanela(l).bottom(), emJanela(janela.Edit1).top());
    EXPECT_LE(emJanela(janela.Edit1).bottom(), janela.height());
    EXPECT_EQ(TextosCortados(&janela), "");
    EXPECT_EQ(janela.focusWidget(), janela.Edit1);
}

// Every caption, label and title of the shared dialogs fits where it is shown, in whichever font this
// computer has.
TEST(TextosDosDialogos, FitTheirPlaces)
{
    for (zv::TTipoAlerta tipo : {zv::TAConfirmaCancela, zv::TASimNao, zv::TANaoSim, zv::TAPressioneESC}) {
        SCOPED_TRACE(int(tipo));
        JanelaAberta a("Deseja excluir o pedido 1234 do cliente?", tipo);
        EXPECT_EQ(TextosCortados(&a.janela), "");
    }
    for (zv::TCOperacaoCampo op : {zv::tcString, zv::tcDouble, zv::tcSenha}) {
        SCOPED_TRACE(int(op));
        PromptAberto p("", op);
        EXPECT_EQ(TextosCortados(&p.janela), "");
    }
    TFObterCampo ativacao;
    ativacao.Prepara("Ativação Ifood", "Informe o código de autorização gerado", "", 0, 0, zv::tcString,
                     "Endereço de verificação: https://portal.ifood.test/apps/code?c=ABCD-EFGH\nCódigo do usuário: ABCD-EFGH");
    ativacao.show();
    EXPECT_EQ(TextosCortados(&ativacao), "");

    CarregandoJanela(zv::TCInicio);
    AtualizaCarregandoJanela("Enviando e-mail");
    ASSERT_NE(JanelaCarregando(), nullptr);
    EXPECT_EQ(TextosCortados(JanelaCarregando()), "");
    CarregandoJanela(zv::TCFim);
}

TEST(Carregando, ShowsUpdatesAndCloses)
{
    EXPECT_EQ(JanelaCarregando(), nullptr);
    AtualizaCarregandoJanela("ignorado sem janela");
    CarregandoJanela(zv::TCInicio);
    TFCarregando* janela = JanelaCarregando();
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_FALSE(janela->isModal());
    EXPECT_EQ(janela->Label1->text(), "Processando...");
    AtualizaCarregandoJanela("Enviando e-mail");
    AtualizaCarregandoJanela("");
    EXPECT_EQ(janela->Label1->text(), "Enviando e-mail");
    CarregandoJanela(zv::TCInicio);   // reuses the window
    EXPECT_EQ(JanelaCarregando(), janela);
    EXPECT_TRUE(janela->Timer1->isActive());
    janela->ProgressBar1->setValue(95);
    janela->Avanca();
    EXPECT_EQ(janela->ProgressBar1->value(), 1);
    CarregandoJanela(zv::TCFim);
    EXPECT_EQ(JanelaCarregando(), nullptr);
    CarregandoJanela(zv::TCFim);   // nothing to close: no error
}

TEST(ExibeAlertaTelaCheia, ScreenSizedVariantAnswersTheSame)
{
    EXPECT_FALSE(UsaAlertaTelaCheia());   // the back office always uses the sized window
    QuandoModalAbrir([](QWidget* w) {
        auto* confirmar = w->findChild<QPushButton*>("BtnConfirmar");
        EXPECT_EQ(confirmar->size(), QSize(201, 76));
        EXPECT_EQ(w->findChild<QPushButton*>("BtnCancelar")->size(), QSize(238, 76));
        QTest::mouseClick(confirmar, Qt::LeftButton);
    });
    EXPECT_TRUE(ExibeAlertaTelaCheia("Fechar o caixa?", zv::TASimNao, "", ""));
}
