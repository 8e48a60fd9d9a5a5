// The suggestion mail against fake SMTP servers of our own: one speaking STARTTLS on the submission
// port, one speaking TLS at once on the SSL port, each with its own certificate trusted through the
// CA-file setting.
#include "ui/servicos/uEmail.h"
#include "ui/dialogos/uSugestao.h"

#include "support/DialogosRoteiro.h"
#include "fakes/FakeSmtpServer.h"
#include "platform/Configuracoes.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string ss(const QString& s) { return s.toStdString(); }

const fake::OpcoesTls& certificado()
{
    static QTemporaryDir pasta;
    static const fake::OpcoesTls tls = fake::GeraCertificadoTeste(pasta.path().toStdString());
    return tls;
}

fake::OpcoesSmtp opcoes(fake::OpcoesSmtp::Modo modo, bool recusaStartTls = false)
{
    fake::OpcoesSmtp o;
    o.modo = modo;
    o.tls = certificado();
    o.recusaStartTls = recusaStartTls;
    o.usuario = "suporte@quorvane.example";
    o.senha = "pqaj rvuk ftel bcoh";
    return o;
}

class Email : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto cfg = [](const char* chave, const QString& valor) { zv::DefineConfiguracaoTeste(QStringLiteral("email"), QString::fromLatin1(chave), valor); };
        zv::DefineConfiguracaoTeste(QStringLiteral("tls"), QStringLiteral("arquivo_ca"), qs(certificado().certificado));
        cfg("servidor", QStringLiteral("127.0.0.1"));
        cfg("porta", QString::number(submissao.Porta()));
        cfg("porta_ssl", QString::number(ssl.Porta()));
        cfg("usuario", QStringLiteral("suporte@quorvane.example"));
        cfg("destinatario", QStringLiteral("atendimento@quorvane.example"));
        cfg("copia1", QStringLiteral("gerencia@quorvane.example"));
        cfg("copia2", QString());
        cfg("copia3", QStringLiteral("  qualidade@quorvane.example "));
    }
    void TearDown() override
    {
        zv::LimpaConfiguracoesTeste();
        TFSugestao::DefineFonteDados({});
    }

    bool envia(const QString& porta, const QString& assunto = QStringLiteral("Assunto"),
               const QString& texto = QStringLiteral("Olá"))
    {
        return zv::EnviarEmail(zv::cfgEmailDestinatario.Valor(), zv::cfgEmailCopia1.Valor(), zv::cfgEmailCopia2.Valor(),
                               zv::cfgEmailCopia3.Valor(), assunto, QString(), QString(), texto, zv::cfgEmailServidor.Valor(),
                               porta, zv::cfgEmailUsuario.Valor(), zv::cfgEmailSenha.Valor(), false);
    }
    // Nothing that carries the account or the message went over the server's plain connection.
    static void nadaEmClaro(const fake::FakeSmtpServer& s)
    {
        for (const std::string& c : s.ComandosEmClaro()) {
            EXPECT_THAT(c, Not(StartsWith("AUTH"))) << c;
            EXPECT_THAT(c, Not(StartsWith("MAIL"))) << c;
        }
    }

    QuorvaneTest::DialogosRoteirizados dialogos;
    fake::FakeSmtpServer submissao{opcoes(fake::OpcoesSmtp::Modo::StartTls)};
    fake::FakeSmtpServer ssl{opcoes(fake::OpcoesSmtp::Modo::TlsImplicito)};
};

