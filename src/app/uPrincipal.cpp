#include "app/uPrincipal.h"

#include "session/dbDMConexao.h"
#include "ui/formularios/uFuncoesFormulariosPadrao.h"
#include "integrations/anotaai/uServicosAnotaAI.h"
#include "integrations/ifood/uServicosIfood.h"
#include "integrations/ifood/uStatusLojaIfood.h"
#include "config/dmUteis.h"
#include "persistence/database/dmDM1.h"
#include "persistence/values/zvExcecao.h"
#include "platform/Dialogos.h"
#include "platform/InstanciaUnica.h"
#include "platform/Log.h"
#include "platform/Relogio.h"
#include "ui/servicos/uBandeja.h"
#include "ui/dialogos/uFuncoesJanelas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

const char* const TFPrincipal::NomeMutex = "QuorvaneIntegracao";

namespace {

const QColor CorVerde(0, 128, 0);
const QColor CorAmarela(212, 172, 13);   // a yellow that stays readable on the white panel
const QColor CorCinza(128, 128, 128);
const QColor CorVermelha(255, 0, 0);
const QColor CorMensagens(255, 241, 211);   // light yellow
constexpr int AlturaJanela = 500;
constexpr int LarguraPainelIfood = 289;
constexpr int AlturaMensagens = 331;
constexpr int MargemPainel = 6;

// The picture behind the panels.
class TImagemFundo : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(102, 153, 216));
        g.setColorAt(1, QColor(40, 76, 140));
        p.fillRect(rect(), g);
    }
};

void DefineCor(QWidget* w, const QColor& cor, QPalette::ColorRole papel = QPalette::WindowText)
{
    QPalette p = w->palette();
    p.setColor(papel, cor);
    w->setPalette(p);
}

QFrame* NovoPainel(QWidget* pai, const QString& nome)
{
    auto* painel = new QFrame(pai);
    painel->setObjectName(nome);
    painel->setFrameShape(QFrame::StyledPanel);
    painel->setAutoFillBackground(true);
    DefineCor(painel, Qt::white, QPalette::Window);
    return painel;
}

void DefineFonte(QWidget* w, int pontos, bool negrito)
{
    QFont f = w->font();
    f.setPointSize(pontos);
    f.setBold(negrito);
    w->setFont(f);
}

QLabel* NovoRotulo(QWidget* pai, const QString& nome, const QString& texto, int pontos, bool negrito)
{
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(nome);
    DefineFonte(rotulo, pontos, negrito);
    rotulo->setWordWrap(true);
    return rotulo;
}

QPushButton* NovoBotao(QWidget* pai, const QString& nome, const QString& texto, QStyle::StandardPixmap glifo)
{
    auto* botao = new QPushButton(pai->style()->standardIcon(glifo), texto, pai);
    botao->setObjectName(nome);
    botao->setFlat(true);
    botao->setCursor(Qt::PointingHandCursor);
    botao->setMinimumHeight(32);
    return botao;
}

QString Horario() { return zv::Agora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); }

} // namespace

TFPrincipal::TFPrincipal(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FPrincipal"));
    // Single border with system menu and minimise box: no resizing, no maximising.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Quorvane Integração"));
    setWindowIcon(zvui::IconePrograma());
    CriaComponentes();
    setFixedSize(LarguraComAnotaAi, AlturaJanela);
    zvui::CentraNaTela(this);
    FormCreate();
}

TFPrincipal::~TFPrincipal()
{
    for (QTimer* t : {tmAtivaApp, tmConsultaAnotaAi, tmVerificaStatusLoja})
        t->stop();
    if (FNaBandeja)
        QGuiApplication::setQuitOnLastWindowClosed(FSairAoFecharAnterior);
}

