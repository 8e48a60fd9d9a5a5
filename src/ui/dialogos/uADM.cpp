#include "ui/dialogos/uADM.h"

#include "persistence/database/dmDM1.h"
#include "config/dmUteis.h"
#include "platform/Dialogos.h"
#include "ui/dialogos/uFuncoesJanelas.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <exception>
#include <memory>

namespace {

QPointer<TFADM> FADM;

const QString TextoListaUsuarios =
    QStringLiteral("select f.codfuncionario, f.nome, f.administrador, f.inativo from funcionario f%1 order by f.nome");

// The first row's value of one configuration column, read on the main connection; `padrao` when the
// table has no row.
Variant LeConfiguracao(const QString& sql)
{
    TzvDataSet q(ConexaoPrincipal());
    if (!q.Connection())
        throw Exception(QStringLiteral("O módulo de dados DM1 não foi criado."));
    q.SetSQL(sql);
    q.Open();
    return q.IsEmpty() ? Variant::Null() : q.Fields(0)->Value();
}

TDM1& DM1()
{
    if (!TDM1::DM1)
        throw Exception(QStringLiteral("O módulo de dados DM1 não foi criado."));
    return *TDM1::DM1;
}

} // namespace

QString PrefixoCartao()
{
    const Variant v = LeConfiguracao(QStringLiteral("select pdvprefixocartao from configuracao limit 1"));
    return v.IsNullOrEmpty() ? QString() : v.ToString();
}

bool UsaCartaoSenhaADM()
{
    const Variant v = LeConfiguracao(QStringLiteral("select retaguardausacartaosenhaadm from configuracao2 limit 1"));
    return !v.IsNullOrEmpty() && v.ToBool();
}

bool NaoExibirUsuarioInativo()
{
    const Variant v = LeConfiguracao(QStringLiteral("select naoexibir_usuario_inativo from configuracao2 limit 1"));
    return !v.IsNullOrEmpty() && v.ToBool();
}

TFADM::TFADM(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FADM"));
    zvui::AplicaCorFundo(this);
    QListaUsuariosAdm.SetSQL(TextoListaUsuarios.arg(QString()));

    auto* raiz = new QHBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    pnFundo = new QWidget(this);
    pnFundo->setObjectName(QStringLiteral("pnFundo"));
    raiz->addWidget(pnFundo);
    auto* fundo = new QHBoxLayout(pnFundo);
    fundo->setContentsMargins(0, 0, 0, 0);
    fundo->setSpacing(0);
    pnPrincipal = new QWidget(pnFundo);
    pnPrincipal->setObjectName(QStringLiteral("pnPrincipal"));
    fundo->addWidget(pnPrincipal, 1);
    pnTeclado = new QWidget(pnFundo);
    pnTeclado->setObjectName(QStringLiteral("pnTeclado"));
    pnTeclado->setFixedWidth(192);
    fundo->addWidget(pnTeclado);
    TouchKeyboard1 = new QWidget(pnTeclado);
    TouchKeyboard1->setObjectName(QStringLiteral("TouchKeyboard1"));

    auto* principal = new QVBoxLayout(pnPrincipal);
    principal->setContentsMargins(3, 3, 3, 3);
    principal->setSpacing(3);
    pcPrincipal = new QStackedWidget(pnPrincipal);
    pcPrincipal->setObjectName(QStringLiteral("pcPrincipal"));
    principal->addWidget(pcPrincipal, 1);

    TabSenha = zvui::NovoPainelBranco(pcPrincipal, QStringLiteral("TabSenha"));
    auto* senha = new QVBoxLayout(TabSenha);
    Label1 = new QLabel(QStringLiteral("Administrador"), TabSenha);
    Label1->setObjectName(QStringLiteral("Label1"));
    DBLookupComboBox1 = new QComboBox(TabSenha);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    Label2 = new QLabel(QStringLiteral("Senha"), TabSenha);
    Label2->setObjectName(QStringLiteral("Label2"));
    edtSenha = new QLineEdit(TabSenha);
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(DBLookupComboBox1),
                       static_cast<QWidget*>(Label2), static_cast<QWidget*>(edtSenha)})
        senha->addWidget(w);
    senha->addStretch(1);
    pcPrincipal->addWidget(TabSenha);

    TabCartao = zvui::NovoPainelBranco(pcPrincipal, QStringLiteral("TabCartao"));
    auto* cartao = new QVBoxLayout(TabCartao);
    Label3 = new QLabel(QStringLiteral("Informe o Cartão"), TabCartao);
    Label3->setObjectName(QStringLiteral("Label3"));
    edtCartao = new QLineEdit(TabCartao);
    edtCartao->setObjectName(QStringLiteral("edtCartao"));
    edtCartao->setEchoMode(QLineEdit::Password);
    lbMenuFiscal = new QLabel(QStringLiteral("F1 - Selecionar Usuário"), TabCartao);
    lbMenuFiscal->setObjectName(QStringLiteral("lbMenuFiscal"));
    cartao->addWidget(Label3);
    cartao->addWidget(edtCartao);
    cartao->addStretch(1);
    cartao->addWidget(lbMenuFiscal);
    pcPrincipal->addWidget(TabCartao);

    Panel3 = zvui::NovoPainelBranco(pnPrincipal, QStringLiteral("Panel3"));
    auto* botoes = new QHBoxLayout(Panel3);
    botoes->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("Confirmar"), Panel3);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("Cancelar"), Panel3);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton* b : {BitBtn1, BitBtn2}) {
        b->setFixedSize(57, 49);
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    zvui::AlargaBotoesAoTexto({BitBtn1, BitBtn2});
    principal->addWidget(Panel3);

    connect(edtCartao, &QLineEdit::textChanged, this, [this](const QString& t) { CartaoDigitado = t; });
    connect(BitBtn1, &QPushButton::clicked, this, &TFADM::Confirmar);
    connect(BitBtn2, &QPushButton::clicked, this, &TFADM::Cancelar);

    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    ACBrEnterTab1 = zvui::TEnterComoTab::Instala(this);
    resize(562, 198);
}

