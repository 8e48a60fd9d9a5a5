#pragma once
// Our thin layer over libpq: a database connection with its settings, the results it returns and the
// errors it raises. Everything that talks to PostgreSQL goes through here.
//
// - Each session is set to the process's time zone (the shop's) and to ISO dates, so a date-time travels
//   as the text "yyyy-MM-dd hh:mm:ss" in both directions without any shift.
// - Every failure is an EzvErroBanco with the server's message and its SQLSTATE.
// - A connection has a stable identity (never reused by another connection object) and a session
//   generation that changes on every (re)connect; prepared statements belong to one generation.
// - Executing on a connection that is not connected connects it first, as the family's database
//   components always did, except while a transaction is open on it: a lost connection never turns the
//   rest of a transaction into auto-committed statements.
// - The calls are serialised by a lock, so two threads never interleave on one libpq handle; still, each
//   worker thread should own its connection (transactions belong to the connection, not the thread).
#include "persistence/values/zvExcecao.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

struct pg_conn;
struct pg_result;

// A database failure: the server's primary message, its SQLSTATE ("23505", "42P01", "08006"…) and detail.
class EzvErroBanco : public Exception {
public:
    explicit EzvErroBanco(const QString& mensagem, const QString& sqlState = QString(),
                          const QString& detalhe = QString());
    const QString& SqlState() const noexcept { return FSqlState; }
    const QString& Detalhe() const noexcept { return FDetalhe; }
    // The connection itself failed or was lost (SQLSTATE class 08, or no server answer at all).
    bool FalhaDeConexao() const noexcept;

private:
    QString FSqlState, FDetalhe;
};

// One result of a statement. Cheap to copy (shared); the text of a value stays valid while any copy lives.
class TzvResultado {
public:
    TzvResultado() = default;
    explicit TzvResultado(pg_result* res);   // takes ownership

    bool Valido() const noexcept { return FRes != nullptr; }
    int Linhas() const noexcept;
    int Colunas() const noexcept;
    QString NomeColuna(int coluna) const;
    const char* NomeColunaUtf8(int coluna) const;
    int IndiceColuna(const QString& nome) const;   // without regard to case; -1 when absent
    unsigned TipoColuna(int coluna) const;         // type OID
    int ModificadorColuna(int coluna) const;       // type modifier (varchar size + 4, numeric precision)
    unsigned TabelaColuna(int coluna) const;       // OID of the table the column comes from, 0 when none
    int NumeroColunaTabela(int coluna) const;      // attribute number in that table, 0 when none
    bool EhNulo(int linha, int coluna) const noexcept;
    const char* Texto(int linha, int coluna) const noexcept;   // "" for null
    int Tamanho(int linha, int coluna) const noexcept;
    QString Valor(int linha, int coluna) const;                // UTF-8 decoded; "" for null
    int64_t LinhasAfetadas() const;
    pg_result* Handle() const noexcept { return FRes.get(); }

private:
    std::shared_ptr<pg_result> FRes;
};

// A statement text with its ":nome" parameters turned into "$n". Quoted literals, quoted identifiers,
// dollar-quoted bodies, comments and "::" casts are left as they are; a name is the longest run of
// letters, digits and "_" after the colon (":p_1" and ":p_10" are different parameters); the same name
// used twice is the same "$n". Names are kept lower-cased, in the order of their first use.
struct TzvSqlTraduzido {
    QByteArray Texto;     // UTF-8
    QStringList Nomes;    // Nomes[i] is $(i+1)
};
namespace zv {
TzvSqlTraduzido TraduzParametros(const QString& sql);
// The same walk, with each ":nome" replaced by what substitui(nome) gives (nome in lower case).
QString SubstituiParametros(const QString& sql, const std::function<QString(const QString&)>& substitui);
// The process's time zone as a name PostgreSQL understands (IANA name, or a POSIX offset as fallback).
QString FusoHorarioProcesso();
} // namespace zv

class TzvConexao {
public:
    TzvConexao();
    ~TzvConexao();
    TzvConexao(const TzvConexao&) = delete;
    TzvConexao& operator=(const TzvConexao&) = delete;

    // Settings (take effect at the next Connect).
    QString ProviderName = QStringLiteral("postgreSQL");
    QString Server;
    int Port = 5432;
    QString Username = QStringLiteral("postgres");
    QString Password;
    QString Database;
    QString ApplicationName;      // the provider option "ApplicationName"
    int ConnectTimeout = 15;      // seconds
    // Called with every error before it is raised (the connection's OnError); it cannot suppress it.
    std::function<void(const EzvErroBanco&)> OnError;

    bool IsMySQL() const;         // the provider name is "MySQL" in any letter case
    void Connect();               // nothing when already connected
    void Disconnect();            // drops the session's pooled statements; nothing when not connected
    void Reconnect();             // Disconnect, then Connect
    bool Connected() const;

    // A new connection object with the same settings, connected (the private copies of the dashboard
    // and the migration runner). The caller owns it.
    std::unique_ptr<TzvConexao> Copia() const;

    uint64_t Identidade() const noexcept { return FIdentidade; }
    uint64_t Geracao() const noexcept { return FGeracao.load(); }

