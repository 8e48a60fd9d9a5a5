#include "ui/dialogos/uSugestao.h"

#include "persistence/database/dmDM1.h"
#include "platform/Dialogos.h"
#include "platform/Log.h"
#include "platform/VersaoExecutavel.h"
#include "ui/servicos/uEmail.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

std::function<TDadosSugestao()> gFonte;

TDadosSugestao dadosDoBanco()
{
    TDadosSugestao d;
    TzvConexao* c = ConexaoPrincipal();
    if (!c)
        return d;
    const TzvResultado emitente = c->Executa(QStringLiteral("select razaosocial, cnpjcpf from emitente order by codemitente limit 1"));
    if (emitente.Linhas() > 0) {
        d.Razaosocial = emitente.Valor(0, 0);
        d.Cnpjcpf = emitente.Valor(0, 1);
    }
    const TzvResultado paf = c->Executa(QStringLiteral("SELECT VERSAO FROM DADOSPAF"));
    if (paf.Linhas() > 0)
        d.VersaoPDV = paf.Valor(0, 0);
    return d;
}

TDadosSugestao leDados()
{
    try {
        return gFonte ? gFonte() : dadosDoBanco();
    } catch (const std::exception& e) {
        zv::GravaLog(QStringLiteral("Sugestao"), QString(), QStringLiteral("FormShow"), QString::fromUtf8(e.what()), false, false);
        return {};
    }
}

QString umaLinha(const QString& s)
{
    QString r = s;
    return r.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

} // namespace

TFSugestao::TFSugestao(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::Tool)
{
    setObjectName(QStringLiteral("FSugestao"));
    setWindowTitle(QStringLiteral("Fale Conosco "));
    Label1 = new QLabel(QStringLiteral("Envie-nos uma mensagem para que a sua experiência ao usar o software Quorvane seja "
                                       "aprimorada, desde já agradecemos a sua colaboração."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setReadOnly(true);
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setReadOnly(true);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(24);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Sugestão"), QStringLiteral("Reclamação")});
    ComboBox1->setCurrentIndex(-1);
    Edit5 = new QLineEdit(this);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    MSugestao = new QPlainTextEdit(this);
    MSugestao->setObjectName(QStringLiteral("MSugestao"));
    BitBtn1 = new QPushButton(QStringLiteral("Enviar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Empresa:"), Edit2);
    campos->addRow(QStringLiteral("CNPJ:"), Edit3);
    campos->addRow(QStringLiteral("Nome:"), Edit1);
    campos->addRow(QStringLiteral("Tipo Mensagem:"), ComboBox1);
    campos->addRow(QStringLiteral("Celular / Tel Fixo / WhatsApp"), Edit5);
    campos->addRow(QStringLiteral("Mensagem:"), MSugestao);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(Label1);
    coluna->addLayout(campos, 1);
    coluna->addWidget(BitBtn1, 0, Qt::AlignRight);
    resize(520, 460);

    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        try {
            BitBtn1Click();
        } catch (const std::exception& e) {
            zv::GravaLog(QStringLiteral("Sugestao"), QString(), QStringLiteral("BitBtn1Click"), QString::fromUtf8(e.what()), true, false);
        }
    });
}

void TFSugestao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFSugestao::FormShow()
{
    FDados = leDados();
    Edit2->setText(FDados.Razaosocial);
    Edit3->setText(FDados.Cnpjcpf);
    Edit1->clear();
    MSugestao->clear();
    Edit1->setFocus();
}

QString TFSugestao::MontaAssunto(const QString& tipo, const QString& empresa, const QString& cnpj, const QString& nome)
{
    // The parts come from people and from the database: none of them may start a header line.
    return QStringLiteral("MSG: ") + umaLinha(tipo) + QLatin1Char(' ') + umaLinha(empresa) + QStringLiteral(" CNPJ: ")
           + umaLinha(cnpj) + QStringLiteral(" NOME: ") + umaLinha(nome);
}

QString TFSugestao::MontaCorpo(const QString& mensagem, const QString& telefone, const QString& versaoQuorvane,
                               const QString& versaoPDV)
{
    const QString crlf = QStringLiteral("\r\n");
    QString texto = mensagem;
    texto.replace(crlf, QStringLiteral("\n")).replace(QLatin1Char('\n'), crlf);
    return texto + crlf + QStringLiteral("Telefone / WhatsApp: ") + telefone + crlf + QStringLiteral("Versão Quorvane: ")
           + versaoQuorvane + QStringLiteral(" Versão PDV: ") + versaoPDV;
}

void TFSugestao::BitBtn1Click()
{
    const QString nome = Edit1->text().trimmed();
    const QString mensagem = MSugestao->toPlainText();
    const QString tipo = ComboBox1->currentText().trimmed();
    if (nome.isEmpty() || mensagem.trimmed().isEmpty() || tipo.isEmpty()) {
        zv::ExibeMensagem(QStringLiteral("Favor preencher o campo Nome, Tipo Mensagem e o campo Sugestão para efetuar o envio!"),
                          zv::TAPressioneESC);
        return;
    }
    FDados.VersaoPDV = leDados().VersaoPDV;
    const QString versaoQuorvane = zv::LeRegistroVersao(zv::ArquivoExecutavelAtual()).value(QStringLiteral("fileversion"));
    const QString assunto = MontaAssunto(tipo, Edit2->text(), Edit3->text(), Edit1->text());
    const QString corpo = MontaCorpo(mensagem, Edit5->text(), versaoQuorvane, FDados.VersaoPDV);
    if (!zv::EnviarEmail(zv::cfgEmailDestinatario.Valor(), zv::cfgEmailCopia1.Valor(), zv::cfgEmailCopia2.Valor(),
                         zv::cfgEmailCopia3.Valor(), assunto, QString(), QString(), corpo, zv::cfgEmailServidor.Valor(),
                         zv::cfgEmailPorta.Valor(), zv::cfgEmailUsuario.Valor(), zv::cfgEmailSenha.Valor(), false))
        return;
    zv::ExibeMensagem(QStringLiteral("Mensagem enviada com sucesso!"), zv::TAPressioneESC);
    QMessageBox pergunta(QMessageBox::Question, QStringLiteral("Confirmar"), QStringLiteral("Você deseja enviar outra mensagem?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    pergunta.setObjectName(QStringLiteral("PerguntaOutraMensagem"));
    pergunta.button(QMessageBox::Yes)->setText(QStringLiteral("Sim"));
    pergunta.button(QMessageBox::No)->setText(QStringLiteral("Não"));
    if (pergunta.exec() == QMessageBox::Yes) {
        MSugestao->clear();
        MSugestao->setFocus();
    } else {
        close();
    }
}

void TFSugestao::DefineFonteDados(std::function<TDadosSugestao()> fonte) { gFonte = std::move(fonte); }
