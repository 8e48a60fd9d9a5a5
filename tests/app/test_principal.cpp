// The main window on the offscreen platform, on a company database of its own, with test doubles of the
// iFood client and the Anota AI integration installed where the real ones plug in. Timers are driven by
// calling their handlers, and the clock is fixed.
#include "app/uPrincipal.h"
#include "config/dmUteis.h"
#include "session/dbDMConexao.h"
#include "fakes/FakeAnotaAI.h"
#include "integrations/anotaai/uDMAnotaAI.h"
#include "integrations/anotaai/uServicosAnotaAI.h"
#include "integrations/ifood/uServicosIfood.h"
#include "persistence/database/dmDM1.h"
#include "persistence/values/zvExcecao.h"
#include "platform/Configuracoes.h"
#include "platform/InstanciaUnica.h"
#include "platform/Log.h"
#include "platform/PastaPrograma.h"
#include "platform/Regional.h"
#include "platform/Relogio.h"
#include "support/BancoTeste.h"
#include "support/DialogosRoteiro.h"
#include "support/TextosCabem.h"
#include "ui/dialogos/uFuncoesJanelas.h"
#include "ui/servicos/uBandeja.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTextDocument>
#include <QToolTip>
#include <QFontInfo>
#include <QFontMetrics>

#include <cmath>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace QuorvaneTest;

namespace {

const QDateTime Momento(QDate(2026, 3, 14), QTime(9, 5, 7));

QColor CorTexto(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

// A widget's tooltip as Qt shows it: its text as the tooltip window reads it (rich text when the text
// looks like HTML), that window's height and its line height.
struct Dica {
    QString Texto;
    int Altura = 0, Linha = 0;
};
Dica MostraDica(QWidget* w)
{
    QToolTip::showText(w->mapToGlobal(QPoint(2, 2)), w->toolTip(), w);
    Dica d;
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        auto* rotulo = qobject_cast<QLabel*>(janela);
        if (!rotulo || rotulo->objectName() != QLatin1String("qtooltip_label") || !rotulo->isVisible())
            continue;
        d.Texto = rotulo->text();
        if (rotulo->textFormat() == Qt::RichText || (rotulo->textFormat() == Qt::AutoText && Qt::mightBeRichText(d.Texto))) {
            QTextDocument documento;
            documento.setHtml(d.Texto);
            d.Texto = documento.toPlainText();
        }
        d.Altura = rotulo->height();
        d.Linha = rotulo->fontMetrics().lineSpacing();
    }
    QToolTip::hideText();
    return d;
}

// The iFood client as the window sees it: every call recorded, answers scripted. Its
// status download stores the scripted answer in integracao.statusloja, as the real client does.
struct IfoodDuble : IServicosIfood {
    const BancoTemporario* Banco = nullptr;
    bool Ativo = true;
    bool Token = true;
    int Selecionadas = 1;
    int Disponiveis = 1;
    QString Status;               // stored by GetStatusLoja when not empty
    QString FalhaAtualizaLojas;   // AtualizaLojas raises it when not empty
    QString FalhaSelecionar;      // SelecionarLojas raises it when not empty
    QString Problema;             // ProblemaConfiguracao
    QStringList Chamadas;
    std::string StatusAoBaixar;   // integracao.statusloja when GetStatusLoja was called

    QString ProblemaConfiguracao() override { return Problema; }
    void CriaDM() override { Chamadas << QStringLiteral("CriaDM"); }
    bool VerificaAtivo() override { Chamadas << QStringLiteral("VerificaAtivo"); return Ativo; }
    bool GetToken() override { Chamadas << QStringLiteral("GetToken"); return Token; }
    void AtualizaToken() override { Chamadas << QStringLiteral("AtualizaToken"); }
    void CarregaLojasSelecionadas() override { Chamadas << QStringLiteral("CarregaLojasSelecionadas"); }
    int TotalLojasSelecionadas() override { return Selecionadas; }
    int TotalLojasDisponiveis() override { return Disponiveis; }
    void AtualizaLojas() override
    {
        Chamadas << QStringLiteral("AtualizaLojas");
        if (!FalhaAtualizaLojas.isEmpty())
            throw Exception(FalhaAtualizaLojas);
    }
    bool GetStatusLoja() override
    {
        Chamadas << QStringLiteral("GetStatusLoja");
        StatusAoBaixar = Banco->Valor("select coalesce(string_agg(statusloja, '|'), '<nenhuma>') from integracao");
        if (Status.isEmpty())
            return false;
        GravaStatus(*Banco, Status);
        return Status.contains(QStringLiteral("\"OK\""));
    }
    void AtivaPolling() override { Chamadas << QStringLiteral("AtivaPolling"); }
    bool GetUserCode() override { Chamadas << QStringLiteral("GetUserCode"); return true; }
    void SelecionarLojas() override
    {
        Chamadas << QStringLiteral("SelecionarLojas");
        if (!FalhaSelecionar.isEmpty())
            throw Exception(FalhaSelecionar);
    }

