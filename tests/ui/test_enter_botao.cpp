// Enter moves on like Tab in the shared windows, and on a focused button it presses the button, once:
// on a plain window, on a dialog whose buttons would press themselves, and on the authorisation window.
#include "support/BancoUtilitarios.h"
#include "ui/dialogos/uADM.h"
#include "ui/dialogos/uFuncoesJanelas.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

using namespace QuorvaneTest;

namespace {

struct JanelaComBotao {
    explicit JanelaComBotao(QWidget* janela) : w(janela)
    {
        auto* l = new QVBoxLayout(w);
        edit = new QLineEdit(w);
        botao = new QPushButton(QStringLiteral("Confirmar"), w);
        outro = new QLineEdit(w);
        l->addWidget(edit);
        l->addWidget(botao);
        l->addWidget(outro);
        QObject::connect(botao, &QPushButton::clicked, [this] { ++cliques; });
        zvui::TEnterComoTab::Instala(w);
        w->show();
        QApplication::setActiveWindow(w);
    }
    void Foca(QWidget* alvo)
    {
        alvo->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), alvo);
    }
    QWidget* w;
    QLineEdit* edit = nullptr;
    QPushButton* botao = nullptr;
    QLineEdit* outro = nullptr;
    int cliques = 0;
};

} // namespace

TEST(EnterComoTab, EnterNoBotaoFocadoOPressionaUmaVez)
{
    for (const bool dialogo : {false, true}) {
        SCOPED_TRACE(dialogo ? "dialogo" : "janela");
        std::unique_ptr<QWidget> janela(dialogo ? new QDialog : new QWidget);
        JanelaComBotao j(janela.get());
        j.Foca(j.edit);
        QTest::keyClick(j.edit, Qt::Key_Return);   // Enter in an edit moves on and presses nothing
        EXPECT_EQ(QApplication::focusWidget(), j.botao);
        EXPECT_EQ(j.cliques, 0);
        QTest::keyClick(j.botao, Qt::Key_Return);
        EXPECT_EQ(j.cliques, 1);
        QTest::keyClick(j.botao, Qt::Key_Enter);   // the keypad's Enter too
        EXPECT_EQ(j.cliques, 2);
        EXPECT_EQ(QApplication::focusWidget(), j.botao);
    }
}

namespace {
class EnterNaAutorizacao : public BancoUtilitarios {};
} // namespace

TEST_F(EnterNaAutorizacao, EnterEmConfirmarECancelarFechaAJanela)
{
    Configura("abc", true, false);
    struct Caso {
        const char* nome;
        QPushButton* TFADM::*botao;
        QDialog::DialogCode resultado;
    };
    for (const Caso& c : {Caso{"Confirmar", &TFADM::BitBtn1, QDialog::Accepted}, Caso{"Cancelar", &TFADM::BitBtn2, QDialog::Rejected}}) {
        SCOPED_TRACE(c.nome);
        TFADM j;
        j.SetSolicitaCartao(true);
        j.show();
        QApplication::setActiveWindow(&j);
        QTest::keyClicks(j.edtCartao, "abc1");
        QPushButton* botao = j.*c.botao;
        botao->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), botao);
        QTest::keyClick(botao, Qt::Key_Return);
        EXPECT_FALSE(j.isVisible());
        EXPECT_EQ(j.result(), c.resultado);
    }
}
