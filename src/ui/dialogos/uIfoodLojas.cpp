#include "ui/dialogos/uIfoodLojas.h"

#include "integrations/ifood/uCIfood.h"
#include "integrations/ifood/uDMIfood.h"
#include "persistence/database/zvTransacao.h"
#include "platform/Dialogos.h"
#include "ui/dialogos/uFuncoesJanelas.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString Apara(const QString& s)
{
    qsizetype i = 0, f = s.size();
    while (i < f && s.at(i).unicode() <= 0x20)
        ++i;
    while (f > i && s.at(f - 1).unicode() <= 0x20)
        --f;
    return s.mid(i, f - i);
}

QFont Tahoma(int pixels, bool negrito = false)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(pixels);
    f.setBold(negrito);
    return f;
}

QToolButton* Botao(QWidget* pai, const QString& nome, const QString& texto, const QString& dica, QStyle::StandardPixmap figura)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolTip(dica);
    b->setIcon(pai->style()->standardIcon(figura));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setFixedSize(57, 49);
    b->setFont(Tahoma(11));
    return b;
}

} // namespace

TFIfoodLojas::TFIfoodLojas(TDMIfood& dm, QWidget* parent) : QDialog(parent), FDM(dm)
{
    setObjectName(QStringLiteral("FIfoodLojas"));
    setWindowTitle(QStringLiteral("Lojas do Ifood"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(520, 420);
    setFont(Tahoma(11));

    pnTitulo = new QFrame(this);
    pnTitulo->setObjectName(QStringLiteral("pnTitulo"));
    pnTitulo->setFixedHeight(57);
    pnTitulo->setAutoFillBackground(true);
    QPalette branco = pnTitulo->palette();
    branco.setColor(QPalette::Window, Qt::white);
    pnTitulo->setPalette(branco);
    lbTitulo = new QLabel(QStringLiteral("Lojas que esta integração vai ler"), pnTitulo);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    lbTitulo->setFont(Tahoma(16, true));
    lbTitulo->move(12, 10);
    lbSubTitulo = new QLabel(QStringLiteral("Marque apenas as lojas desta unidade. Sem nenhuma marcada, a integração lê todas."), pnTitulo);
    lbSubTitulo->setObjectName(QStringLiteral("lbSubTitulo"));
    // One line in its 460 pixels, in whichever font stands in for Tahoma here.
    lbSubTitulo->setFont(zvui::FonteQueCabe(Tahoma(11), {lbSubTitulo->text()}, 460));
    lbSubTitulo->setGeometry(12, 34, 460, 16);
    lbSubTitulo->setStyleSheet(QStringLiteral("color: grey"));

    clbLojas = new QListWidget(this);
    clbLojas->setObjectName(QStringLiteral("clbLojas"));
    clbLojas->setFont(Tahoma(13));
    clbLojas->setStyleSheet(QStringLiteral("QListWidget::item { height: 20px; }"));

    pnRodape = new QFrame(this);
    pnRodape->setObjectName(QStringLiteral("pnRodape"));
    pnRodape->setFixedHeight(56);
    BtnConfirmar = Botao(pnRodape, QStringLiteral("BtnConfirmar"), QStringLiteral("Confirmar"), QStringLiteral("F9"),
                         QStyle::SP_DialogApplyButton);
    BtnConfirmar->move(8, 3);
    BtnCancelar = Botao(pnRodape, QStringLiteral("BtnCancelar"), QStringLiteral("Cancelar"), QStringLiteral("F10"),
                        QStyle::SP_DialogCancelButton);
    BtnCancelar->move(65, 3);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnTitulo);
    layout->addWidget(clbLojas, 1);
    layout->addWidget(pnRodape);
    setTabOrder(clbLojas, BtnConfirmar);
    setTabOrder(BtnConfirmar, BtnCancelar);

    connect(BtnConfirmar, &QToolButton::clicked, this, [this] { BtnConfirmarClick(); });
    connect(BtnCancelar, &QToolButton::clicked, this, [this] { BtnCancelarClick(); });
    // The window sees its keys before its controls do.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void TFIfoodLojas::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    try {
        CarregaLojas();
    } catch (...) {
        FErro = std::current_exception();
        QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
    }
}