    static void GravaStatus(const BancoTemporario& banco, const QString& json)
    {
        banco.Executa("delete from integracao; insert into integracao (statusloja) values ($json$"
                      + json.toStdString() + "$json$)");
    }
};

struct AnotaAiDuble : IServicosAnotaAI {
    bool Ativo = true;
    QString Falha;                            // the poll raises it when not empty
    std::vector<int> Paginas;                 // page of every poll
    std::vector<bool> TimerAtivoNaConsulta;   // was the window's timer running during the poll
    std::function<bool()> TimerAtivo;

    bool AtivarAnotaAI() override { return Ativo; }
    void ConsultarPedidosAnotaAI(int Pagina) override
    {
        Paginas.push_back(Pagina);
        TimerAtivoNaConsulta.push_back(TimerAtivo && TimerAtivo());
        if (!Falha.isEmpty())
            throw Exception(Falha);
    }
};

class Principal : public BancoTeste {
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        ASSERT_TRUE(FPasta.isValid());
        zv::DefinePastaPrograma(FPasta.path());
        zv::DefinePastaTravas(FPasta.path());
        zv::DefineRelogio([] { return Momento; });
        FIfood = std::make_shared<IfoodDuble>();
        FIfood->Banco = &Banco();
        FAnota = std::make_shared<AnotaAiDuble>();
        FIfoodAnterior = InstalaServicosIfood(FIfood);
        FAnotaAnterior = InstalaServicosAnotaAI(FAnota);

        FDM1 = std::make_unique<TDM1>();
        FUteis = std::make_unique<TDMUteis>();
        FConexao = std::make_unique<TDMConexao>();
        TzvConexao& c = FConexao->DBPostgres;
        c.Server = QString::fromStdString(Banco().Servidor().host);
        c.Port = QString::fromStdString(Banco().Servidor().porta).toInt();
        c.Username = QString::fromStdString(Banco().Servidor().usuario);
        c.Database = QString::fromStdString(Banco().Nome());
        c.Connect();
    }
    void TearDown() override
    {
        FJanela.reset();
        if (FAnotaAiReal) {
            delete DMAnotaAI;
            zv::LimpaConfiguracoesTeste();
        }
        FConexao.reset();
        FDM1.reset();
        InstalaServicosIfood(FIfoodAnterior);
        InstalaServicosAnotaAI(FAnotaAnterior);
        zvui::TBandeja::DefineDisponivelTeste(std::nullopt);
        zv::LiberaMutexNomeado(QString::fromLatin1(TFPrincipal::NomeMutex));
        zv::DefinePastaTravas(QString());
        zv::DefineRelogio({});
        zv::DefinePastaPrograma(QString());
        BancoTeste::TearDown();
    }

    void Configura(bool ifood, int segundosAnotaAi)
    {
        Banco().Executa("update configuracao2 set integracaoifood = " + std::string(ifood ? "true" : "false")
                        + ", tempoconsultapedidoanotaai = " + std::to_string(segundosAnotaAi));
    }

    // The real Anota AI integration in place of its double, switched on and pointed at the partner's fake.
    void LigaAnotaAi(const fake::FakeAnotaAI& parceiro)
    {
        zv::DefineConfiguracaoTeste(QStringLiteral("anotaai"), QStringLiteral("url_base"), QString::fromStdString(parceiro.UrlBase()));
        zv::DefineConfiguracaoTeste(QStringLiteral("anotaai"), QStringLiteral("tempo_limite_ms"), QStringLiteral("15000"));
        Banco().Executa("insert into config (chave, nome, identificador, conteudo) values ('anotaai', 'ativo', '', 'True')");
        InstalaIntegracaoAnotaAI();
        FAnotaAiReal = true;
    }

    // The window as the program creates it, with its start-up run at once instead of after 2 s.
    TFPrincipal& Inicia(bool ifood = false, int segundosAnotaAi = 30)
    {
        Configura(ifood, segundosAnotaAi);
        FJanela = std::make_unique<TFPrincipal>();
        EXPECT_TRUE(FJanela->tmAtivaApp->isActive());
        EXPECT_EQ(FJanela->tmAtivaApp->interval(), 2000);
        FJanela->show();
        FJanela->tmAtivaAppTimer();
        EXPECT_FALSE(FJanela->tmAtivaApp->isActive());
        FAnota->TimerAtivo = [j = FJanela.get()] { return j->tmConsultaAnotaAi->isActive(); };
        return *FJanela;
    }

    QString Log() const
    {
        QFile f(zv::ArquivoLog());
        return f.open(QIODevice::ReadOnly) ? zv::Regional::DeWindows1252(f.readAll()) : QString();
    }

    QTemporaryDir FPasta;
    DialogosRoteirizados FDialogos;
    std::shared_ptr<IfoodDuble> FIfood;
    std::shared_ptr<AnotaAiDuble> FAnota;
    std::shared_ptr<IServicosIfood> FIfoodAnterior;
    std::shared_ptr<IServicosAnotaAI> FAnotaAnterior;
    std::unique_ptr<TDM1> FDM1;
    std::unique_ptr<TDMUteis> FUteis;
    std::unique_ptr<TDMConexao> FConexao;
    std::unique_ptr<TFPrincipal> FJanela;
    bool FAnotaAiReal = false;
};

} // namespace

