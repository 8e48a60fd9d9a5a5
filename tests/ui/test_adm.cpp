// The authorisation window against staff rows in a real database: the password page, the card page,
// the lists each kind offers and the modal round trip.
#include "persistence/database/dmDM1.h"
#include "support/BancoUtilitarios.h"
#include "support/JanelaModal.h"
#include "support/TextosCabem.h"
#include "ui/dialogos/DialogosJanela.h"
#include "ui/dialogos/uADM.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace QuorvaneTest;

namespace {

class Autorizacao : public BancoUtilitarios {
protected:
    QStringList Nomes(TFADM& j)
    {
        QStringList r;
        for (int i = 0; i < j.DBLookupComboBox1->count(); ++i)
            r << j.DBLookupComboBox1->itemText(i);
        return r;
    }
    // The password page as the user leaves it: a chosen name, a typed password, Confirmar.
    bool PorSenha(int tipo, const QString& nome, const QString& senha)
    {
        TFADM j;
        j.FiltraUsuarios(tipo == 0 ? "Administrador=true" : "");
        j.SetSolicitaCartao(false);
        j.show();
        j.DBLookupComboBox1->setCurrentIndex(j.DBLookupComboBox1->findText(nome));
        QTest::keyClicks(j.edtSenha, senha);
        QTest::mouseClick(j.BitBtn1, Qt::LeftButton);
        EXPECT_EQ(j.result(), QDialog::Accepted);
        return AvaliaAutorizacao(j, tipo);
    }
    bool PorCartao(int tipo, const QString& cartao)
    {
        TFADM j;
        j.SetSolicitaCartao(true);
        j.show();
        QTest::keyClicks(j.edtCartao, cartao);
        QTest::mouseClick(j.BitBtn1, Qt::LeftButton);
        return AvaliaAutorizacao(j, tipo);
    }
};

} // namespace

TEST_F(Autorizacao, ListsOfferedPerKind)
{
    TFADM j;
    j.FiltraUsuarios("Administrador=true");
    j.SetSolicitaCartao(false);
    EXPECT_EQ(Nomes(j), (QStringList{"ANA ADMIN", "CARLA INAT"}));
    EXPECT_EQ(j.DBLookupComboBox1->currentIndex(), -1);   // nothing chosen
    EXPECT_EQ(j.CodigoEscolhido(), 0);
    j.FiltraUsuarios("");
    EXPECT_EQ(Nomes(j), (QStringList{"ANA ADMIN", "BRUNO", "CARLA INAT"}));

    Configura(QString(), false, true);   // inactive staff hidden
    TFADM k;
    k.FiltraUsuarios("Administrador=true");
    k.SetSolicitaCartao(false);
    EXPECT_EQ(Nomes(k), QStringList{"ANA ADMIN"});
}