bool TFIfoodLojas::eventFilter(QObject* alvo, QEvent* e)
{
    // The copy passed on below reaches the control (and its parents, when it ignores the key) as any key
    // would, without running the button a second time.
    if (e->type() != QEvent::KeyPress || FRepassando)
        return QDialog::eventFilter(alvo, e);
    const auto* tecla = static_cast<QKeyEvent*>(e);
    const bool confirma = tecla->key() == Qt::Key_F9;
    const bool cancela = tecla->key() == Qt::Key_F10 || tecla->key() == Qt::Key_Escape;
    if (!confirma && !cancela)
        return QDialog::eventFilter(alvo, e);
    // The first receiver of a key is the control that has the focus.
    const QPointer<QObject> controle = alvo;
    QKeyEvent repasse(tecla->type(), tecla->key(), tecla->modifiers(), tecla->nativeScanCode(), tecla->nativeVirtualKey(),
                      tecla->nativeModifiers(), tecla->text(), tecla->isAutoRepeat(), static_cast<quint16>(tecla->count()));
    if (confirma)
        BtnConfirmarClick();
    else
        BtnCancelarClick();
    // Then the key goes on to the focused control unchanged, as the window's key preview leaves it.
    if (controle) {
        FRepassando = true;
        QCoreApplication::sendEvent(controle, &repasse);
        FRepassando = false;
    }
    return true;
}

void TFIfoodLojas::CarregaLojas()
{
    FMerchants.clear();
    clbLojas->clear();
    TzvDataSet& q = FDM.TabLojas;
    q.Close();
    q.Open();
    q.First();
    for (; !q.Eof(); q.Next()) {
        const QString id = Apara(q.FieldByName(QStringLiteral("merchantid")).AsString());
        const QString razao = Apara(q.FieldByName(QStringLiteral("razaosocial")).AsString());
        QString texto = Apara(q.FieldByName(QStringLiteral("nome")).AsString());
        if (!razao.isEmpty())
            texto += QStringLiteral("   (") + razao + QLatin1Char(')');
        if (texto.trimmed().isEmpty())
            texto = id;
        FMerchants << id;
        auto* linha = new QListWidgetItem(texto, clbLojas);
        linha->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        linha->setCheckState(q.FieldByName(QStringLiteral("selecionada")).AsBoolean() ? Qt::Checked : Qt::Unchecked);
    }
    if (clbLojas->count() == 0) {
        lbSubTitulo->setText(QStringLiteral("Nenhuma loja foi retornada pelo iFood para este token."));
        lbSubTitulo->setStyleSheet(QStringLiteral("color: red"));
    }
}

int TFIfoodLojas::TotalMarcadas() const
{
    int total = 0;
    for (int i = 0; i < clbLojas->count(); ++i)
        total += clbLojas->item(i)->checkState() == Qt::Checked ? 1 : 0;
    return total;
}

void TFIfoodLojas::GravaSelecao()
{
    TzvDataSet& q = FDM.TabLoja;
    // Every tick or none: a selection half written would read stores nobody chose.
    TzvTransacao transacao(*FDM.Conexao(), TzvTransacao::Participante);
    try {
        for (int i = 0; i < clbLojas->count() && i < FMerchants.size(); ++i) {
            q.Close();
            q.ParamByName(QStringLiteral("merchantid")).SetAsString(FMerchants.at(i));
            q.Open();
            if (q.IsEmpty() || q.FieldByName(QStringLiteral("codifoodloja")).AsInteger() <= 0)
                continue;
            q.Edit();
            q.FieldByName(QStringLiteral("selecionada")).SetAsBoolean(clbLojas->item(i)->checkState() == Qt::Checked);
            q.Post();
            q.ApplyUpdates();
        }
    } catch (...) {
        q.Cancel();
        q.CancelUpdates();
        throw;
    }
    transacao.Commit();
}

void TFIfoodLojas::BtnConfirmarClick()
{
    if (TotalMarcadas() == 0 && clbLojas->count() > 1
        && !zv::ExibeMensagem(QStringLiteral("Nenhuma loja marcada. A integração vai ler os pedidos de TODAS as lojas do "
                                             "token. Confirma mesmo assim?"),
                              zv::TASimNao))
        return;
    try {
        GravaSelecao();
    } catch (...) {
        // Nothing may leave a button's handler: the caller of the window hears of it once it has closed.
        FErro = std::current_exception();
        reject();
        return;
    }
    accept();
}

void TFIfoodLojas::BtnCancelarClick() { reject(); }

void TFIfoodLojas::RelancaErro()
{
    if (FErro)
        std::rethrow_exception(std::exchange(FErro, nullptr));
}

void InstalaJanelaLojasIfood()
{
    DefineJanelaLojasIfood([](TDMIfood& dm) {
        TFIfoodLojas janela(dm, QApplication::activeWindow());
        janela.exec();
        janela.RelancaErro();
    });
}