TEST_F(Principal, CaptionAndVersionWhenShown)
{
    TFPrincipal& j = Inicia();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Integração - V: 23"));
    EXPECT_EQ(j.Versao, 23);
    EXPECT_EQ(j.lbStatusIfood->text(), QStringLiteral("Não Integrado"));
}

TEST_F(Principal, AnotaAiOffHidesItsPanelAndNeverPolls)
{
    FAnota->Ativo = false;
    TFPrincipal& j = Inicia(false, 1);
    EXPECT_TRUE(j.pnAnotaAi->isHidden());
    EXPECT_EQ(j.width(), TFPrincipal::LarguraSemAnotaAi);
    EXPECT_EQ(j.lnStatusAnotaAI->text(), QStringLiteral("Não Integrado"));
    EXPECT_EQ(CorTexto(j.lnStatusAnotaAI), QColor(Qt::red));
    EXPECT_FALSE(j.tmConsultaAnotaAi->isActive());
    EXPECT_TRUE(FAnota->Paginas.empty());
}

TEST_F(Principal, AnotaAiOnPollsAtTheConfiguredIntervalAndNeverAtZero)
{
    struct Caso {
        int segundos;
        bool ativo;
    };
    for (const Caso c : {Caso{30, true}, Caso{0, false}}) {
        SCOPED_TRACE(c.segundos);
        FAnota->Paginas.clear();
        FAnota->TimerAtivoNaConsulta.clear();
        TFPrincipal& j = Inicia(false, c.segundos);
        EXPECT_FALSE(j.pnAnotaAi->isHidden());
        EXPECT_EQ(j.width(), TFPrincipal::LarguraComAnotaAi);
        EXPECT_EQ(j.lnStatusAnotaAI->text(), QStringLiteral("Ativo"));
        EXPECT_EQ(CorTexto(j.lnStatusAnotaAI), j.palette().color(QPalette::Highlight));
        EXPECT_EQ(j.tmConsultaAnotaAi->isActive(), c.ativo);
        EXPECT_EQ(j.tmConsultaAnotaAi->interval(), c.segundos * 1000);

        // One tick: the whole list from page 1, with the timer stopped meanwhile, then started again.
        j.tmConsultaAnotaAiTimer();
        ASSERT_EQ(FAnota->Paginas, std::vector<int>{1});
        EXPECT_EQ(FAnota->TimerAtivoNaConsulta, std::vector<bool>{false});
        EXPECT_EQ(j.lbUltimaConsultaAnotaAI->text(), QStringLiteral("Última Consulta: 14/03/2026 09:05:07"));
        EXPECT_EQ(j.tmConsultaAnotaAi->isActive(), c.ativo);
        if (!c.ativo) {
            // A Qt timer of 0 ms would fire at the next pass of the event loop.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            EXPECT_EQ(FAnota->Paginas.size(), 1u);
        }
        FJanela.reset();
    }
}

TEST_F(Principal, AnotaAiPollsByItsTimer)
{
    TFPrincipal& j = Inicia(false, 1);
    ASSERT_TRUE(j.tmConsultaAnotaAi->isActive());
    EXPECT_EQ(j.tmConsultaAnotaAi->interval(), 1000);
    // Two ticks of the timer itself, as its interval would give them.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(QMetaObject::invokeMethod(j.tmConsultaAnotaAi, "timeout", Qt::DirectConnection));
    EXPECT_EQ(FAnota->Paginas.size(), 2u);
    EXPECT_TRUE(j.tmConsultaAnotaAi->isActive());
    for (bool ativo : FAnota->TimerAtivoNaConsulta)
        EXPECT_FALSE(ativo);
    EXPECT_TRUE(j.lbUltimaConsultaAnotaAI->text().startsWith(QStringLiteral("Última Consulta: ")));
}

TEST_F(Principal, FailedPollShowsTheFailureLogsItAndPollsAgainLater)
{
    FAnota->Falha = QStringLiteral("Falha ao ler a página 2");
    TFPrincipal& j = Inicia(false, 30);
    j.tmConsultaAnotaAiTimer();
    EXPECT_EQ(j.lbUltimaConsultaAnotaAI->text(), QStringLiteral("Erro ao Consultar: 14/03/2026 09:05:07"));
    EXPECT_EQ(CorTexto(j.lbUltimaConsultaAnotaAI), QColor(Qt::red));
    // A reason that fits is shown whole.
    EXPECT_EQ(j.lbMotivoAnotaAI->text(), FAnota->Falha);
    EXPECT_EQ(MostraDica(j.lbMotivoAnotaAI).Texto, FAnota->Falha);
    EXPECT_EQ(CorTexto(j.lbMotivoAnotaAI), QColor(Qt::red));
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{}) << "a failing poll never stops the window with a message";
    const QString log = Log();
    EXPECT_TRUE(log.contains(QStringLiteral("Falha ao ler a página 2")));
    EXPECT_TRUE(log.contains(QStringLiteral("Modulo      : Integracao Anotaai")));
    EXPECT_TRUE(log.contains(QStringLiteral("Função      : ConsultaPedidos")));
    EXPECT_TRUE(j.tmConsultaAnotaAi->isActive());
    EXPECT_EQ(j.tmConsultaAnotaAi->interval(), 30000);

    // The next poll succeeds and replaces the failure.
    FAnota->Falha.clear();
    j.tmConsultaAnotaAiTimer();
    EXPECT_EQ(j.lbUltimaConsultaAnotaAI->text(), QStringLiteral("Última Consulta: 14/03/2026 09:05:07"));
    EXPECT_EQ(j.lbMotivoAnotaAI->text(), QString());
    EXPECT_EQ(j.lbMotivoAnotaAI->toolTip(), QString());
}