void TFPrincipal::CriaComponentes()
{
    Image1 = new TImagemFundo(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    setCentralWidget(Image1);

    pnFundo = new QFrame(Image1);
    pnFundo->setObjectName(QStringLiteral("pnFundo"));
    auto* fundo = new QVBoxLayout(Image1);
    fundo->setContentsMargins(0, 0, 0, 0);
    fundo->addWidget(pnFundo);
    auto* lados = new QHBoxLayout(pnFundo);
    lados->setContentsMargins(6, 6, 6, 6);
    lados->setSpacing(6);

    // iFood, on the left.
    pnIfood = NovoPainel(pnFundo, QStringLiteral("pnIfood"));
    pnIfood->setFixedWidth(LarguraPainelIfood);
    auto* ifood = new QVBoxLayout(pnIfood);
    ifood->setContentsMargins(MargemPainel, MargemPainel, MargemPainel, MargemPainel);
    Label2 = NovoRotulo(pnIfood, QStringLiteral("Label2"), QStringLiteral("IFOOD"), 14, true);
    Label2->setAlignment(Qt::AlignCenter);
    DefineCor(Label2, QColor(234, 29, 44));
    btnAtivarIfood = NovoBotao(pnIfood, QStringLiteral("btnAtivarIfood"), QStringLiteral("Ativar Api"),
                               QStyle::SP_DialogApplyButton);
    btnSelecionarLojas = NovoBotao(pnIfood, QStringLiteral("btnSelecionarLojas"), QStringLiteral("Selecionar Lojas"),
                                   QStyle::SP_FileDialogDetailedView);
    btnAtivarIfood->hide();
    btnSelecionarLojas->hide();
    lbStatusIfood = NovoRotulo(pnIfood, QStringLiteral("lbStatusIfood"), QStringLiteral("Loja fechada"), 12, true);
    lbStatusIfood->setAlignment(Qt::AlignCenter);
    lbMotivo = NovoRotulo(pnIfood, QStringLiteral("lbMotivo"), QStringLiteral("."), 9, false);
    lbMotivo->setAlignment(Qt::AlignCenter);
    mMensagens = new QPlainTextEdit(pnIfood);
    mMensagens->setObjectName(QStringLiteral("mMensagens"));
    mMensagens->setReadOnly(true);
    mMensagens->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mMensagens->setFixedHeight(AlturaMensagens);
    QFont fonteMensagens = mMensagens->font();
    fonteMensagens.setPointSize(8);
    // The warning's lines fit the memo's width unbroken, in whichever font this computer has: the panel's
    // width less its margins and frame, the memo's frame, its scroll bar and the text's own margins.
    const int larguraTexto = LarguraPainelIfood - 2 * MargemPainel - 2 * pnIfood->frameWidth() - 2 * mMensagens->frameWidth()
        - mMensagens->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mMensagens->verticalScrollBar())
        - 2 * static_cast<int>(std::ceil(mMensagens->document()->documentMargin())) - 2;
    mMensagens->setFont(zvui::FonteQueCabe(fonteMensagens, LinhasAvisoSemLoja(), larguraTexto));
    DefineCor(mMensagens, CorMensagens, QPalette::Base);
    ifood->addWidget(Label2);
    ifood->addWidget(btnAtivarIfood);
    ifood->addWidget(btnSelecionarLojas);
    ifood->addWidget(lbStatusIfood);
    ifood->addWidget(lbMotivo);
    ifood->addStretch(1);
    ifood->addWidget(mMensagens);
    lados->addWidget(pnIfood);

    // Anota AI fills the rest.
    pnAnotaAi = NovoPainel(pnFundo, QStringLiteral("pnAnotaAi"));
    auto* anota = new QVBoxLayout(pnAnotaAi);
    anota->setContentsMargins(6, 6, 6, 6);
    GroupBox1 = new QGroupBox(QStringLiteral(" Integração Anota AI "), pnAnotaAi);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* grupo = new QVBoxLayout(GroupBox1);
    lnStatusAnotaAI = NovoRotulo(GroupBox1, QStringLiteral("lnStatusAnotaAI"), QString(), 12, true);
    lbUltimaConsultaAnotaAI = new zvui::TRotuloUmaLinha(GroupBox1);
    lbUltimaConsultaAnotaAI->setObjectName(QStringLiteral("lbUltimaConsultaAnotaAI"));
    DefineFonte(lbUltimaConsultaAnotaAI, 9, false);
    FFonteUltimaConsulta = lbUltimaConsultaAnotaAI->font();
    lbUltimaConsultaAnotaAI->installEventFilter(this);
    grupo->addWidget(lnStatusAnotaAI);
    grupo->addWidget(lbUltimaConsultaAnotaAI);
    // The reason of a failed poll, where the technician looks first rather than only in the log.
    lbMotivoAnotaAI = new zvui::TRotuloUmaLinha(GroupBox1);
    lbMotivoAnotaAI->setObjectName(QStringLiteral("lbMotivoAnotaAI"));
    DefineCor(lbMotivoAnotaAI, CorVermelha);
    grupo->addWidget(lbMotivoAnotaAI);
    anota->addWidget(GroupBox1);
    anota->addStretch(1);
    lados->addWidget(pnAnotaAi, 1);

    // MainMenu.
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    Minimizar1 = menuBar()->addAction(QStringLiteral("Minimizar"));
    Minimizar1->setObjectName(QStringLiteral("Minimizar1"));
    Sair1 = menuBar()->addAction(QStringLiteral("Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));

    tmAtivaApp = new QTimer(this);
    tmAtivaApp->setObjectName(QStringLiteral("tmAtivaApp"));
    tmAtivaApp->setInterval(2000);
    tmConsultaAnotaAi = new QTimer(this);
    tmConsultaAnotaAi->setObjectName(QStringLiteral("tmConsultaAnotaAi"));
    tmConsultaAnotaAi->setInterval(5000);
    tmVerificaStatusLoja = new QTimer(this);
    tmVerificaStatusLoja->setObjectName(QStringLiteral("tmVerificaStatusLoja"));
    tmVerificaStatusLoja->setInterval(10000);

    connect(tmAtivaApp, &QTimer::timeout, this, &TFPrincipal::tmAtivaAppTimer);
    connect(tmConsultaAnotaAi, &QTimer::timeout, this, &TFPrincipal::tmConsultaAnotaAiTimer);
    connect(tmVerificaStatusLoja, &QTimer::timeout, this, &TFPrincipal::tmVerificaStatusLojaTimer);
    connect(btnAtivarIfood, &QPushButton::clicked, this, &TFPrincipal::btnAtivarIfoodClick);
    connect(btnSelecionarLojas, &QPushButton::clicked, this, &TFPrincipal::btnSelecionarLojasClick);
    connect(Minimizar1, &QAction::triggered, this, &TFPrincipal::AppEvents1Minimize);
    connect(Sair1, &QAction::triggered, this, &TFPrincipal::Sair1Click);

    QStatusLoja.SetSQL(QStringLiteral("select codintegracao,statusloja from integracao"));
    QStatusLoja.CachedUpdates = true;
    QStatusLoja.UpdatingTable = QStringLiteral("integracao");
    QStatusLoja.KeyFields = QStringLiteral("codintegracao");
}

bool TFPrincipal::eventFilter(QObject* alvo, QEvent* e)
{
    if (alvo == lbUltimaConsultaAnotaAI && e->type() == QEvent::Resize)
        AjustaFonteUltimaConsulta();
    return QMainWindow::eventFilter(alvo, e);
}

void TFPrincipal::AjustaFonteUltimaConsulta()
{
    // The time of the last poll stays on the line of its words in the panel's font size, measured in the
    // room the layout gave it (there is none yet while the window is being made): condensed where this
    // computer's font is too wide for it, and cut at its end only where even that does not fit.
    const QFont fonte = zvui::FonteQueCabe(FFonteUltimaConsulta,
                                           {QStringLiteral("Última Consulta: 00/00/0000 00:00:00"),
                                            QStringLiteral("Erro ao Consultar: 00/00/0000 00:00:00")},
                                           lbUltimaConsultaAnotaAI->contentsRect().width(),
                                           QFontInfo(FFonteUltimaConsulta).pixelSize());
    if (fonte != lbUltimaConsultaAnotaAI->font())
        lbUltimaConsultaAnotaAI->setFont(fonte);
}

bool TFPrincipal::VerificaInstanciaUnica()
{
    if (!zv::CriaMutexNomeado(QString::fromLatin1(NomeMutex)))
        return true;
    zv::ExibeMensagem(QStringLiteral("O Quorvane Integração Já Estava Aberto"), zv::TAPressioneESC);
    return false;
}

void TFPrincipal::FormCreate()
{
    if (!VerificaInstanciaUnica()) {
        // Never shown; the caller ends the program.
        FRecusada = true;
        return;
    }
    lnStatusAnotaAI->clear();
    lbUltimaConsultaAnotaAI->DefineTexto(QString());
    RxTrayIcon1 = new zvui::TBandeja(windowIcon(), QStringLiteral("Quorvane Integração"), this);
    RxTrayIcon1->OnDblClick = [this] { RxTrayIcon1DblClick(); };
    tmAtivaApp->start();
}

void TFPrincipal::setVisible(bool visible)
{
    if (visible && FRecusada)
        return;
    QMainWindow::setVisible(visible);
}

void TFPrincipal::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    FormShow();
}

void TFPrincipal::FormShow()
{
    Versao = VersaoPrograma;
    setWindowTitle(QStringLiteral("Integração - V: ") + QString::number(Versao));
}

void TFPrincipal::GravaErro(const QString& funcao, const std::exception& e)
{
    zv::GravaLog(QStringLiteral("Principal"), QString(), funcao, QString::fromUtf8(e.what()), true, false);
}

void TFPrincipal::tmAtivaAppTimer()
{
    tmAtivaApp->stop();
    // A first failure is shown; the attempts after it are logged only, so a database that stays away
    // does not pile message windows up.
    std::optional<zv::TPassoAutomatico> automatico;
    if (FTentativasInicio++ > 0)
        automatico.emplace();
    try {
        TDMUteis::NaConexaoPrincipal(TDMUteis::Instancia().QConfiguracao).Open();
        LimpaStatusLoja();
    } catch (const std::exception& e) {
        GravaErro(QStringLiteral("tmAtivaAppTimer"), e);
        // Without this step neither integration would start in this run. A session lost under it (the
        // server restarted, the backend ended) is opened again at the connection's next use, so the step
        // runs again until it completes, as the poll does once it runs.
        tmAtivaApp->setInterval(IntervaloNovaTentativaInicio);
        tmAtivaApp->start();
        return;
    }
    setFixedWidth(LarguraComAnotaAi);
    lbUltimaConsultaAnotaAI->DefineTexto(QString());
    // Each integration starts on its own: a failure of one leaves the other running.
    IniciaAnotaAi();
    IniciaIfood();
}

void TFPrincipal::IniciaAnotaAi()
{
    bool ativo = false;
    try {
        ativo = ServicosAnotaAI()->AtivarAnotaAI();
    } catch (const std::exception& e) {
        GravaErro(QStringLiteral("AtivarAnotaAI"), e);
    }
    if (!ativo) {
        pnAnotaAi->hide();
        setFixedWidth(LarguraSemAnotaAi);
        lnStatusAnotaAI->setText(QStringLiteral("Não Integrado"));
        DefineCor(lnStatusAnotaAI, CorVermelha);
        return;
    }
    pnAnotaAi->show();
    setFixedWidth(LarguraComAnotaAi);
    lnStatusAnotaAI->setText(QStringLiteral("Ativo"));
    DefineCor(lnStatusAnotaAI, palette().color(QPalette::Highlight));
    const TzvDataSet& cfg = TDMUteis::Instancia().QConfiguracao;
    const qint64 segundos =
        cfg.IsEmpty() ? 0 : cfg.FieldByName(QStringLiteral("tempoconsultapedidoanotaai")).AsInteger();
    tmConsultaAnotaAi->setInterval(static_cast<int>(std::clamp<qint64>(segundos * 1000, 0, INT_MAX)));
    ReiniciaConsultaAnotaAi();
}

void TFPrincipal::ReiniciaConsultaAnotaAi()
{
    // An interval of 0 means never: a Qt timer of 0 would fire at every pass of the event loop.
    if (tmConsultaAnotaAi->interval() > 0)
        tmConsultaAnotaAi->start();
}

void TFPrincipal::IniciaIfood()
{
    const TzvDataSet& cfg = TDMUteis::Instancia().QConfiguracao;
    if (cfg.IsEmpty() || !cfg.FieldByName(QStringLiteral("integracaoifood")).AsBoolean()) {
        lbStatusIfood->setText(QStringLiteral("Não Integrado"));
        DefineCor(lbStatusIfood, CorVermelha);
        pnIfood->setEnabled(false);
        return;
    }
    try {
        const auto ifood = ServicosIfood();
        ifood->CriaDM();
        if (!ifood->VerificaAtivo()) {
            btnAtivarIfood->show();
            tmVerificaStatusLoja->stop();
            return;
        }
        // Without its address or client credentials no token can come: saying that the authorization
        // expired would send the user to an activation that cannot work either.
        const QString problema = ifood->ProblemaConfiguracao();
        if (!problema.isEmpty()) {
            lbStatusIfood->setText(QStringLiteral("Ifood não configurado"));
            DefineCor(lbStatusIfood, CorVermelha);
            lbMotivo->setText(problema);
            DefineCor(lbMotivo, CorVermelha);
            tmVerificaStatusLoja->stop();
            zv::GravaLog(QStringLiteral("Integracao Ifood"), QString(), QStringLiteral("IniciaIfood"), problema, false, false);
            return;
        }
        if (!ifood->GetToken()) {
            zv::ExibeMensagem(QStringLiteral("Código de autorização Ifood expirado. Ative o App Novamente"),
                              zv::TAPressioneESC);
            btnAtivarIfood->show();
            return;
        }
        btnAtivarIfood->hide();
        btnSelecionarLojas->show();
        ifood->AtualizaToken();
        ifood->CarregaLojasSelecionadas();
        if (ifood->TotalLojasSelecionadas() == 0) {
            try {
                ifood->AtualizaLojas();
            } catch (const std::exception& e) {
                zv::GravaLog(QStringLiteral("Integracao Ifood"), QString(), QStringLiteral("AtualizaLojas"),
                             QString::fromUtf8(e.what()), true, false);
            }
        }
        AcompanhaLoja(*ifood);
    } catch (const std::exception& e) {
        GravaErro(QStringLiteral("IniciaIfood"), e);
    }
}

void TFPrincipal::AcompanhaLoja(IServicosIfood& ifood)
{
    ifood.GetStatusLoja();
    ExibeStatusLoja();
    ifood.AtivaPolling();
    tmVerificaStatusLoja->start();
}

void TFPrincipal::tmConsultaAnotaAiTimer()
{
    tmConsultaAnotaAi->stop();
    const zv::TPassoAutomatico automatico;
    try {
        ServicosAnotaAI()->ConsultarPedidosAnotaAI(1);
        lbUltimaConsultaAnotaAI->DefineTexto(QStringLiteral("Última Consulta: ") + Horario());
        DefineCor(lbUltimaConsultaAnotaAI, palette().color(QPalette::Highlight));
        lbMotivoAnotaAI->DefineTexto(QString());
        QCoreApplication::processEvents();
    } catch (const std::exception& e) {
        lbUltimaConsultaAnotaAI->DefineTexto(QStringLiteral("Erro ao Consultar: ") + Horario());
        DefineCor(lbUltimaConsultaAnotaAI, CorVermelha);
        lbMotivoAnotaAI->DefineTexto(QString::fromUtf8(e.what()));
        QCoreApplication::processEvents();
        // Logged only: a failure that lasts would otherwise stop the window with a message at every tick.
        zv::GravaLog(QStringLiteral("Integracao Anotaai"), QString(), QStringLiteral("ConsultaPedidos"),
                     QString::fromUtf8(e.what()), false, false);
    }
    // Counted from the end of this poll, so polls never overlap.
    ReiniciaConsultaAnotaAi();
}

void TFPrincipal::tmVerificaStatusLojaTimer()
{
    const zv::TPassoAutomatico automatico;
    try {
        ExibeStatusLoja();
    } catch (const std::exception& e) {
        // Every ten seconds: logged only, so a lasting failure does not pile messages up on the screen.
        zv::GravaLog(QStringLiteral("Integracao Ifood"), QString(), QStringLiteral("ExibeStatusLoja"),
                     QString::fromUtf8(e.what()), false, false);
    }
}

void TFPrincipal::AbreStatusLoja()
{
    TzvConexao* conexao = &TDMConexao::Instancia().DBPostgres;
    if (QStatusLoja.Connection() != conexao)
        QStatusLoja.SetConnection(conexao);
    QStatusLoja.Close();
    QStatusLoja.Open();
}

void TFPrincipal::LimpaStatusLoja()
{
    AbreStatusLoja();
    // Without an integration row there is no old status to hide.
    if (QStatusLoja.IsEmpty())
        return;
    QStatusLoja.Edit();
    QStatusLoja.FieldByName(QStringLiteral("statusloja")).SetAsString(QString());
    QStatusLoja.Post();
    QStatusLoja.ApplyUpdates();
}

void TFPrincipal::ExibeStatusLoja()
{
    AbreStatusLoja();
    const QString texto =
        QStatusLoja.IsEmpty() ? QString() : QStatusLoja.FieldByName(QStringLiteral("statusloja")).AsString();
    const auto status = TiStatusLoja::New(texto);
    lbStatusIfood->setText(status->Titulo);
    lbMotivo->setText(status->SubTitulo);
    FLinhasMensagens.clear();
    mMensagens->clear();
    const QColor* cor = nullptr;
    if (status->Status == QLatin1String("OK"))
        cor = &CorVerde;
    else if (status->Status == QLatin1String("WARNING"))
        cor = &CorAmarela;
    else if (status->Status == QLatin1String("CLOSED"))
        cor = &CorCinza;
    else if (status->Status == QLatin1String("ERROR"))
        cor = &CorVermelha;
    if (cor) {
        DefineCor(lbStatusIfood, *cor);
        DefineCor(lbMotivo, *cor);
    }
    QStringList linhas;
    for (const TiMensagem& m : status->Mensagens)
        linhas << m.Titulo << QString() << m.SubTitulo << QString(23, QLatin1Char('-'));
    AdicionaMensagens(linhas);
    ExibeAvisoSemLoja();
}

void TFPrincipal::ExibeAvisoSemLoja()
{
    const auto ifood = ServicosIfood();
    if (ifood->TotalLojasSelecionadas() != 0 || ifood->TotalLojasDisponiveis() < 2)
        return;
    AdicionaMensagens(LinhasAvisoSemLoja());
}

QStringList TFPrincipal::LinhasAvisoSemLoja() const
{
    const QString faixa(35, QLatin1Char('='));
    return {QString(), faixa, QStringLiteral("ATENÇÃO: lendo TODAS as lojas"), faixa, QString(),
            QStringLiteral("O token enxerga mais de uma loja e nenhuma foi"),
            QStringLiteral("marcada para esta instalação."), QString(),
            QStringLiteral("Se a outra loja também usa a integração, as duas"),
            QStringLiteral("vão disputar os mesmos pedidos."), QString(),
            QStringLiteral("Clique em \"") + btnSelecionarLojas->text() + QStringLiteral("\" e marque as lojas"),
            QStringLiteral("desta unidade.")};
}

void TFPrincipal::AdicionaMensagens(const QStringList& linhas)
{
    if (linhas.isEmpty())
        return;
    // Kept as lines, so that a first empty line is not lost as the editor would lose it.
    FLinhasMensagens << linhas;
    mMensagens->setPlainText(FLinhasMensagens.join(QLatin1Char('\n')));
}

void TFPrincipal::btnAtivarIfoodClick()
{
    try {
        ServicosIfood()->GetUserCode();
    } catch (const std::exception& e) {
        GravaErro(QStringLiteral("btnAtivarIfoodClick"), e);
    }
}

void TFPrincipal::btnSelecionarLojasClick()
{
    const auto ifood = ServicosIfood();
    try {
        ifood->SelecionarLojas();
    } catch (const std::exception& e) {
        zv::ExibeMensagem(QStringLiteral("Não foi possível carregar as lojas do Ifood: ") + QString::fromUtf8(e.what()),
                          zv::TAPressioneESC);
        return;
    }
    try {
        AcompanhaLoja(*ifood);
    } catch (const std::exception& e) {
        GravaErro(QStringLiteral("btnSelecionarLojasClick"), e);
    }
}

void TFPrincipal::AppEvents1Minimize()
{
    if (!RxTrayIcon1 || !RxTrayIcon1->Icone()) {
        // No notification area: an ordinary minimised window, still reachable from the task bar.
        if (!isMinimized())
            showMinimized();
        return;
    }
    if (!FNaBandeja) {
        // A message window closed while this one is hidden must not end the program.
        FSairAoFecharAnterior = QGuiApplication::quitOnLastWindowClosed();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        FNaBandeja = true;
    }
    hide();
    setWindowState(windowState() | Qt::WindowMinimized);
}

void TFPrincipal::RxTrayIcon1DblClick()
{
    if (FNaBandeja) {
        QGuiApplication::setQuitOnLastWindowClosed(FSairAoFecharAnterior);
        FNaBandeja = false;
    }
    showNormal();
    raise();
    activateWindow();
}

void TFPrincipal::Sair1Click() { close(); }

void TFPrincipal::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // Minimising from the title bar or the task bar hides into the notification area too; after the
    // state change has been handled, not inside it.
    if (e->type() == QEvent::WindowStateChange && isMinimized() && isVisible() && RxTrayIcon1
        && RxTrayIcon1->Icone())
        QTimer::singleShot(0, this, [this] {
            if (isMinimized() && isVisible())
                AppEvents1Minimize();
        });
}

bool TFPrincipal::FormClose()
{
    if (!zv::ExibeMensagem(QStringLiteral("Você deseja fechar o Programa?"), zv::TASimNao))
        return false;
    try {
        TzvDataSet& backup = TDMConexao::Instancia().TabConfiguracaoBackup;
        backup.Close();
        backup.Open();
    } catch (const std::exception& e) {
        // The program still closes: a database that cannot be reached must not keep it open.
        zv::GravaLog(QStringLiteral("Principal"), QString(), QStringLiteral("FormClose"), QString::fromUtf8(e.what()),
                     false, false);
    }
    SalvaConfiguracaoFormulario(this, CodigoUltimaOrdenacao);
    for (QTimer* t : {tmAtivaApp, tmConsultaAnotaAi, tmVerificaStatusLoja})
        t->stop();
    return true;
}

void TFPrincipal::closeEvent(QCloseEvent* e)
{
    if (FRecusada || FormClose())
        e->accept();
    else
        e->ignore();
}
