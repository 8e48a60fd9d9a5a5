#pragma once
// The main window: a small fixed-size window with the iFood panel on the left and the Anota AI panel on
// the right, which hides into the notification area when minimised. One copy runs per computer. Two
// seconds after it is created it starts both integrations; it then shows the stored iFood store status
// every ten seconds and polls Anota AI from its own timer. The integrations' work belongs to their
// libraries (IServicosIfood, IServicosAnotaAI); this window decides when it runs and shows its outcome.
#include "persistence/database/zvDataSet.h"

#include <QFont>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <exception>

class IServicosIfood;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace zvui {
class TBandeja;
class TRotuloUmaLinha;
}

class TFPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // The single-instance check runs here: a second copy shows its message, is never shown (show() does
    // nothing) and starts nothing; Recusada() then tells the caller to end the program.
    explicit TFPrincipal(QWidget* parent = nullptr);
    ~TFPrincipal() override;

    static constexpr int VersaoPrograma = 23;
    static constexpr int LarguraComAnotaAi = 571;
    static constexpr int LarguraSemAnotaAi = 302;   // the iFood panel alone
    // tmAtivaApp's next attempt after a start-up step that failed, in ms.
    static constexpr int IntervaloNovaTentativaInicio = 30000;
    static const char* const NomeMutex;             // "QuorvaneIntegracao"

    // The rule of one running copy per computer. False, after the message "O Quorvane Integração Já Estava
    // Aberto", when another copy runs; true when this process holds the computer's lock (taken for the rest
    // of the run, so later calls answer true at once). The entry point may call it before the window
    // exists; the window calls it again when it is created.
    static bool VerificaInstanciaUnica();
    // This copy was refused by the single-instance check: the program must end.
    bool Recusada() const { return FRecusada; }

    // Components, by the names of the family's form.
    QWidget* Image1 = nullptr;                 // the background picture
    QFrame* pnFundo = nullptr;
    QFrame* pnIfood = nullptr;
    QLabel* Label2 = nullptr;                  // "IFOOD"
    QPushButton* btnAtivarIfood = nullptr;     // "Ativar Api"
    QPushButton* btnSelecionarLojas = nullptr; // "Selecionar Lojas"
    QLabel* lbStatusIfood = nullptr;           // store status title
    QLabel* lbMotivo = nullptr;                // store status subtitle
    QPlainTextEdit* mMensagens = nullptr;      // validation messages and warnings
    QFrame* pnAnotaAi = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* lnStatusAnotaAI = nullptr;         // "Ativo" or "Não Integrado"
    zvui::TRotuloUmaLinha* lbUltimaConsultaAnotaAI = nullptr; // time of the last poll
    zvui::TRotuloUmaLinha* lbMotivoAnotaAI = nullptr; // why the last poll failed; empty after one that worked
    QAction* Minimizar1 = nullptr;
    QAction* Sair1 = nullptr;
    zvui::TBandeja* RxTrayIcon1 = nullptr;     // none on a refused copy
    QTimer* tmAtivaApp = nullptr;              // 2000 ms, once; again every 30 s until the step completes
    QTimer* tmConsultaAnotaAi = nullptr;       // tempoconsultapedidoanotaai seconds; never with 0
    QTimer* tmVerificaStatusLoja = nullptr;    // 10000 ms
    // "select codintegracao,statusloja from integracao" on DMConexao.DBPostgres, cached updates.
    TzvDataSet QStatusLoja;

    int Versao = 0;
    int CodigoUltimaOrdenacao = 0;

    // Handlers; the timers and controls call them, and tests may too.
    void FormShow();
    bool FormClose();   // true when the window may close
    void tmAtivaAppTimer();
    void tmConsultaAnotaAiTimer();
    void tmVerificaStatusLojaTimer();
    void btnAtivarIfoodClick();
    void btnSelecionarLojasClick();
    void AppEvents1Minimize();
    void Sair1Click();
    void RxTrayIcon1DblClick();

    void ExibeStatusLoja();
    void ExibeAvisoSemLoja();
    // The warning ExibeAvisoSemLoja appends, one text line each.
    QStringList LinhasAvisoSemLoja() const;
    void LimpaStatusLoja();

    // The lines of mMensagens as the handlers wrote them.
    const QStringList& LinhasMensagens() const { return FLinhasMensagens; }

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void FormCreate();
    void CriaComponentes();
    void AbreStatusLoja();
    void AdicionaMensagens(const QStringList& linhas);
    void IniciaAnotaAi();
    void IniciaIfood();
    // The store's status now, then the iFood polling and the window's status timer.
    void AcompanhaLoja(IServicosIfood& ifood);
    void ReiniciaConsultaAnotaAi();
    void AjustaFonteUltimaConsulta();
    void GravaErro(const QString& funcao, const std::exception& e);

    bool FRecusada = false;
    bool FNaBandeja = false;
    bool FSairAoFecharAnterior = true;
    int FTentativasInicio = 0;
    QStringList FLinhasMensagens;
    QFont FFonteUltimaConsulta;   // the panel's, as created
};
