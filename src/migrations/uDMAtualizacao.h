#pragma once
// The migration module: advances a company database to the newest schema version by running, in order,
// every script of the collection whose number is above `configuracao.versaobanco`, writing the version
// after each script. It also holds the family's older executable-update routines, which the calls of
// this program switch off, and the cloud MySQL connection that every check opens but never queries.
//
// The runner works headless; what it shows goes through IStatusAtualizacao (the progress window in the
// program, a recorder in tests, nothing in the command-line tools).
#include "migrations/uSQLBanco.h"
#include "update/IStatusAtualizacao.h"
#include "persistence/database/zvConexao.h"
#include "platform/Configuracoes.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zv {

// The maker's cloud MySQL database. No server is named by default, and then no connection is tried.
inline const Configuracao cfgNuvemHost{"nuvem", "host", ""};
inline const Configuracao cfgNuvemPorta{"nuvem", "porta", "3306"};
inline const Configuracao cfgNuvemUsuario{"nuvem", "usuario", ""};
inline const Configuracao cfgNuvemSenha{"nuvem", "senha", ""};
inline const Configuracao cfgNuvemBanco{"nuvem", "banco", ""};
// Longest wait, in seconds, for another copy that is migrating the same company database. After it this
// start goes on without migrating and says so.
inline const Configuracao cfgEsperaTravaAtualizacao{"migracao", "espera_trava_s", "1800"};

// The cloud connection: a MySQL client session, opened and closed, never queried by this program.
class TConexaoNuvem {
public:
    TConexaoNuvem();
    ~TConexaoNuvem();
    TConexaoNuvem(const TConexaoNuvem&) = delete;
    TConexaoNuvem& operator=(const TConexaoNuvem&) = delete;

    // Connects with the settings; false (nothing tried) when they name no server. Raises on failure.
    bool Connect();
    void Disconnect();
    bool Connected() const;
    // The program list row of an executable (the dormant executable check).
    struct TProgramaNuvem {
        bool Encontrado = false;
        qint64 Codlistaprograma = 0;
        QString Nomecomercial, Nomeexecutavel, Caminho, Marcador;
        int Versao = 0;
    };
    TProgramaNuvem VerificaVersao(const QString& nomeExecutavel);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

class TDMAtualizacao {
public:
    // The script collection the module runs (the program's own unless a test hands in another).
    explicit TDMAtualizacao(std::shared_ptr<const TAtualizacaoBanco> scripts = nullptr);
    ~TDMAtualizacao();

    TzvConexao ConnectLocal;
    TConexaoNuvem ConnectNuvem;
    std::shared_ptr<const TAtualizacaoBanco> AtualizacaoBanco1;
    IStatusAtualizacao* StatusAtualizacao = nullptr;   // not owned; none: nothing shown
    // The program-list row of the last executable check (its `caminho` is the download address).
    TConexaoNuvem::TProgramaNuvem QVerificaVersao;

    // The version read by the last ConectarBancoLocal (-1: no version yet).
    int VersaoAtual = -1;

    // The catch-up scripts, written to be run again, go from this number to the last script. The
    // fingerprint of each one's text is kept in `config` once it has run; a catch-up script whose text
    // is not the one that ran here runs again, also on a database already at the last version.
    int PrimeiroScriptRepetivel = 2336;

    // Copies server, password, user, database and port of `principal` into ConnectLocal, connects it and
    // reads the version. False (not connected) when `pdvOffline` and the server already is 127.0.0.1.
    // Raises on failure.
    bool ConectarBancoLocal(const TzvConexao& principal, bool pdvOffline);

    // Runs every pending script. Never raises: a failing statement is logged and skipped, a failing
    // script still advances the version; a connection that cannot be opened stops the run silently.
    // Two runners on one database take turns (an advisory lock), so each script runs once. A current
    // database is recognised on the main connection itself when it is open and idle, so the check a
    // login makes costs one query and no second connection.
    void AtualizarBanco(TzvConexao& principal, bool pdvOffline, bool jaConectado);

    // Figures of the last AtualizarBanco.
    struct TResumo {
        int Scripts = 0;          // scripts run
        int Comandos = 0;         // statements sent
        int Falhas = 0;           // statements that failed (each one logged)
    };
    const TResumo& Resumo() const { return FResumo; }

private:
    void LeVersao();
    bool JaAtualizado(TzvConexao& principal, int ultima);
    void GravaVersao(int versao);
    void ExecutaScript(int numero);
    bool TravaAtualizacao();
    // (number, fingerprint) of the catch-up scripts of the collection.
    std::vector<std::pair<int, QByteArray>> ImpressoesRepetiveis() const;
    // The catch-up scripts at or below the version whose stored fingerprint differs (none when the
    // database has no place to keep them).
    std::vector<std::pair<int, QByteArray>> RepetiveisMudados(TzvConexao& c, int versao);
    void GravaImpressao(int numero, const QByteArray& impressao);

    TResumo FResumo;
    int FCodConfiguracao = 0;
    bool FTemLinhaConfiguracao = false;
};

// ------------------------------------------------------------------------------- routines of the unit
// They work on the current module, which every VerificarAtualizacao creates anew.

// The entry. This program calls it with (0, true, false, false).
void VerificarAtualizacao(int Versao, bool NaoVerificarExecutavel, bool NaoAtualizarBanco, bool Sincronizar);
void IniciarAtualizacao(int Versao);
void ConectarNuvem();
bool ConectarBancoLocal(bool PdvOffline);
void AtualizarBanco(bool PdvOffline, bool JaConectado);
bool BaixarAtualizacao();
void DescompactarAtualizacao();
void ExecutarNovaVersao();
bool SincronizarExecutavel();
void GravarNaoTentarAtualizar(bool Valor);
bool LerNaoTentarAtualizar();
void GravarIni(const QString& Secao, const QString& Chave, const QString& Valor);
QString LerIni(const QString& Secao, const QString& Chave);

// The current module (null before the first check).
TDMAtualizacao* DMAtualizacao();
// The version read before the last run.
int VersaoAtual();

// Wiring. The main connection whose settings the runner copies (default: TDM1's, the program's
// DBPostgres); the script collection new modules run (null: the program's own); what shows the progress
// of new modules (none installed: nothing; the program installs its progress window at start-up).
void DefineConexaoPrincipal(std::function<TzvConexao*()> fonte);
void DefineColecaoScripts(std::shared_ptr<const TAtualizacaoBanco> colecao);
void DefineFabricaStatus(std::function<std::unique_ptr<IStatusAtualizacao>()> fabrica);
// The monotonic clock, in milliseconds, that bounds the wait for another copy's migration; empty: the
// system's. Tests drive it.
void DefineRelogioEspera(std::function<qint64()> relogio);
// The program asked to end (an update started a new version).
bool TerminoSolicitado();

// The key of the advisory lock the runner holds while it migrates a database.
inline constexpr qint64 ChaveTravaAtualizacao = 7142019033310001;

// "Atualizando Banco de Dados Etapa : i De : ultimo".
QString TextoEtapa(int etapa, int ultima);

} // namespace zv