// The real poll against the partner's fake answering its list with a failure: the reason it raises is
// longer than the panel is wide, so the panel shows it cut on one line; the tooltip shows it as it came
// (an HTML page as its text, not drawn as a page), cut where the poll cuts an answer, and the log holds
// it whole.
TEST_F(Principal, FailedPollOfThePartnerShowsItsReasonOnOneLineAndAsItCameInTheTooltip)
{
    fake::FakeAnotaAI parceiro;
    LigaAnotaAi(parceiro);

    const std::string pagina = "<html>\r\n<head><title>502 Bad Gateway</title></head>\r\n<body>\r\n"
                               "<center><h1>502 Bad Gateway</h1></center>\r\n<hr><center>nginx</center>\r\n</body>\r\n</html>\r\n";
    std::string recusa;
    while (recusa.size() < 12000)
        recusa += "A chave de integração desta loja não confere com a cadastrada no painel do parceiro. ";
    struct Caso {
        const char* nome;
        fake::Resposta resposta;
        QString trecho;   // what the reason holds of the answer
    };
    const Caso casos[] = {
        {"server error", fake::Resposta(500, "Internal Server Error", "text/plain"), QStringLiteral("HTTP 500 Internal Server Error")},
        {"HTML page", fake::Resposta(502, pagina, "text/html"), QStringLiteral("<h1>502 Bad Gateway</h1>")},
        {"long refusal", fake::Resposta(200, fake::FakeAnotaAI::Json{{"success", false}, {"message", recusa}}.dump()),
         QString::fromStdString(recusa).trimmed()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        parceiro.Servidor().Responde("GET", "/partnerauth/ping/list", c.resposta);
        TFPrincipal& j = Inicia(false, 30);
        ASSERT_EQ(j.lnStatusAnotaAI->text(), QStringLiteral("Ativo"));
        j.tmConsultaAnotaAiTimer();
        EXPECT_EQ(j.lbUltimaConsultaAnotaAI->text(), QStringLiteral("Erro ao Consultar: 14/03/2026 09:05:07"));

        const QString motivo = j.lbMotivoAnotaAI->Texto();
        EXPECT_TRUE(motivo.startsWith(QStringLiteral("Falha na consulta de pedidos Anota AI (página 1): "))) << motivo.toStdString();
        EXPECT_TRUE(motivo.contains(c.trecho)) << motivo.toStdString();
        EXPECT_TRUE(Log().contains(motivo));
        const QString visto = j.lbMotivoAnotaAI->text();
        ASSERT_TRUE(visto.endsWith(QChar(0x2026))) << visto.toStdString();
        EXPECT_TRUE(motivo.simplified().startsWith(visto.chopped(1))) << visto.toStdString();
        EXPECT_LE(j.lbMotivoAnotaAI->fontMetrics().horizontalAdvance(visto), j.lbMotivoAnotaAI->contentsRect().width());
        EXPECT_LE(j.lbMotivoAnotaAI->height(), 2 * j.lbMotivoAnotaAI->fontMetrics().height()) << "one line";
        // The long reason never widens the window nor pushes the label past its panel.
        EXPECT_EQ(j.width(), TFPrincipal::LarguraComAnotaAi);
        EXPECT_TRUE(j.pnAnotaAi->rect().contains(QRect(j.lbMotivoAnotaAI->mapTo(j.pnAnotaAi, QPoint()), j.lbMotivoAnotaAI->size())));

        const Dica dica = MostraDica(j.lbMotivoAnotaAI);
        const QString esperada = motivo.size() > zvui::TRotuloUmaLinha::TamanhoDica
            ? motivo.left(zvui::TRotuloUmaLinha::TamanhoDica) + QChar(0x2026) : motivo;
        EXPECT_EQ(dica.Texto.simplified().toStdString(), esperada.simplified().toStdString());
        EXPECT_LE(dica.Altura, 12 * dica.Linha) << "a tooltip of a few lines";
        FJanela.reset();
    }
}

// The main connection's session ends before the start-up step runs (a server restart, a backend ended):
// the step fails, and runs again every 30 s until the connection is made again; then both integrations
// start: the real Anota AI integration polls the partner's fake, the iFood client starts its polling.
TEST_F(Principal, AStartUpStepCutByALostConnectionRunsAgainAndBothIntegrationsStart)
{
    fake::FakeAnotaAI parceiro;
    LigaAnotaAi(parceiro);
    FIfood->Status = QStringLiteral(R"([{"state":"OK","message":{"title":"Loja aberta","subtitle":"Tudo certo"}}])");
    Configura(true, 30);
    FJanela = std::make_unique<TFPrincipal>();
    TFPrincipal& j = *FJanela;
    j.show();
    const auto tique = [](QTimer* t) { ASSERT_TRUE(QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection)); };

    const auto cortaConexao = [this] {
        const std::string pid = FConexao->DBPostgres.Executa("select pg_backend_pid()").Valor(0, 0).toStdString();
        ASSERT_EQ(Banco().Valor("select pg_terminate_backend(" + pid + ", 10000)"), "t");
    };

    // Cut before the first attempt, and again before the second: the first failure is shown, the later
    // ones are only logged.
    for (int tentativa = 1; tentativa <= 2; ++tentativa) {
        SCOPED_TRACE(tentativa);
        cortaConexao();
        const qsizetype mensagens = FDialogos->Mensagens().size();
        tique(j.tmAtivaApp);
        EXPECT_TRUE(FIfood->Chamadas.isEmpty());
        EXPECT_FALSE(j.tmConsultaAnotaAi->isActive());
        EXPECT_TRUE(j.lnStatusAnotaAI->text().isEmpty());
        ASSERT_TRUE(j.tmAtivaApp->isActive()) << "the step is run again";
        EXPECT_EQ(j.tmAtivaApp->interval(), TFPrincipal::IntervaloNovaTentativaInicio);
        EXPECT_EQ(Log().count(QStringLiteral("Função      : tmAtivaAppTimer")), tentativa);
        if (tentativa == 1)
            EXPECT_GT(FDialogos->Mensagens().size(), mensagens);
        else
            EXPECT_EQ(FDialogos->Mensagens().size(), mensagens);
    }

    tique(j.tmAtivaApp);
    EXPECT_FALSE(j.tmAtivaApp->isActive());
    EXPECT_EQ(j.lnStatusAnotaAI->text(), QStringLiteral("Ativo"));
    ASSERT_TRUE(j.tmConsultaAnotaAi->isActive());
    EXPECT_TRUE(FIfood->Chamadas.contains(QStringLiteral("AtivaPolling"))) << FIfood->Chamadas.join(' ').toStdString();
    EXPECT_TRUE(j.tmVerificaStatusLoja->isActive());
    EXPECT_EQ(j.lbStatusIfood->text(), QStringLiteral("Loja aberta"));
    tique(j.tmConsultaAnotaAi);
    EXPECT_EQ(j.lbUltimaConsultaAnotaAI->text(), QStringLiteral("Última Consulta: 14/03/2026 09:05:07"));
    bool listou = false;
    for (const fake::Requisicao& r : parceiro.Requisicoes())
        listou = listou || r.caminho == "/partnerauth/ping/list";
    EXPECT_TRUE(listou);
}