TEST_F(Email, TheMailGoesOverStartTlsWithTheAccountToTheRecipientsAndCopies)
{
    const QString assunto = QStringLiteral("MSG: Reclamação Padaria São João CNPJ: 12.345.678/0001-95 NOME: José");
    const QString texto = QStringLiteral("Linha 1\r\n.linha com ponto\r\n\r\nAção: ✓ 😀");
    ASSERT_TRUE(envia(QString::number(submissao.Porta()), assunto, texto)) << ss(dialogos->Mensagens().join('|'));

    const auto m = submissao.Mensagens();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].tls);
    EXPECT_EQ(m[0].usuario, "suporte@quorvane.example");
    EXPECT_EQ(m[0].de, "suporte@quorvane.example");
    EXPECT_THAT(m[0].para, ElementsAre("atendimento@quorvane.example", "gerencia@quorvane.example", "qualidade@quorvane.example"));
    EXPECT_EQ(qs(m[0].Cabecalho("Subject")), assunto);
    EXPECT_EQ(qs(m[0].Corpo()), texto);
    EXPECT_EQ(m[0].Cabecalho("From"), "Quorvane - Fale Conosco <suporte@quorvane.example>");
    EXPECT_EQ(m[0].Cabecalho("To"), "<atendimento@quorvane.example>");
    EXPECT_EQ(m[0].Cabecalho("Cc"), "<gerencia@quorvane.example>, <qualidade@quorvane.example>");
    EXPECT_THAT(m[0].Cabecalho("Content-Type"), HasSubstr("text/plain; charset=UTF-8"));
    nadaEmClaro(submissao);
    EXPECT_THAT(ssl.Mensagens(), IsEmpty());
    EXPECT_THAT(dialogos->Mensagens(), IsEmpty());
}

TEST_F(Email, ASubjectCannotAddHeaderLines)
{
    ASSERT_TRUE(envia(QString::number(submissao.Porta()), QStringLiteral("Oi\r\nBcc: intruso@example.com\nX-Outro: 1")));
    const auto m = submissao.Mensagens();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].Cabecalho("Subject"), "OiBcc: intruso@example.comX-Outro: 1");
    EXPECT_THAT(m[0].NomesCabecalhos(), Not(Contains("Bcc")));
    EXPECT_THAT(m[0].NomesCabecalhos(), Not(Contains("X-Outro")));
    EXPECT_THAT(m[0].para, Not(Contains("intruso@example.com")));
}

TEST_F(Email, ARefusedStartTlsFallsBackOnceToTheSslPort)
{
    fake::FakeSmtpServer recusa{opcoes(fake::OpcoesSmtp::Modo::StartTls, true)};
    zv::DefineConfiguracaoTeste(QStringLiteral("email"), QStringLiteral("porta"), QString::number(recusa.Porta()));
    ASSERT_TRUE(envia(QString::number(recusa.Porta())));
    EXPECT_THAT(recusa.Mensagens(), IsEmpty());
    nadaEmClaro(recusa);
    EXPECT_THAT(recusa.Comandos(), Contains("STARTTLS"));
    const auto m = ssl.Mensagens();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].tls);
    EXPECT_EQ(m[0].usuario, "suporte@quorvane.example");
    EXPECT_EQ(ssl.Conexoes(), 1u);
    EXPECT_THAT(dialogos->Mensagens(), IsEmpty());
}

TEST_F(Email, TheSslPortFallsBackToTheSubmissionPort)
{
    fake::FakeSmtpServer recusaDados{[] {
        auto o = opcoes(fake::OpcoesSmtp::Modo::TlsImplicito);
        o.respostaDados = 554;
        return o;
    }()};
    zv::DefineConfiguracaoTeste(QStringLiteral("email"), QStringLiteral("porta_ssl"), QString::number(recusaDados.Porta()));
    ASSERT_TRUE(envia(QString::number(recusaDados.Porta())));
    EXPECT_EQ(recusaDados.Conexoes(), 1u);
    EXPECT_EQ(submissao.Mensagens().size(), 1u);
}