TFADM::~TFADM() { QListaUsuariosAdm.SetConnection(nullptr); }

void TFADM::SetSolicitaCartao(bool valor)
{
    FSolicitaCartao = valor;
    if (valor)
        PreparaPaginaCartao();
    else
        PreparaPaginaSenha();
}

void TFADM::PreparaPaginaCartao()
{
    edtCartao->clear();
    pcPrincipal->setCurrentWidget(TabCartao);
    edtCartao->setFocus(Qt::OtherFocusReason);
}

void TFADM::PreparaPaginaSenha()
{
    QListaUsuariosAdm.Close();
    QListaUsuariosAdm.SetConnection(ConexaoPrincipal());
    QListaUsuariosAdm.SetSQL(TextoListaUsuarios.arg(NaoExibirUsuarioInativo() ? QStringLiteral(" where f.inativo = false")
                                                                                : QString()));
    QListaUsuariosAdm.Open();
    edtSenha->clear();
    QListaUsuariosAdm.First();
    pcPrincipal->setCurrentWidget(TabSenha);
    PreencheLista();
    DBLookupComboBox1->setCurrentIndex(-1);
    DBLookupComboBox1->setFocus(Qt::OtherFocusReason);
}

void TFADM::FiltraUsuarios(const QString& filtro)
{
    QListaUsuariosAdm.SetFilter(filtro);
    QListaUsuariosAdm.SetFiltered(true);
    if (QListaUsuariosAdm.Active())
        PreencheLista();
}

void TFADM::PreencheLista()
{
    DBLookupComboBox1->clear();
    QListaUsuariosAdm.DisableControls();
    for (QListaUsuariosAdm.First(); !QListaUsuariosAdm.Eof(); QListaUsuariosAdm.Next())
        DBLookupComboBox1->addItem(QListaUsuariosAdm.FieldByName(QStringLiteral("nome")).AsString(),
                                   QListaUsuariosAdm.FieldByName(QStringLiteral("codfuncionario")).AsInteger());
    QListaUsuariosAdm.First();
    QListaUsuariosAdm.EnableControls();
}

int TFADM::CodigoEscolhido() const
{
    const QVariant v = DBLookupComboBox1->currentData();
    return v.isValid() && v.toInt() > 0 ? v.toInt() : 0;
}

void TFADM::Confirmar()
{
    // No exception leaves the click: a failing query closes the window and SolicitaAutorizacaoADM raises it.
    try {
        if (pcPrincipal->currentWidget() == TabSenha) {
            TzvDataSet& q = TDMUteis::NaConexaoPrincipal(TDMUteis::Instancia().QListaUsuario);
            q.ParamByName(QStringLiteral("SENHA")).SetAsString(edtSenha->text());
            q.ParamByName(QStringLiteral("CODFUNCIONARIO")).SetAsInteger(CodigoEscolhido());
            q.Open();
        }
        accept();
    } catch (...) {
        FErro = std::current_exception();
        reject();
    }
}