TEST_F(Principal, IfoodOffLeavesItsPanelDisabledAndCallsNothing)
{
    TFPrincipal& j = Inicia(false);
    EXPECT_EQ(j.lbStatusIfood->text(), QStringLiteral("Não Integrado"));
    EXPECT_EQ(CorTexto(j.lbStatusIfood), QColor(Qt::red));
    EXPECT_FALSE(j.pnIfood->isEnabled());
    EXPECT_TRUE(FIfood->Chamadas.isEmpty());
    EXPECT_FALSE(j.tmVerificaStatusLoja->isActive());
}

TEST_F(Principal, IfoodStartChain)
{
    const QString ok = QStringLiteral(R"([{"state":"OK","message":{"title":"Loja aberta","subtitle":"Tudo certo"}}])");
    struct Caso {
        const char* nome;
        bool ativo, token;
        int selecionadas;
        QStringList chamadas;
        bool ativar, selecionar, status;
        QStringList mensagens;
    };
    const QStringList inicio{QStringLiteral("CriaDM"), QStringLiteral("VerificaAtivo")};
    const Caso casos[] = {
        {"never activated", false, true, 1, inicio, true, false, false, {}},
        {"token refused", true, false, 1, inicio + QStringList{QStringLiteral("GetToken")}, true, false, false,
         {QStringLiteral("Código de autorização Ifood expirado. Ative o App Novamente")}},
        {"running", true, true, 1,
         inicio + QStringList{QStringLiteral("GetToken"), QStringLiteral("AtualizaToken"),
                              QStringLiteral("CarregaLojasSelecionadas"), QStringLiteral("GetStatusLoja"),
                              QStringLiteral("AtivaPolling")},
         false, true, true, {}},
        // A failed store list is logged and shown; the start goes on.
        {"no store selected", true, true, 0,
         inicio + QStringList{QStringLiteral("GetToken"), QStringLiteral("AtualizaToken"),
                              QStringLiteral("CarregaLojasSelecionadas"), QStringLiteral("AtualizaLojas"),
                              QStringLiteral("GetStatusLoja"), QStringLiteral("AtivaPolling")},
         false, true, true, {QStringLiteral("Erro ao obter as lojas do Ifood")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        *FIfood = IfoodDuble();
        FIfood->Banco = &Banco();
        FIfood->Ativo = c.ativo;
        FIfood->Token = c.token;
        FIfood->Selecionadas = c.selecionadas;
        FIfood->Status = ok;
        FIfood->FalhaAtualizaLojas = QStringLiteral("Erro ao obter as lojas do Ifood");
        FDialogos->Limpa();
        TFPrincipal& j = Inicia(true);
        EXPECT_EQ(FIfood->Chamadas, c.chamadas);
        EXPECT_EQ(!j.btnAtivarIfood->isHidden(), c.ativar);
        EXPECT_EQ(!j.btnSelecionarLojas->isHidden(), c.selecionar);
        EXPECT_EQ(j.tmVerificaStatusLoja->isActive(), c.status);
        EXPECT_EQ(FDialogos->Mensagens(), c.mensagens);
        EXPECT_TRUE(j.pnIfood->isEnabled());
        if (c.status) {
            EXPECT_EQ(j.tmVerificaStatusLoja->interval(), 10000);
            EXPECT_EQ(j.lbStatusIfood->text(), QStringLiteral("Loja aberta"));
        }
        FJanela.reset();
    }
    EXPECT_TRUE(Log().contains(QStringLiteral("Função      : AtualizaLojas")));
}

TEST_F(Principal, ActivatedIfoodWithoutClientCredentialsSaysNotConfigured)
{
    // Not "authorization expired" at every start: no token request, no activation offered, no timers.
    FIfood->Problema = QStringLiteral("A integração Ifood não está configurada: informe [ifood] url_base, client_id e "
                                      "client_secret em QuorvaneIntegracao.ini.");
    TFPrincipal& j = Inicia(true);
    EXPECT_EQ(FIfood->Chamadas, (QStringList{QStringLiteral("CriaDM"), QStringLiteral("VerificaAtivo")}));
    EXPECT_TRUE(FDialogos->Mensagens().isEmpty());
    EXPECT_EQ(j.lbStatusIfood->text(), QStringLiteral("Ifood não configurado"));
    EXPECT_EQ(CorTexto(j.lbStatusIfood), QColor(Qt::red));
    EXPECT_EQ(j.lbMotivo->text(), FIfood->Problema);
    EXPECT_TRUE(j.btnAtivarIfood->isHidden());
    EXPECT_TRUE(j.btnSelecionarLojas->isHidden());
    EXPECT_FALSE(j.tmVerificaStatusLoja->isActive());
    EXPECT_TRUE(Log().contains(FIfood->Problema));
    EXPECT_FALSE(Log().contains(QStringLiteral("expirado")));
}

TEST_F(Principal, OldStatusIsClearedBeforeTheFirstFreshOne)
{
    IfoodDuble::GravaStatus(Banco(), QStringLiteral(R"([{"state":"ERROR","message":{"title":"Velho"}}])"));
    FIfood->Status.clear();   // the download fails: nothing new is stored
    TFPrincipal& j = Inicia(true);
    EXPECT_EQ(FIfood->StatusAoBaixar, "");
    EXPECT_EQ(Banco().Valor("select statusloja from integracao"), "");
    EXPECT_EQ(j.lbStatusIfood->text(), QString());
}

TEST_F(Principal, StatusLabelsAreColouredByState)
{
    TFPrincipal& j = Inicia(false);
    struct Caso {
        const char* estado;
        QColor cor;
    };
    const Caso casos[] = {
        {"OK", QColor(0, 128, 0)},
        {"WARNING", QColor(212, 172, 13)},
        {"CLOSED", QColor(128, 128, 128)},
        {"ERROR", QColor(255, 0, 0)},
        {"PAUSED", QColor(255, 0, 0)},   // an unknown state keeps the colours the labels had
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estado);
        IfoodDuble::GravaStatus(
            Banco(), QStringLiteral(R"([{"state":"%1","message":{"title":"Título %1","subtitle":"Motivo %1"}}])")
                         .arg(QLatin1String(c.estado)));
        j.tmVerificaStatusLojaTimer();
        EXPECT_EQ(j.lbStatusIfood->text(), QStringLiteral("Título ") + QLatin1String(c.estado));
        EXPECT_EQ(j.lbMotivo->text(), QStringLiteral("Motivo ") + QLatin1String(c.estado));
        EXPECT_EQ(CorTexto(j.lbStatusIfood), c.cor);
        EXPECT_EQ(CorTexto(j.lbMotivo), c.cor);
    }
}

TEST_F(Principal, ValidationMessagesAndTheNoStoreWarning)
{
    const QStringList validacoes{QStringLiteral("Fora do horário"), QString(), QStringLiteral("Abre às 18h"),
                                 QString(23, QLatin1Char('-')),
                                 QStringLiteral("Sem entregadores"), QString(), QString(),
                                 QString(23, QLatin1Char('-'))};
    const QString faixa(35, QLatin1Char('='));
    const QStringList aviso{QString(), faixa, QStringLiteral("ATENÇÃO: lendo TODAS as lojas"), faixa, QString(),
                            QStringLiteral("O token enxerga mais de uma loja e nenhuma foi"),
                            QStringLiteral("marcada para esta instalação."), QString(),
                            QStringLiteral("Se a outra loja também usa a integração, as duas"),
                            QStringLiteral("vão disputar os mesmos pedidos."), QString(),
                            QStringLiteral("Clique em \"Selecionar Lojas\" e marque as lojas"),
                            QStringLiteral("desta unidade.")};
    struct Caso {
        int selecionadas, disponiveis;
        bool aviso;
    };
    TFPrincipal& j = Inicia(false);
    for (const QString& status :
         {QStringLiteral(R"([{"state":"CLOSED","validations":[{"message":{"title":"Fora do horário","subtitle":"Abre às 18h"}},{"message":{"title":"Sem entregadores"}}]}])"),
          QString()}) {
        for (const Caso c : {Caso{0, 2, true}, Caso{0, 1, false}, Caso{1, 3, false}, Caso{0, 0, false}}) {
            SCOPED_TRACE(QStringLiteral("%1 de %2 lojas, status %3").arg(c.selecionadas).arg(c.disponiveis).arg(status).toStdString());
            FIfood->Selecionadas = c.selecionadas;
            FIfood->Disponiveis = c.disponiveis;
            IfoodDuble::GravaStatus(Banco(), status);
            j.ExibeStatusLoja();
            QStringList esperado = status.isEmpty() ? QStringList() : validacoes;
            if (c.aviso)
                esperado += aviso;
            EXPECT_EQ(j.LinhasMensagens(), esperado);
            EXPECT_EQ(j.mMensagens->toPlainText(), esperado.join(QLatin1Char('\n')));
        }
    }
}

TEST_F(Principal, TheWarningLinesFitTheMemoUnbroken)
{
    TFPrincipal& j = Inicia(false);
    j.mMensagens->ensurePolished();
    const int largura = j.mMensagens->viewport()->width() - 2 * static_cast<int>(std::ceil(j.mMensagens->document()->documentMargin()));
    ASSERT_GT(largura, 200);
    EXPECT_LE(j.width(), 571);
    EXPECT_EQ(j.pnIfood->width(), 289);
    const QFontMetrics medidas(j.mMensagens->font());
    EXPECT_GE(QFontInfo(j.mMensagens->font()).pixelSize(), 7);
    for (const QString& linha : j.LinhasAvisoSemLoja())
        EXPECT_LE(medidas.horizontalAdvance(linha), largura) << linha.toStdString();
}

// Both panels' texts fit their places in every state a user meets, in a font that can be read, and the
// time of the last poll stays on the line of its words, whole, in the panel's 9-point font.
TEST_F(Principal, PanelTextsFitTheirPlaces)
{
    const QStringList umaLinha{QStringLiteral("lbUltimaConsultaAnotaAI")};
    const auto confereHorario = [](const TFPrincipal& j, const QString& esperado) {
        EXPECT_EQ(j.lbUltimaConsultaAnotaAI->text(), esperado);
        QFont painel = j.font();
        painel.setPointSize(9);
        EXPECT_EQ(QFontInfo(j.lbUltimaConsultaAnotaAI->font()).pixelSize(), QFontInfo(painel).pixelSize());
    };
    for (const bool ativo : {false, true}) {
        SCOPED_TRACE(ativo);
        FIfood->Ativo = ativo;
        FIfood->Status = QStringLiteral(R"([{"state":"CLOSED","message":{"title":"Loja fechada","subtitle":"Fora do horário de funcionamento"}}])");
        FAnota->Falha.clear();
        TFPrincipal& j = Inicia(true, 30);
        ASSERT_EQ(!j.btnAtivarIfood->isHidden(), !ativo);
        ASSERT_EQ(!j.btnSelecionarLojas->isHidden(), ativo);
        j.tmConsultaAnotaAiTimer();
        confereHorario(j, QStringLiteral("Última Consulta: 14/03/2026 09:05:07"));
        EXPECT_EQ(TextosCortados(&j, umaLinha), "");
        FAnota->Falha = QStringLiteral("Falha ao ler a página 2");
        j.tmConsultaAnotaAiTimer();
        confereHorario(j, QStringLiteral("Erro ao Consultar: 14/03/2026 09:05:07"));
        EXPECT_EQ(TextosCortados(&j, umaLinha), "");
        FJanela.reset();
    }
}

TEST_F(Principal, StoreSelection)
{
    TFPrincipal& j = Inicia(true);
    FIfood->Chamadas.clear();
    FIfood->FalhaSelecionar = QStringLiteral("Token inválido");
    j.tmVerificaStatusLoja->stop();
    QTest::mouseClick(j.btnSelecionarLojas, Qt::LeftButton);
    EXPECT_EQ(FIfood->Chamadas, QStringList{QStringLiteral("SelecionarLojas")});
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{QStringLiteral("Não foi possível carregar as lojas do Ifood: Token inválido")});
    EXPECT_FALSE(j.tmVerificaStatusLoja->isActive());

    FIfood->Chamadas.clear();
    FIfood->FalhaSelecionar.clear();
    j.btnSelecionarLojasClick();
    EXPECT_EQ(FIfood->Chamadas, (QStringList{QStringLiteral("SelecionarLojas"), QStringLiteral("GetStatusLoja"),
                                             QStringLiteral("AtivaPolling")}));
    EXPECT_TRUE(j.tmVerificaStatusLoja->isActive());
}