TEST_F(Autorizacao, PasswordPage)
{
    struct Caso {
        int tipo;
        const char* nome;
        const char* senha;
        int liberado;          // 0: refused
        const char* mensagem;
    };
    const Caso casos[] = {
        {0, "ANA ADMIN", "123", 1, ""},
        {1, "BRUNO", "456", 2, ""},
        {0, "ANA ADMIN", "456", 0, "Senha Incorreta!"},
        {0, "ANA ADMIN", "", 0, "Senha Incorreta!"},
        {1, "", "456", 0, "Senha Incorreta!"},   // no one chosen
        {0, "CARLA INAT", "789", 0, "Usuário Inativo!"},
        {1, "BRUNO", "' or '1'='1", 0, "Senha Incorreta!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + "/" + c.senha);
        (*FDialogos)->Limpa();
        FDM1->CodFuncionarioLiberacao = -5;
        EXPECT_EQ(PorSenha(c.tipo, c.nome, c.senha), c.liberado > 0);
        EXPECT_EQ(FDM1->CodFuncionarioLiberacao, c.liberado > 0 ? c.liberado : 0);
        EXPECT_EQ((*FDialogos)->Mensagens(), *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
    }
}

TEST_F(Autorizacao, CardPage)
{
    struct Caso {
        const char* prefixo;   // nullptr: none configured
        int tipo;
        const char* cartao;
        int liberado;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"abc", 1, "ABC2", 2, ""},   // the prefix is removed without regard to case
        {"abc", 0, "ABC1", 1, ""},
        {"abc", 0, "abc2", 0, "Cartão Não e de Um Usuário ADM!"},
        {"abc", 1, "ABC3", 0, "Usuário Inativo!"},
        {"abc", 1, "ABC99", 0, "Cartão Inválido!"},
        {"abc", 1, "2", 0, "Cartão Inválido!"},         // without the prefix
        {"abc", 1, "ABCxyz", 0, "Cartão Inválido!"},    // not a number
        {"abc", 1, "", 0, "Cartão Inválido!"},
        {nullptr, 1, "2", 0, "Cartão Inválido!"},       // no prefix configured: every card refused
        {"", 1, "2", 0, "Cartão Inválido!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.prefixo ? c.prefixo : "<null>") + "/" + c.cartao);
        Configura(c.prefixo ? QString::fromUtf8(c.prefixo) : QString(), true, false);
        (*FDialogos)->Limpa();
        FDM1->CodFuncionarioLiberacao = -5;
        EXPECT_EQ(PorCartao(c.tipo, c.cartao), c.liberado > 0);
        EXPECT_EQ(FDM1->CodFuncionarioLiberacao, c.liberado > 0 ? c.liberado : 0);
        EXPECT_EQ((*FDialogos)->Mensagens(), *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
    }
}

TEST_F(Autorizacao, WindowShapeAndKeys)
{
    Configura("abc", true, false);
    TFADM j;
    j.SetSolicitaCartao(true);
    j.show();
    // Enter moves on from the application's focus widget, which an inactive window does not hold; the
    // window system activates a shown window only later, so it is activated here.
    QApplication::setActiveWindow(&j);
    EXPECT_EQ(j.size(), QSize(562 - 195, 198));   // the numeric keypad is hidden
    EXPECT_EQ(j.pcPrincipal->currentWidget(), j.TabCartao);
    EXPECT_EQ(j.focusWidget(), j.edtCartao);
    EXPECT_EQ(j.edtCartao->echoMode(), QLineEdit::Password);
    QTest::keyClicks(j.edtCartao, "abc1");
    EXPECT_EQ(j.CartaoDigitado, "abc1");
    QTest::keyClick(j.edtCartao, Qt::Key_F1);   // to the password page
    EXPECT_FALSE(j.SolicitaCartao());
    EXPECT_EQ(j.pcPrincipal->currentWidget(), j.TabSenha);
    EXPECT_EQ(j.focusWidget(), j.DBLookupComboBox1);
    QTest::keyClick(j.DBLookupComboBox1, Qt::Key_Return);   // Enter moves on like Tab
    EXPECT_EQ(j.focusWidget(), j.edtSenha);
    QTest::keyClick(j.edtSenha, Qt::Key_Escape);
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(j.result(), QDialog::Rejected);
}

TEST_F(Autorizacao, TextsOfBothPagesFit)
{
    Configura("abc", true, false);
    for (const bool cartao : {true, false}) {
        SCOPED_TRACE(cartao);
        TFADM j;
        j.SetSolicitaCartao(cartao);
        j.show();
        EXPECT_EQ(TextosCortados(&j), "");
    }
}

TEST_F(Autorizacao, ThroughTheDialogInterface)
{
    InstalaDialogosJanela();   // the windows, in place of the scripted dialogs...
    Configura("abc", true, false);
    QuandoModalAbrir([](QWidget* w) {
        QTest::keyClicks(w->findChild<QLineEdit*>("edtCartao"), "ABC1");
        QTest::mouseClick(w->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    });
    EXPECT_TRUE(zv::SolicitaAutorizacaoADM(0, "", ""));
    EXPECT_EQ(FDM1->CodFuncionarioLiberacao, 1);

    QuandoModalAbrir([](QWidget* w) { QTest::keyClick(w->findChild<QLineEdit*>("edtCartao"), Qt::Key_Escape); });
    EXPECT_FALSE(zv::SolicitaAutorizacaoADM(0, "", ""));
    EXPECT_EQ(FDM1->CodFuncionarioLiberacao, 0);   // a cancelled authorisation leaves no one authorised

    Configura("abc", false, false);
    QuandoModalAbrir([](QWidget* w) {
        auto* lista = w->findChild<QComboBox*>("DBLookupComboBox1");
        lista->setCurrentIndex(lista->findText("BRUNO"));
        QTest::keyClicks(w->findChild<QLineEdit*>("edtSenha"), "456");
        QTest::mouseClick(w->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    });
    EXPECT_TRUE(zv::SolicitaAutorizacaoADM(1, "", ""));
    EXPECT_EQ(FDM1->CodFuncionarioLiberacao, 2);
    zv::InstalaDialogos(nullptr);
}

TEST_F(Autorizacao, AQueryErrorReachesTheCaller)
{
    InstalaDialogosJanela();
    Banco().Executa("alter table funcionario rename column senha to senha_antiga");
    QuandoModalAbrir([](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton); });
    EXPECT_THROW(zv::SolicitaAutorizacaoADM(1, "", ""), std::exception);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    zv::InstalaDialogos(nullptr);
}