TEST_F(Email, WhenBothAttemptsFailTheErrorIsShownOnceAndNothingIsSent)
{
    fake::FakeSmtpServer recusa{opcoes(fake::OpcoesSmtp::Modo::StartTls, true)};
    fake::FakeSmtpServer senhaErrada{[] {
        auto o = opcoes(fake::OpcoesSmtp::Modo::TlsImplicito);
        o.senha = "outra";
        return o;
    }()};
    zv::DefineConfiguracaoTeste(QStringLiteral("email"), QStringLiteral("porta"), QString::number(recusa.Porta()));
    zv::DefineConfiguracaoTeste(QStringLiteral("email"), QStringLiteral("porta_ssl"), QString::number(senhaErrada.Porta()));
    EXPECT_FALSE(envia(QString::number(recusa.Porta())));
    EXPECT_EQ(recusa.Conexoes(), 1u);
    EXPECT_EQ(senhaErrada.Conexoes(), 1u);
    EXPECT_THAT(senhaErrada.Mensagens(), IsEmpty());
    const QStringList msgs = dialogos->Mensagens();
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_THAT(ss(msgs[0]), StartsWith("Erro ao enviar E-Mail:\n"));
    EXPECT_THAT(ss(msgs[0]), Not(HasSubstr("pqaj")));
}

TEST_F(Email, AnUnconfiguredServerOrRecipientSaysSo)
{
    zv::DefineConfiguracaoTeste(QStringLiteral("email"), QStringLiteral("servidor"), QString());
    EXPECT_FALSE(envia(QString::number(submissao.Porta())));
    zv::DefineConfiguracaoTeste(QStringLiteral("email"), QStringLiteral("servidor"), QStringLiteral("127.0.0.1"));
    // The copies stay configured: none of them becomes the main recipient.
    zv::DefineConfiguracaoTeste(QStringLiteral("email"), QStringLiteral("destinatario"), QString());
    EXPECT_FALSE(envia(QString::number(submissao.Porta())));
    const QStringList msgs = dialogos->Mensagens();
    ASSERT_EQ(msgs.size(), 2);
    EXPECT_THAT(ss(msgs[0]), HasSubstr("Servidor de e-mail não configurado"));
    EXPECT_THAT(ss(msgs[1]), HasSubstr("Nenhum destinatário"));
    EXPECT_EQ(submissao.Conexoes() + ssl.Conexoes(), 0u);
}