TEST_F(Principal, WithoutTheIfoodClientTheActivationSaysItIsNotAvailable)
{
    InstalaServicosIfood(nullptr);
    TFPrincipal& j = Inicia(true);
    EXPECT_FALSE(j.btnAtivarIfood->isHidden());
    EXPECT_TRUE(j.btnSelecionarLojas->isHidden());
    EXPECT_FALSE(j.tmVerificaStatusLoja->isActive());
    QTest::mouseClick(j.btnAtivarIfood, Qt::LeftButton);
    EXPECT_EQ(FDialogos->Mensagens(),
              QStringList{QStringLiteral("A integração Ifood não está disponível nesta versão do programa.")});
}

TEST_F(Principal, SecondCopyIsRefusedWithItsMessage)
{
    // Another copy holds the computer's lock.
    QLockFile outra(FPasta.filePath(QStringLiteral("QuorvaneIntegracao.lock")));
    ASSERT_TRUE(outra.tryLock(0));
    Configura(true, 30);
    TFPrincipal segunda;
    EXPECT_TRUE(segunda.Recusada());
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{QStringLiteral("O Quorvane Integração Já Estava Aberto")});
    segunda.show();
    EXPECT_FALSE(segunda.isVisible());
    EXPECT_FALSE(segunda.tmAtivaApp->isActive());
    EXPECT_EQ(segunda.RxTrayIcon1, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(FIfood->Chamadas.isEmpty());

    // Once the other copy has ended, a new one runs.
    outra.unlock();
    FDialogos->Limpa();
    TFPrincipal terceira;
    EXPECT_FALSE(terceira.Recusada());
    EXPECT_TRUE(FDialogos->Mensagens().isEmpty());
    // The copy that holds the lock keeps it: asking again, or opening its window again, is no second copy.
    EXPECT_TRUE(TFPrincipal::VerificaInstanciaUnica());
    TFPrincipal mesma;
    EXPECT_FALSE(mesma.Recusada());
}