void TFADM::Cancelar()
{
    try {
        TzvDataSet& q = TDMUteis::NaConexaoPrincipal(TDMUteis::Instancia().QListaUsuario);
        q.ParamByName(QStringLiteral("SENHA")).SetAsString(QString());
        q.ParamByName(QStringLiteral("CODFUNCIONARIO")).SetAsInteger(0);
        q.Open();
    } catch (...) {
        FErro = std::current_exception();
    }
    reject();
}

void TFADM::showEvent(QShowEvent* e)
{
    OcultaTeclado(this, true);
    zvui::CentraNaTela(this);
    QDialog::showEvent(e);
    if (FSolicitaCartao)
        edtCartao->setFocus(Qt::OtherFocusReason);
    else
        DBLookupComboBox1->setFocus(Qt::OtherFocusReason);
}

bool TFADM::TrataTecla(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        BitBtn2->click();
        return true;
    }
    if (e->key() == Qt::Key_F1 && FSolicitaCartao) {
        try {
            SetSolicitaCartao(false);
        } catch (...) {
            FErro = std::current_exception();
            reject();
        }
        return true;
    }
    return false;
}

void TFADM::keyPressEvent(QKeyEvent* e)
{
    if (!TrataTecla(e))
        QDialog::keyPressEvent(e);
}

bool TFADM::eventFilter(QObject* alvo, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && TrataTecla(static_cast<QKeyEvent*>(e)))
        return true;
    return QDialog::eventFilter(alvo, e);
}

bool AvaliaAutorizacao(TFADM& janela, int tipo)
{
    TDM1& dm = DM1();
    QString recusa;
    if (janela.SolicitaCartao()) {
        // Any failure of the card steps (a code that is not a number) refuses the card.
        try {
            const QString cartao = janela.CartaoDigitado;
            const QString prefixo = PrefixoCartao();
            if (cartao.isEmpty() || prefixo.isEmpty() || !cartao.contains(prefixo, Qt::CaseInsensitive)) {
                recusa = QStringLiteral("Cartão Inválido!");
            } else {
                QString codigo = cartao;
                codigo.remove(prefixo, Qt::CaseInsensitive);
                TzvDataSet& q = TDMUteis::NaConexaoPrincipal(TDMUteis::Instancia().QFuncionarioCartao);
                q.ParamByName(QStringLiteral("codfuncionario")).SetAsString(codigo);
                q.Open();
                const int cod = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("codfuncionario")).AsInteger();
                if (cod <= 0)
                    recusa = QStringLiteral("Cartão Inválido!");
                else if (q.FieldByName(QStringLiteral("inativo")).AsBoolean())
                    recusa = QStringLiteral("Usuário Inativo!");
                else if (tipo == 0 && !q.FieldByName(QStringLiteral("administrador")).AsBoolean())
                    recusa = QStringLiteral("Cartão Não e de Um Usuário ADM!");
                else
                    dm.CodFuncionarioLiberacao = cod;
            }
        } catch (const std::exception&) {
            recusa = QStringLiteral("Cartão Inválido!");
        }
    } else {
        TzvDataSet& q = TDMUteis::Instancia().QListaUsuario;
        if (!q.Active() || q.IsEmpty())
            recusa = QStringLiteral("Senha Incorreta!");
        else if (q.FieldByName(QStringLiteral("inativo")).AsBoolean())
            recusa = QStringLiteral("Usuário Inativo!");
        else
            dm.CodFuncionarioLiberacao = q.FieldByName(QStringLiteral("codfuncionario")).AsInteger();
    }
    if (!recusa.isEmpty()) {
        dm.CodFuncionarioLiberacao = 0;
        zv::ExibeMensagem(recusa, zv::TAPressioneESC);
        return false;
    }
    return true;
}

bool SolicitaAutorizacaoADMJanela(int tipo, const QString& tipoOperacao, const QString& formulario)
{
    Q_UNUSED(tipoOperacao);
    Q_UNUSED(formulario);
    auto janela = std::make_unique<TFADM>();
    FADM = janela.get();
    if (tipo == 0) {
        janela->FiltraUsuarios(QStringLiteral("Administrador=true"));
        janela->Label1->setText(QStringLiteral("Administrador"));
    } else if (tipo == 1) {
        janela->FiltraUsuarios(QString());
        janela->Label1->setText(QStringLiteral("Usuário"));
    }
    DM1().CodFuncionarioLiberacao = 0;
    janela->SetSolicitaCartao(UsaCartaoSenhaADM());
    const int resultado = janela->exec();
    if (janela->FErro)
        std::rethrow_exception(janela->FErro);
    if (resultado != QDialog::Accepted)
        return false;
    return AvaliaAutorizacao(*janela, tipo);
}