    // Statements. Each raises EzvErroBanco on failure.
    TzvResultado Executa(const QString& sql);                       // one or more statements, no parameters
    TzvResultado ExecutaUtf8(const QByteArray& sql);
    TzvResultado ExecutaParametros(const QByteArray& sql, int n, const char* const* valores, const int* tamanhos,
                                   const int* formatos);
    // Text parameters as the dataset renders them: textos[i] is sent unless nulos[i] says null.
    TzvResultado ExecutaParametros(const QByteArray& sql, const std::vector<QByteArray>& textos, const std::vector<bool>& nulos);
    // The same as ExecutaParametros, prepared: a reading or writing statement (select, insert, update,
    // delete, with, values) is prepared once per session under a name, keyed by its text, and run by
    // that name from then on. ExecutaParametros prepares a text the second time it sees it (one-off
    // statements stay unnamed); aJaNaPrimeira prepares it at once. Preparing and the first run go to the
    // server together, in one round trip. What is sent and returned is what ExecutaParametros gives:
    // parameters travel without types, so the server infers them from the text alone.
    // A statement the server no longer accepts by its name (its tables changed the type of its result,
    // "cached plan must not change result type", or the name is gone) is prepared again and run once
    // more when no transaction was broken by the failure; inside a transaction the failure reaches the
    // caller (the transaction is lost, as with any failure) and the next run prepares it again.
    TzvResultado ExecutaPreparando(const QByteArray& sql, int n, const char* const* valores, const int* tamanhos,
                                   const int* formatos, bool aJaNaPrimeira);
    // Off: every statement goes unnamed (a connection that runs schema changes, the migration runner's).
    bool PreparaRepetidos = true;
    // At most this many prepared statements per session (256): preparing one more deallocates the least
    // recently used on the server. Tests shorten it.
    int LimitePreparados() const;
    void DefineLimitePreparados(int limite);
    // What the session holds prepared now.
    int QuantidadePreparados() const;

    // Transactions (the scope TzvTransacao drives these).
    int NivelTransacao() const noexcept { return FNivel; }
    bool InTransaction() const noexcept { return FNivel > 0; }
    // A statement failed inside the open transaction: the server refuses everything until it rolls back.
    bool TransacaoAbortada() const;
    // The open transaction can no longer commit: a statement failed in it, or a nested scope ended
    // without committing (see TzvTransacao).
    bool TransacaoDesfeita() const { return TransacaoAbortada() || FDesfeitaAte > 0; }
    // Runs aAcao right after the outermost scope of the transaction open now commits; drops it when the
    // scope open now (or one around it) rolls back, the commit fails or the connection is lost. Outside a
    // transaction it runs at once. For work that must follow only changes that stay: a notice that
    // another connection or service acts on. An action that raises does not stop the others (actions
    // report their own failures).
    void AoConfirmar(std::function<void()> aAcao);

    // Escapes a text as a single-quoted SQL literal or a double-quoted identifier for this server.
    static QString Literal(const QString& texto);
    static QString Identificador(const QString& nome);

    // Adds a routine told, with the connection, whenever a session of any connection ends (disconnect,
    // reconnect, lost session, destruction): holders of per-session objects, such as the statement pool,
    // drop theirs. Added once per process, never removed; called on the thread that ends the session.
    static void AdicionaObservadorFimSessao(std::function<void(const TzvConexao*)> observador);

    // How many statements this object has sent (run, with or without parameters, or prepared ones run;
    // preparing is not counted), for tests and measures that count round trips.
    uint64_t ComandosEnviados() const noexcept { return FComandos.load(); }

    // The raw handle, for hand-written code that measures against this layer; nullptr when disconnected.
    pg_conn* Handle() const noexcept { return FConn; }

private:
    friend class TzvTransacao;
    void GaranteConectado();
    TzvResultado Confere(pg_result* res, const char* sql);
    [[noreturn]] void Falha(const EzvErroBanco& erro);
    void DescartaPendentes();
    void PerdeuConexao();
    void NotificaFimSessao() const;
    void EsqueceSessao();
    TzvResultado PreparaEExecuta(const QByteArray& sql, int n, const char* const* valores, const int* tamanhos,
                                 const int* formatos);
    bool VistoAntes(const QByteArray& sql);

    mutable std::recursive_mutex FMutex;
    pg_conn* FConn = nullptr;
    uint64_t FIdentidade;
    std::atomic<uint64_t> FGeracao{0};
    std::atomic<uint64_t> FComandos{0};
    uint64_t FProximoPreparado = 0;
    // The statements prepared in this session, by text, with their use order (front: most recent).
    struct TPreparado {
        QByteArray Nome;
        int N = 0;
        std::list<QByteArray>::iterator Uso;
    };
    std::unordered_map<QByteArray, TPreparado> FPreparados;
    std::list<QByteArray> FUsoPreparados;
    int FLimitePreparados = 256;
    // Hashes of texts seen once and not prepared yet, oldest first (bounded).
    std::unordered_set<size_t> FVistos;
    std::deque<size_t> FOrdemVistos;
    std::vector<QByteArray> FDescartar;   // names to deallocate before the next statement
    int FNivel = 0;
    std::vector<std::pair<int, std::function<void()>>> FAoConfirmar;   // (scope level, action)
    std::vector<int> FPontos;   // levels of the scopes open now that hold a savepoint
    int FDesfeitaAte = 0;       // a nested scope failed: the level of the scope that must undo it (0: none)
};