TEST_F(Email, AttachmentsTravelInAMultipartMessage)
{
    QTemporaryDir tmp;
    QFile f(tmp.filePath(QStringLiteral("relatório.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("conteudo do anexo");
    f.close();
    ASSERT_TRUE(zv::EnviarEmail(QStringLiteral("atendimento@quorvane.example"), {}, {}, {}, QStringLiteral("Com anexo"), f.fileName(),
                                tmp.filePath(QStringLiteral("faltando.txt")), QStringLiteral("Segue"), QStringLiteral("127.0.0.1"),
                                QString::number(submissao.Porta()), QStringLiteral("suporte@quorvane.example"),
                                QStringLiteral("pqaj rvuk ftel bcoh"), false));
    const auto m = submissao.Mensagens();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_THAT(m[0].Cabecalho("Content-Type"), StartsWith("multipart/mixed"));
    EXPECT_THAT(m[0].dados, HasSubstr("filename*=UTF-8''relat%C3%B3rio.txt"));
    EXPECT_THAT(m[0].dados, HasSubstr(QByteArray("conteudo do anexo").toBase64().toStdString()));
    EXPECT_THAT(m[0].dados, Not(HasSubstr("faltando")));
}

// --------------------------------------------------------------------------------- suggestion window

class Sugestao : public Email {
protected:
    void SetUp() override
    {
        Email::SetUp();
        TFSugestao::DefineFonteDados([this] { return dados; });
    }
    // Answers the next yes/no question box as soon as it is open (it is modal: the click waits for it),
    // noting its title and text.
    void respondePergunta(bool sim)
    {
        auto* vigia = new QTimer(&contexto);
        vigia->setInterval(1);
        QObject::connect(vigia, &QTimer::timeout, vigia, [this, vigia, sim] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caixa)
                return;
            perguntas << caixa->windowTitle() + QStringLiteral(": ") + caixa->text();
            vigia->stop();
            vigia->deleteLater();
            caixa->button(sim ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        vigia->start();
    }
    TDadosSugestao dados{QStringLiteral("Padaria São João"), QStringLiteral("12.345.678/0001-95"), QString()};
    QObject contexto;
    QStringList perguntas;
};

TEST_F(Sugestao, AComplaintIsMailedWithTheSubjectAndBodyOfTheWindow)
{
    TFSugestao janela;
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Fale Conosco "));
    EXPECT_EQ(janela.Edit2->text(), dados.Razaosocial);
    EXPECT_EQ(janela.Edit3->text(), dados.Cnpjcpf);
    janela.Edit1->setText(QStringLiteral("José da Silva"));
    janela.ComboBox1->setCurrentText(QStringLiteral("Reclamação"));
    janela.Edit5->setText(QStringLiteral("(11)99999-0000"));
    janela.MSugestao->setPlainText(QStringLiteral("O pedido demorou.\nSegunda linha."));
    dialogos->RespondeMensagem(true);    // "Mensagem enviada com sucesso!"
    respondePergunta(true);              // another message: yes
    QTest::mouseClick(janela.BitBtn1, Qt::LeftButton);

    const auto m = submissao.Mensagens();
    ASSERT_EQ(m.size(), 1u) << ss(dialogos->Mensagens().join('|'));
    EXPECT_EQ(qs(m[0].Cabecalho("Subject")),
              QStringLiteral("MSG: Reclamação Padaria São João CNPJ: 12.345.678/0001-95 NOME: José da Silva"));
    EXPECT_EQ(qs(m[0].Corpo()), QStringLiteral("O pedido demorou.\r\nSegunda linha.\r\nTelefone / WhatsApp: (11)99999-0000\r\n"
                                               "Versão Quorvane:  Versão PDV: "));
    EXPECT_EQ(dialogos->Mensagens(), QStringList{"Mensagem enviada com sucesso!"});
    EXPECT_EQ(perguntas, QStringList{"Confirmar: Você deseja enviar outra mensagem?"});
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(janela.MSugestao->toPlainText().isEmpty());
    EXPECT_EQ(janela.Edit1->text(), QStringLiteral("José da Silva"));

    // Answering no closes the window.
    janela.MSugestao->setPlainText(QStringLiteral("Outra"));
    dialogos->RespondeMensagem(true);
    respondePergunta(false);
    janela.BitBtn1Click();
    EXPECT_EQ(submissao.Mensagens().size(), 2u);
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(Sugestao, NameKindAndMessageAreRequired)
{
    TFSugestao janela;
    janela.show();
    janela.Edit1->setText(QStringLiteral("Ana"));
    janela.MSugestao->setPlainText(QStringLiteral("   \n  "));
    janela.ComboBox1->setCurrentText(QStringLiteral("Sugestão"));
    janela.BitBtn1Click();
    janela.MSugestao->setPlainText(QStringLiteral("Texto"));
    janela.ComboBox1->setCurrentIndex(-1);
    janela.BitBtn1Click();
    EXPECT_EQ(dialogos->Mensagens(),
              QStringList(2, QStringLiteral("Favor preencher o campo Nome, Tipo Mensagem e o campo Sugestão para efetuar o envio!")));
    EXPECT_EQ(submissao.Conexoes() + ssl.Conexoes(), 0u);
}

TEST_F(Sugestao, PartsOfTheSubjectStayOnOneLine)
{
    EXPECT_EQ(TFSugestao::MontaAssunto(QStringLiteral("Sugestão"), QStringLiteral("Loja\r\nBcc: x@y"), QStringLiteral("1\n2"),
                                       QStringLiteral("Ana\r")),
              QStringLiteral("MSG: Sugestão LojaBcc: x@y CNPJ: 12 NOME: Ana"));
}

} // namespace
