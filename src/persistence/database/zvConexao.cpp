#include "persistence/database/zvConexao.h"

#include <QDateTime>
#include <QHash>
#include <QTimeZone>

#include <libpq-fe.h>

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
// The part of a connection that outlives it: statements freed after their connection was destroyed must
// not touch it, and statements freed while another thread runs a query must not wait for that query.
struct TzvConexao::TControle {
    std::mutex Mutex;
    TzvConexao* Conexao = nullptr;
    std::vector<QByteArray> Descartar;
};

TzvConexao::TzvConexao() : FIdentidade(proximaIdentidade++), FControle(std::make_shared<TControle>())
{
    FControle->Conexao = this;
}

TzvConexao::~TzvConexao()
{
    try {
        Disconnect();
    } catch (...) {
    }
    std::lock_guard l(FControle->Mutex);
    FControle->Conexao = nullptr;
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
    FProximoPreparado = 0;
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
    std::lock_guard c(FControle->Mutex);
    FControle->Descartar.clear();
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
    {
        std::lock_guard c(FControle->Mutex);
        FControle->Descartar.clear();
    }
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

void TzvConexao::DescartaPendentes()
{
    std::vector<QByteArray> nomes;
    {
        std::lock_guard c(FControle->Mutex);
        if (FControle->Descartar.empty())
            return;
        if (PQtransactionStatus(FConn) == PQTRANS_INERROR)
            return;   // an aborted transaction refuses every statement; later
        nomes.swap(FControle->Descartar);
    }
    QByteArray sql;
    for (const auto& n : nomes)
        sql += "DEALLOCATE " + n + ";";
    ++FComandos;
    PQclear(PQexec(FConn, sql.constData()));
}

void TzvConexao::DescartaPreparado(const QByteArray& nome, uint64_t geracao)
{
    DescartaPreparado(FControle, nome, geracao);
}

void TzvConexao::DescartaPreparado(const std::shared_ptr<TControle>& controle, const QByteArray& nome, uint64_t geracao)
{
    if (!controle)
        return;
    std::lock_guard c(controle->Mutex);
    if (controle->Conexao && controle->Conexao->FGeracao.load() == geracao)
        controle->Descartar.push_back(nome);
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
    std::lock_guard l(FMutex);
    GaranteConectado();
    DescartaPendentes();
    ++FComandos;
    return Confere(PQexecParams(FConn, sql.constData(), n, nullptr, valores, tamanhos, formatos, 0), sql.constData());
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

QByteArray TzvConexao::Prepara(const QByteArray& sql, int n, uint64_t& geracao)
{
    std::lock_guard l(FMutex);
    GaranteConectado();
    DescartaPendentes();
    const QByteArray nome = "zv_" + QByteArray::number(++FProximoPreparado);
    Confere(PQprepare(FConn, nome.constData(), sql.constData(), n, nullptr), sql.constData());
    geracao = FGeracao.load();
    return nome;
}

TzvResultado TzvConexao::ExecutaPreparado(const QByteArray& nome, int n, const char* const* valores,
                                         const int* tamanhos, const int* formatos)
{
    std::lock_guard l(FMutex);
    GaranteConectado();
    DescartaPendentes();
    ++FComandos;
    return Confere(PQexecPrepared(FConn, nome.constData(), n, valores, tamanhos, formatos, 0), nome.constData());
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
