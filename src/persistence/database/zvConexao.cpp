#include "persistence/database/zvConexao.h"

#include <QDateTime>
#include <QHash>
#include <QTimeZone>

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace {

std::atomic<uint64_t> proximaIdentidade{1};

// The observers of ended sessions. Never freed: a connection may end its session while the process
// exits, after function-local objects are gone.
using TObservadorFim = std::function<void(const TzvConexao*)>;
std::mutex* const mutexObservadoresFim = new std::mutex;
std::shared_ptr<const std::vector<TObservadorFim>>* const observadoresFim =
    new std::shared_ptr<const std::vector<TObservadorFim>>;

QString deUtf8(const char* s)
{
    return s ? QString::fromUtf8(s).trimmed() : QString();
}

bool nomeFusoValido(const QByteArray& nome)
{
    if (nome.isEmpty() || nome.size() > 64)
        return false;
    for (char c : nome) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/'
            || c == '_' || c == '-' || c == '+' || c == '<' || c == '>' || c == ':' || c == ',' || c == '.';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
EzvErroBanco::EzvErroBanco(const QString& mensagem, const QString& sqlState, const QString& detalhe)
    : Exception(mensagem), FSqlState(sqlState), FDetalhe(detalhe)
{
}

bool EzvErroBanco::FalhaDeConexao() const noexcept
{
    return FSqlState.isEmpty() || FSqlState.startsWith(QLatin1String("08"));
}

// ---------------------------------------------------------------------------------------------------------
TzvResultado::TzvResultado(pg_result* res) : FRes(res, PQclear) {}

int TzvResultado::Linhas() const noexcept { return FRes ? PQntuples(FRes.get()) : 0; }
int TzvResultado::Colunas() const noexcept { return FRes ? PQnfields(FRes.get()) : 0; }
QString TzvResultado::NomeColuna(int coluna) const { return QString::fromUtf8(NomeColunaUtf8(coluna)); }
const char* TzvResultado::NomeColunaUtf8(int coluna) const
{
    const char* n = FRes ? PQfname(FRes.get(), coluna) : nullptr;
    return n ? n : "";
}

int TzvResultado::IndiceColuna(const QString& nome) const
{
    const int n = Colunas();
    for (int i = 0; i < n; ++i)
        if (NomeColuna(i).compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

unsigned TzvResultado::TipoColuna(int coluna) const { return FRes ? PQftype(FRes.get(), coluna) : 0; }
int TzvResultado::ModificadorColuna(int coluna) const { return FRes ? PQfmod(FRes.get(), coluna) : -1; }
unsigned TzvResultado::TabelaColuna(int coluna) const { return FRes ? PQftable(FRes.get(), coluna) : 0; }
int TzvResultado::NumeroColunaTabela(int coluna) const { return FRes ? PQftablecol(FRes.get(), coluna) : 0; }
bool TzvResultado::EhNulo(int linha, int coluna) const noexcept { return PQgetisnull(FRes.get(), linha, coluna) != 0; }
const char* TzvResultado::Texto(int linha, int coluna) const noexcept { return PQgetvalue(FRes.get(), linha, coluna); }
int TzvResultado::Tamanho(int linha, int coluna) const noexcept { return PQgetlength(FRes.get(), linha, coluna); }
QString TzvResultado::Valor(int linha, int coluna) const
{
    return QString::fromUtf8(Texto(linha, coluna), Tamanho(linha, coluna));
}

int64_t TzvResultado::LinhasAfetadas() const
{
    const char* n = FRes ? PQcmdTuples(FRes.get()) : nullptr;
    return n && *n ? std::strtoll(n, nullptr, 10) : 0;
}

// ---------------------------------------------------------------------------------------------------------
namespace zv {

namespace {
// Copies sql into saida, replacing each ":nome" outside literals, identifiers, dollar quotes, comments
// and casts by what substitui(nome in lower case) gives.
template <class F> void percorreParametros(const QString& sql, QString& saida, F&& substitui)
{
    const QChar* s = sql.constData();
    const qsizetype n = sql.size();
    saida.reserve(n + 16);
    auto identIni = [](QChar c) { return c.isLetter() || c == u'_'; };
    auto identCar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    auto identCarDollar = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; };

    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c == u'\'' || c == u'"') {
            // A literal or quoted identifier, copied as it is up to its closing quote (a doubled quote
            // stands for itself); E'...' also takes backslash escapes.
            const bool escape = c == u'\'' && i > 0 && (s[i - 1] == u'E' || s[i - 1] == u'e') &&
                                (i < 2 || !identCarDollar(s[i - 2]));
            qsizetype j = i + 1;
            while (j < n) {
                if (escape && s[j] == u'\\' && j + 1 < n) {
                    j += 2;
                    continue;
                }
                if (s[j] == c) {
                    if (j + 1 < n && s[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            j = std::min(j + 1, n);
            saida.append(s + i, j - i);
            i = j;
        } else if (c == u'$' && (i == 0 || !identCarDollar(s[i - 1]))) {
            // $tag$ ... $tag$ (the tag may be empty); "$1" is a positional parameter, left as it is.
            qsizetype j = i + 1;
            if (j < n && identIni(s[j]))
                while (j < n && identCar(s[j]))
                    ++j;
            if (j < n && s[j] == u'$') {
                const QString tag(s + i, j - i + 1);
                const qsizetype fim = sql.indexOf(tag, j + 1);
                const qsizetype ate = fim < 0 ? n : fim + tag.size();
                saida.append(s + i, ate - i);
                i = ate;
            } else {
                saida.append(c);
                ++i;
            }
        } else if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            qsizetype j = i;
            while (j < n && s[j] != u'\n')
                ++j;
            saida.append(s + i, j - i);
            i = j;
        } else if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            int nivel = 0;
            qsizetype j = i;
            while (j < n) {
                if (s[j] == u'/' && j + 1 < n && s[j + 1] == u'*') {
                    ++nivel;
                    j += 2;
                } else if (s[j] == u'*' && j + 1 < n && s[j + 1] == u'/') {
                    j += 2;
                    if (--nivel == 0)
                        break;
                } else {
                    ++j;
                }
            }
            saida.append(s + i, j - i);
            i = j;
        } else if (c == u':') {
            if (i + 1 < n && s[i + 1] == u':') {
                saida.append(u"::");
                i += 2;
            } else if (i + 1 < n && identIni(s[i + 1])) {
                qsizetype j = i + 1;
                while (j < n && identCar(s[j]))
                    ++j;
                saida.append(substitui(QString(s + i + 1, j - i - 1).toLower()));
                i = j;
            } else {
                saida.append(c);
                ++i;
            }
        } else {
            saida.append(c);
            ++i;
        }
    }
}
} // namespace

TzvSqlTraduzido TraduzParametros(const QString& sql)
{
    TzvSqlTraduzido r;
    QHash<QString, qsizetype> indices;
    QString saida;
    percorreParametros(sql, saida, [&](const QString& nome) {
        auto it = indices.constFind(nome);
        qsizetype idx;
        if (it == indices.constEnd()) {
            r.Nomes.append(nome);
            idx = r.Nomes.size() - 1;
            indices.insert(nome, idx);
        } else {
            idx = it.value();
        }
        return u'$' + QString::number(idx + 1);
    });
    r.Texto = saida.toUtf8();
    return r;
}

QString SubstituiParametros(const QString& sql, const std::function<QString(const QString&)>& substitui)
{
    QString saida;
    percorreParametros(sql, saida, substitui);
    return saida;
}

QString FusoHorarioProcesso()
{
    QByteArray tz = qgetenv("TZ");
    if (tz.startsWith(':'))
        tz.remove(0, 1);
    const qsizetype zi = tz.indexOf("zoneinfo/");
    if (zi >= 0)
        tz = tz.mid(zi + 9);
    if (nomeFusoValido(tz))
        return QString::fromLatin1(tz);
    const QByteArray id = QTimeZone::systemTimeZoneId();
    if (nomeFusoValido(id))
        return QString::fromLatin1(id);
    // A POSIX zone with the current offset: "<-0300>3" is three hours west of UTC.
    const int leste = QDateTime::currentDateTime().offsetFromUtc();
    const int abs = std::abs(leste);
    const QString nome = QStringLiteral("<%1%2%3>")
                             .arg(leste < 0 ? u'-' : u'+')
                             .arg(abs / 3600, 2, 10, QLatin1Char('0'))
                             .arg((abs % 3600) / 60, 2, 10, QLatin1Char('0'));
    return nome + QStringLiteral("%1%2:%3")
                      .arg(leste > 0 ? QStringLiteral("-") : QString())
                      .arg(abs / 3600)
                      .arg((abs % 3600) / 60, 2, 10, QLatin1Char('0'));
}

} // namespace zv

// ---------------------------------------------------------------------------------------------------------
TzvConexao::TzvConexao() : FIdentidade(proximaIdentidade++) {}

TzvConexao::~TzvConexao()
{
    try {
        Disconnect();
    } catch (...) {
    }
}

bool TzvConexao::IsMySQL() const
{
    return ProviderName.toUpper() == QLatin1String("MYSQL");
}

bool TzvConexao::Connected() const
{
    std::lock_guard l(FMutex);
    return FConn && PQstatus(FConn) == CONNECTION_OK;
}

void TzvConexao::Connect()
{
    std::lock_guard l(FMutex);
    if (FConn && PQstatus(FConn) == CONNECTION_OK)
        return;
    if (FConn)
        PerdeuConexao();
    if (IsMySQL())
        Falha(EzvErroBanco(QStringLiteral("Conexões MySQL não são abertas por este programa"), QStringLiteral("08001")));

    const QByteArray host = Server.toUtf8(), porta = QByteArray::number(Port), usuario = Username.toUtf8(),
                     senha = Password.toUtf8(), banco = Database.toUtf8(), app = ApplicationName.toUtf8(),
                     tempo = QByteArray::number(ConnectTimeout > 0 ? ConnectTimeout : 15);
    QByteArray opcoes = "-c DateStyle=ISO,YMD -c standard_conforming_strings=on -c IntervalStyle=postgres";
    const QByteArray fuso = zv::FusoHorarioProcesso().toLatin1();
    if (nomeFusoValido(fuso))
        opcoes += " -c TimeZone=" + fuso;

    std::vector<const char*> chaves, valores;
    auto add = [&](const char* k, const QByteArray& v) {
        if (!v.isEmpty()) {
            chaves.push_back(k);
            valores.push_back(v.constData());
        }
    };
    add("host", host);
    add("port", porta);
    add("user", usuario);
    add("password", senha);
    add("dbname", banco);
    add("application_name", app);
    add("connect_timeout", tempo);
    add("client_encoding", QByteArrayLiteral("UTF8"));
    add("options", opcoes);
    chaves.push_back(nullptr);
    valores.push_back(nullptr);

    FConn = PQconnectdbParams(chaves.data(), valores.data(), 0);
    if (!FConn || PQstatus(FConn) != CONNECTION_OK) {
        const QString msg = FConn ? deUtf8(PQerrorMessage(FConn)) : QStringLiteral("sem memória para a conexão");
        if (FConn)
            PQfinish(FConn);
        FConn = nullptr;
        Falha(EzvErroBanco(msg, QStringLiteral("08001")));
    }
    ++FGeracao;
    EsqueceSessao();
}

bool TzvConexao::TransacaoAbortada() const
{
    std::lock_guard l(FMutex);
    return FConn && PQtransactionStatus(FConn) == PQTRANS_INERROR;
}

void TzvConexao::AoConfirmar(std::function<void()> aAcao)
{
    {
        std::lock_guard l(FMutex);
        if (FNivel > 0) {
            FAoConfirmar.emplace_back(FNivel, std::move(aAcao));
            return;
        }
    }
    aAcao();
}

void TzvConexao::AdicionaObservadorFimSessao(std::function<void(const TzvConexao*)> observador)
{
    std::lock_guard l(*mutexObservadoresFim);
    auto lista = *observadoresFim ? std::make_shared<std::vector<TObservadorFim>>(**observadoresFim)
                                  : std::make_shared<std::vector<TObservadorFim>>();
    lista->push_back(std::move(observador));
    *observadoresFim = std::move(lista);
}

void TzvConexao::NotificaFimSessao() const
{
    std::shared_ptr<const std::vector<TObservadorFim>> lista;
    {
        std::lock_guard l(*mutexObservadoresFim);
        lista = *observadoresFim;
    }
    if (lista)
        for (const auto& o : *lista)
            o(this);
}

void TzvConexao::Disconnect()
{
    // The pool entries go first, outside our lock (the pool never waits for a connection while it holds
    // its own lock, and neither do we).
    NotificaFimSessao();
    std::lock_guard l(FMutex);
    if (!FConn)
        return;
    PQfinish(FConn);
    FConn = nullptr;
    FNivel = 0;
    FAoConfirmar.clear();
    FPontos.clear();
    FDesfeitaAte = 0;
    EsqueceSessao();
}

void TzvConexao::Reconnect()
{
    Disconnect();
    Connect();
}

std::unique_ptr<TzvConexao> TzvConexao::Copia() const
{
    auto c = std::make_unique<TzvConexao>();
    c->ProviderName = ProviderName;
    c->Server = Server;
    c->Port = Port;
    c->Username = Username;
    c->Password = Password;
    c->Database = Database;
    c->ApplicationName = ApplicationName;
    c->ConnectTimeout = ConnectTimeout;
    c->Connect();
    return c;
}

void TzvConexao::PerdeuConexao()
{
    // Runs under FMutex: the session is gone, and with it every statement prepared in it.
    if (FConn)
        PQfinish(FConn);
    FConn = nullptr;
    EsqueceSessao();
    NotificaFimSessao();
}

void TzvConexao::Falha(const EzvErroBanco& erro)
{
    if (OnError) {
        try {
            OnError(erro);
        } catch (...) {
        }
    }
    throw erro;
}

void TzvConexao::GaranteConectado()
{
    if (FConn && PQstatus(FConn) == CONNECTION_OK)
        return;
    if (FNivel > 0)
        Falha(EzvErroBanco(QStringLiteral("A conexão com o banco de dados foi perdida durante a transação"),
                           QStringLiteral("08003")));
    Connect();
}

void TzvConexao::EsqueceSessao()
{
    // Runs under FMutex: what was prepared belonged to the session that ended (or has not begun).
    FPreparados.clear();
    FUsoPreparados.clear();
    FVistos.clear();
    FOrdemVistos.clear();
    FDescartar.clear();
    FProximoPreparado = 0;
}

void TzvConexao::DescartaPendentes()
{
    if (FDescartar.empty() || PQtransactionStatus(FConn) == PQTRANS_INERROR)
        return;   // an aborted transaction refuses every statement; later
    QByteArray sql;
    for (const auto& n : FDescartar)
        sql += "DEALLOCATE " + n + ";";
    FDescartar.clear();
    ++FComandos;
    PQclear(PQexec(FConn, sql.constData()));
}

int TzvConexao::LimitePreparados() const
{
    std::lock_guard l(FMutex);
    return FLimitePreparados;
}

void TzvConexao::DefineLimitePreparados(int limite)
{
    std::lock_guard l(FMutex);
    FLimitePreparados = std::max(1, limite);
}

int TzvConexao::QuantidadePreparados() const
{
    std::lock_guard l(FMutex);
    return static_cast<int>(FPreparados.size());
}

TzvResultado TzvConexao::Confere(pg_result* res, const char* sql)
{
    const ExecStatusType st = res ? PQresultStatus(res) : PGRES_FATAL_ERROR;
    if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_EMPTY_QUERY)
        return TzvResultado(res);
    QString estado, mensagem, detalhe;
    if (res) {
        estado = deUtf8(PQresultErrorField(res, PG_DIAG_SQLSTATE));
        mensagem = deUtf8(PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY));
        detalhe = deUtf8(PQresultErrorField(res, PG_DIAG_MESSAGE_DETAIL));
        if (mensagem.isEmpty())
            mensagem = deUtf8(PQresultErrorMessage(res));
        PQclear(res);
    }
    if (mensagem.isEmpty())
        mensagem = deUtf8(PQerrorMessage(FConn));
    if (PQstatus(FConn) == CONNECTION_BAD) {
        PerdeuConexao();
        if (estado.isEmpty())
            estado = QStringLiteral("08006");
    }
    (void)sql;
    Falha(EzvErroBanco(mensagem, estado, detalhe));
}

TzvResultado TzvConexao::Executa(const QString& sql)
{
    return ExecutaUtf8(sql.toUtf8());
}

TzvResultado TzvConexao::ExecutaUtf8(const QByteArray& sql)
{
    std::lock_guard l(FMutex);
    GaranteConectado();
    DescartaPendentes();
    ++FComandos;
    return Confere(PQexec(FConn, sql.constData()), sql.constData());
}

TzvResultado TzvConexao::ExecutaParametros(const QByteArray& sql, int n, const char* const* valores,
                                          const int* tamanhos, const int* formatos)
{
    return ExecutaPreparando(sql, n, valores, tamanhos, formatos, false);
}

namespace {
// Statements that read or write rows: the ones worth preparing, and the only ones prepared (transaction
// control, settings and schema changes always go unnamed, as they always did).
bool preparavel(const QByteArray& sql)
{
    const char* p = sql.constData();
    const char* fim = p + sql.size();
    for (;;) {
        while (p < fim && (std::isspace(static_cast<unsigned char>(*p)) || *p == '('))
            ++p;
        if (fim - p >= 2 && p[0] == '-' && p[1] == '-') {
            while (p < fim && *p != '\n')
                ++p;
            continue;
        }
        if (fim - p >= 2 && p[0] == '/' && p[1] == '*') {
            const char* f = std::strstr(p + 2, "*/");
            if (!f)
                return false;
            p = f + 2;
            continue;
        }
        break;
    }
    const char* q = p;
    while (q < fim && std::isalpha(static_cast<unsigned char>(*q)))
        ++q;
    const QByteArray palavra = QByteArray(p, q - p).toLower();
    return palavra == "select" || palavra == "insert" || palavra == "update" || palavra == "delete" || palavra == "with"
        || palavra == "values";
}

QString estadoDe(const pg_result* res)
{
    return res ? deUtf8(PQresultErrorField(res, PG_DIAG_SQLSTATE)) : QString();
}
} // namespace

bool TzvConexao::VistoAntes(const QByteArray& sql)
{
    const size_t h = std::hash<QByteArray>{}(sql);
    if (FVistos.count(h))
        return true;
    constexpr size_t Limite = 1024;
    if (FOrdemVistos.size() >= Limite) {
        FVistos.erase(FOrdemVistos.front());
        FOrdemVistos.pop_front();
    }
    FVistos.insert(h);
    FOrdemVistos.push_back(h);
    return false;
}

TzvResultado TzvConexao::ExecutaPreparando(const QByteArray& sql, int n, const char* const* valores,
                                          const int* tamanhos, const int* formatos, bool aJaNaPrimeira)
{
    std::lock_guard l(FMutex);
    GaranteConectado();
    DescartaPendentes();
    const auto semNome = [&] {
        ++FComandos;
        return Confere(PQexecParams(FConn, sql.constData(), n, nullptr, valores, tamanhos, formatos, 0), sql.constData());
    };
    if (!PreparaRepetidos || !preparavel(sql))
        return semNome();

    const auto it = FPreparados.find(sql);
    if (it != FPreparados.end() && it->second.N == n) {
        FUsoPreparados.splice(FUsoPreparados.begin(), FUsoPreparados, it->second.Uso);
        ++FComandos;
        pg_result* res = PQexecPrepared(FConn, it->second.Nome.constData(), n, valores, tamanhos, formatos, 0);
        const ExecStatusType st = res ? PQresultStatus(res) : PGRES_FATAL_ERROR;
        if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_EMPTY_QUERY)
            return TzvResultado(res);
        // The tables changed the type of its result, or the name is gone (the session was reset by
        // someone): the name is of no more use. Prepared again and run once more where the failure broke
        // no transaction; otherwise the caller hears of the failure and the next run prepares it again.
        const QString estado = estadoDe(res);
        const bool obsoleto = estado == QLatin1String("0A000") || estado == QLatin1String("26000");
        if (!obsoleto || PQstatus(FConn) != CONNECTION_OK)
            return Confere(res, sql.constData());
        if (estado == QLatin1String("0A000"))
            FDescartar.push_back(it->second.Nome);
        FUsoPreparados.erase(it->second.Uso);
        FPreparados.erase(it);
        if (PQtransactionStatus(FConn) != PQTRANS_IDLE)
            return Confere(res, sql.constData());
        PQclear(res);
        DescartaPendentes();
        return PreparaEExecuta(sql, n, valores, tamanhos, formatos);
    }
    if (it != FPreparados.end() || (!aJaNaPrimeira && !VistoAntes(sql)))
        return semNome();   // a one-off so far, or the same text with another parameter count
    return PreparaEExecuta(sql, n, valores, tamanhos, formatos);
}