TEST_F(Principal, CloseAsksFirstAndSavesTheFormRow)
{
    Banco().Executa("insert into funcionario (codfuncionario, nome, usuario, senha) values (7, 'ANA', 'ana', 'x1')");
    ASSERT_TRUE(FConexao->VerificaFuncionario(QStringLiteral("ana"), QStringLiteral("x1")));
    TFPrincipal& j = Inicia(false);
    ASSERT_TRUE(j.isVisible());

    FDialogos->RespondeMensagem(false);
    j.Sair1->trigger();
    EXPECT_TRUE(j.isVisible());
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{QStringLiteral("Você deseja fechar o Programa?")});
    EXPECT_EQ(FDialogos->Chamadas().back().Tipo, zv::TASimNao);
    EXPECT_EQ(Banco().Valor("select count(*) from configuracaoformulario"), "0");
    EXPECT_TRUE(j.tmConsultaAnotaAi->isActive());

    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        j.show();
        FDialogos->RespondeMensagem(true);
        EXPECT_TRUE(j.close());
        EXPECT_FALSE(j.isVisible());
        EXPECT_FALSE(j.tmConsultaAnotaAi->isActive());
        EXPECT_EQ(Banco().Coluna("select codfuncionario || ' ' || formulario || ' ' || codigoultimaordenacao "
                                 "from configuracaoformulario"),
                  std::vector<std::string>{"7 FPrincipal 0"});
    }
}

TEST_F(Principal, MinimisingHidesIntoTheNotificationAreaWhenThereIsOne)
{
    zvui::TBandeja::DefineDisponivelTeste(true);
    TFPrincipal& j = Inicia(false);
    ASSERT_NE(j.RxTrayIcon1, nullptr);
    j.Minimizar1->trigger();
    EXPECT_FALSE(j.isVisible());
    EXPECT_TRUE(j.isMinimized());
    // A message window closing meanwhile must not end the program.
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());

    j.RxTrayIcon1->OnDblClick();
    EXPECT_TRUE(j.isVisible());
    EXPECT_FALSE(j.isMinimized());
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
}

TEST_F(Principal, WithoutNotificationAreaTheWindowStaysReachable)
{
    zvui::TBandeja::DefineDisponivelTeste(false);
    TFPrincipal& j = Inicia(false);
    j.Minimizar1->trigger();
    EXPECT_TRUE(j.isVisible());
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
}