TzvResultado TzvConexao::PreparaEExecuta(const QByteArray& sql, int n, const char* const* valores,
                                        const int* tamanhos, const int* formatos)
{
    // Room first: the least recently used statement goes (its name deallocated with the next statement).
    while (static_cast<int>(FPreparados.size()) >= FLimitePreparados && !FUsoPreparados.empty()) {
        const auto velho = FPreparados.find(FUsoPreparados.back());
        FDescartar.push_back(velho->second.Nome);
        FPreparados.erase(velho);
        FUsoPreparados.pop_back();
    }
    DescartaPendentes();
    const QByteArray nome = "zv_" + QByteArray::number(++FProximoPreparado);
    ++FComandos;
    if (PQenterPipelineMode(FConn) != 1)
        return Confere(PQexecParams(FConn, sql.constData(), n, nullptr, valores, tamanhos, formatos, 0), sql.constData());
    // Parse under the name, then bind and execute it, with one sync: one round trip. A failed parse
    // makes the server skip the execution.
    pg_result* resultados[2] = {nullptr, nullptr};
    bool enviado = PQsendPrepare(FConn, nome.constData(), sql.constData(), n, nullptr) == 1
        && PQsendQueryPrepared(FConn, nome.constData(), n, valores, tamanhos, formatos, 0) == 1
        && PQpipelineSync(FConn) == 1;
    if (enviado) {
        for (auto& r : resultados) {
            while (pg_result* x = PQgetResult(FConn)) {
                if (!r)
                    r = x;
                else
                    PQclear(x);
            }
            if (PQstatus(FConn) != CONNECTION_OK)
                break;
        }
        if (PQstatus(FConn) == CONNECTION_OK)
            if (pg_result* sync = PQgetResult(FConn))
                PQclear(sync);
    }
    PQexitPipelineMode(FConn);
    pg_result*& preparo = resultados[0];
    pg_result*& execucao = resultados[1];
    if (!preparo || PQresultStatus(preparo) != PGRES_COMMAND_OK) {
        PQclear(execucao);
        return Confere(preparo, sql.constData());
    }
    PQclear(preparo);
    FUsoPreparados.push_front(sql);
    FPreparados[sql] = TPreparado{nome, n, FUsoPreparados.begin()};
    return Confere(execucao, sql.constData());
}

TzvResultado TzvConexao::ExecutaParametros(const QByteArray& sql, const std::vector<QByteArray>& textos,
                                          const std::vector<bool>& nulos)
{
    std::vector<const char*> valores(textos.size(), nullptr);
    for (size_t i = 0; i < textos.size(); ++i)
        if (!nulos[i])
            valores[i] = textos[i].constData();
    return ExecutaParametros(sql, static_cast<int>(textos.size()), valores.data(), nullptr, nullptr);
}

namespace {
// The text between two delimiters, each delimiter inside it doubled (NUL characters cannot travel).
QString cita(const QString& texto, QChar delimitador)
{
    QString r;
    r.reserve(texto.size() + 2);
    r += delimitador;
    for (QChar c : texto) {
        if (c == delimitador)
            r += delimitador;
        if (c != QChar(0))
            r += c;
    }
    r += delimitador;
    return r;
}
} // namespace

QString TzvConexao::Literal(const QString& texto)
{
    return cita(texto, u'\'');
}

QString TzvConexao::Identificador(const QString& nome)
{
    return cita(nome, u'"');
}
