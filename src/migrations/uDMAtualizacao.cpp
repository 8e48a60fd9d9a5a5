#include "migrations/uDMAtualizacao.h"

#include "update/uCDownload.h"
#include "update/uPacoteZip.h"
#include "persistence/database/dmDM1.h"

#include "platform/Dialogos.h"
#include "platform/Ini.h"
#include "platform/Log.h"
#include "platform/PastaPrograma.h"
#include "platform/Processos.h"
#include "platform/Regional.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <libpq-fe.h>
#include <mysql.h>
#include <sys/stat.h>

#include <chrono>
#include <map>

namespace zv {

namespace {

const QString ModuloLog = QStringLiteral("AtualizacaoBanco");

// Another copy kept the database's migration lock longer than we wait.
class ETravaAtualizacao : public Exception {
public:
    using Exception::Exception;
};
std::function<qint64()> gRelogioEspera;

qint64 relogioEspera()
{
    if (gRelogioEspera)
        return gRelogioEspera();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

QString textoEspera(qint64 segundos)
{
    if (segundos % 60 == 0)
        return segundos == 60 ? QStringLiteral("1 minuto") : QStringLiteral("%1 minutos").arg(segundos / 60);
    return segundos == 1 ? QStringLiteral("1 segundo") : QStringLiteral("%1 segundos").arg(segundos);
}

// State of the unit.
TDMAtualizacao* gModulo = nullptr;              // replaced by every check; the last one lives to the end
std::shared_ptr<IStatusAtualizacao> gStatus;
QString gNomeExecutavel, gPastaExecutavel;
int gVersaoExecutavel = 0;
bool gTerminoSolicitado = false;
std::function<TzvConexao*()> gFonteConexao;
std::shared_ptr<const TAtualizacaoBanco> gColecao;
std::function<std::unique_ptr<IStatusAtualizacao>()> gFabricaStatus;

// The executable's file name on this system has no extension; the family's program list still names
// programs by their Windows file name.
const QString ExtensaoListaProgramas = QStringLiteral(".exe");

QString caminhoExecutavel() { return gPastaExecutavel + gNomeExecutavel; }
QString arquivoIni() { return CaminhoNaPasta(QStringLiteral("arquivo.ini")); }

void registraErro(const QString& funcao, const QString& erro) { GravaLog(ModuloLog, QString(), funcao, erro, false, false); }

void solicitaTermino()
{
    gTerminoSolicitado = true;
    if (QCoreApplication::instance())
        QCoreApplication::quit();
}

QString utf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

bool descompactaAtualizacao();
bool executaNovaVersao();

// "1.234.567" for people (FormatFloat "###,###,##0").
QString milhares(double v) { return Regional::FormataNumero(v, 0, true); }

} // namespace

QString TextoEtapa(int etapa, int ultima)
{
    return QStringLiteral("Atualizando Banco de Dados Etapa : %1 De : %2").arg(etapa).arg(ultima);
}

// =================================================================================== TConexaoNuvem

struct TConexaoNuvem::Impl {
    MYSQL* conn = nullptr;
};

TConexaoNuvem::TConexaoNuvem() : d(std::make_unique<Impl>()) {}
TConexaoNuvem::~TConexaoNuvem() { Disconnect(); }

bool TConexaoNuvem::Connected() const { return d->conn != nullptr; }

void TConexaoNuvem::Disconnect()
{
    if (d->conn) {
        mysql_close(d->conn);
        d->conn = nullptr;
    }
}

bool TConexaoNuvem::Connect()
{
    if (d->conn)
        return true;
    const QByteArray host = cfgNuvemHost.Valor().trimmed().toUtf8();
    if (host.isEmpty())
        return false;
    const QByteArray usuario = cfgNuvemUsuario.Valor().toUtf8();
    const QByteArray senha = cfgNuvemSenha.Valor().toUtf8();
    const QByteArray banco = cfgNuvemBanco.Valor().trimmed().toUtf8();
    const unsigned porta = static_cast<unsigned>(cfgNuvemPorta.ValorInteiro());

    MYSQL* m = mysql_init(nullptr);
    if (!m)
        throw std::runtime_error("MySQL: out of memory");
    unsigned int tempo = 10;
    mysql_options(m, MYSQL_OPT_CONNECT_TIMEOUT, &tempo);
    mysql_options(m, MYSQL_OPT_READ_TIMEOUT, &tempo);
    mysql_options(m, MYSQL_OPT_WRITE_TIMEOUT, &tempo);
    if (!mysql_real_connect(m, host.constData(), usuario.constData(), senha.constData(),
                            banco.isEmpty() ? nullptr : banco.constData(), porta, nullptr, 0)) {
        const std::string erro = mysql_error(m);
        mysql_close(m);
        throw std::runtime_error(erro);
    }
    mysql_set_character_set(m, "utf8mb4");
    d->conn = m;
    return true;
}

TConexaoNuvem::TProgramaNuvem TConexaoNuvem::VerificaVersao(const QString& nomeExecutavel)
{
    if (!d->conn)
        throw std::runtime_error("MySQL: not connected");
    auto executa = [&](const QByteArray& sql) {
        if (mysql_real_query(d->conn, sql.constData(), static_cast<unsigned long>(sql.size())) != 0)
            throw std::runtime_error(mysql_error(d->conn));
    };
    executa("SET SQL_BIG_SELECTS=1");
    const QByteArray nome = nomeExecutavel.toUtf8();
    QByteArray escapado(nome.size() * 2 + 1, '\0');
    const auto n = mysql_real_escape_string(d->conn, escapado.data(), nome.constData(), static_cast<unsigned long>(nome.size()));
    escapado.truncate(static_cast<qsizetype>(n));
    executa("select codlistaprograma, nomecomercial, nomeexecutavel, versao, caminho, marcador from listaprograma "
            "where nomeexecutavel = '" + escapado + "'");
    MYSQL_RES* res = mysql_store_result(d->conn);
    TProgramaNuvem p;
    if (!res)
        return p;
    if (MYSQL_ROW row = mysql_fetch_row(res)) {
        auto campo = [&](int i) { return row[i] ? QString::fromUtf8(row[i]) : QString(); };
        p.Encontrado = true;
        p.Codlistaprograma = campo(0).toLongLong();
        p.Nomecomercial = campo(1);
        p.Nomeexecutavel = campo(2);
        p.Versao = campo(3).toInt();
        p.Caminho = campo(4);
        p.Marcador = campo(5);
    }
    mysql_free_result(res);
    return p;
}

// ================================================================================== TDMAtualizacao

TDMAtualizacao::TDMAtualizacao(std::shared_ptr<const TAtualizacaoBanco> scripts)
    : AtualizacaoBanco1(scripts ? std::move(scripts) : TAtualizacaoBanco::Programa())
{
    ConnectLocal.ApplicationName = QStringLiteral("QuorvaneAtualizacao");
}

TDMAtualizacao::~TDMAtualizacao() = default;

void TDMAtualizacao::LeVersao()
{
    const auto r = ConnectLocal.Executa(QStringLiteral("select codconfiguracao, versaobanco from configuracao"));
    FTemLinhaConfiguracao = r.Linhas() > 0;
    FCodConfiguracao = FTemLinhaConfiguracao ? r.Valor(0, 0).toInt() : 0;
    const QString texto = FTemLinhaConfiguracao ? r.Valor(0, 1).trimmed() : QString();
    if (texto.isEmpty()) {
        VersaoAtual = -1;
        return;
    }
    bool ok = false;
    const int v = texto.toInt(&ok);
    if (!ok)
        throw std::runtime_error(("'" + texto + "' is not a valid integer value").toStdString());
    VersaoAtual = v;
}

bool TDMAtualizacao::ConectarBancoLocal(const TzvConexao& principal, bool pdvOffline)
{
    QString servidor = principal.Server;
    if (pdvOffline) {
        // The offline copy lives on this computer under the same name; when the main connection already
        // is the local server there is nothing else to advance.
        if (servidor == QLatin1String("127.0.0.1"))
            return false;
        servidor = QStringLiteral("127.0.0.1");
    }
    ConnectLocal.Disconnect();
    ConnectLocal.Server = servidor;
    ConnectLocal.Password = principal.Password;
    ConnectLocal.Username = principal.Username;
    ConnectLocal.Port = principal.Port;
    ConnectLocal.Database = principal.Database;
    ConnectLocal.ConnectTimeout = principal.ConnectTimeout;
    // The scripts change the very tables its statements read: nothing is kept prepared across them.
    ConnectLocal.PreparaRepetidos = false;
    ConnectLocal.Connect();
    // Scripts that tolerate existing objects raise notices by the hundred; nobody reads them.
    ConnectLocal.Executa(QStringLiteral("set client_min_messages to warning"));
    LeVersao();
    if (pdvOffline) {
        bool ok = false;
        const int v = LerIni(QStringLiteral("PDVOFFLINE"), QStringLiteral("VERSAOBANCO")).trimmed().toInt(&ok);
        VersaoAtual = ok ? v : -1;
    }
    return true;
}

void TDMAtualizacao::GravaVersao(int versao)
{
    const QByteArray texto = QByteArray::number(versao);
    const char* valores[2] = {texto.constData(), nullptr};
    if (FTemLinhaConfiguracao) {
        const QByteArray cod = QByteArray::number(FCodConfiguracao);
        valores[1] = cod.constData();
        ConnectLocal.ExecutaParametros("update configuracao set versaobanco = $1 where codconfiguracao = $2", 2,
                                       valores, nullptr, nullptr);
        return;
    }
    // A configuration table without its row gets one, as editing the empty version query did.
    const auto r = ConnectLocal.ExecutaParametros(
        "insert into configuracao (versaobanco) values ($1) returning codconfiguracao", 1, valores, nullptr, nullptr);
    FTemLinhaConfiguracao = true;
    FCodConfiguracao = r.Valor(0, 0).toInt();
}

void TDMAtualizacao::ExecutaScript(int numero)
{
    const std::string texto = AtualizacaoBanco1->ListaAtualizacoes.SQLBanco(numero).Texto();
    for (const std::string& comando : DividirComandos(texto)) {
        ++FResumo.Comandos;
        try {
            ConnectLocal.ExecutaUtf8(QByteArray::fromRawData(comando.data(), static_cast<qsizetype>(comando.size())));
        } catch (const EzvErroBanco& e) {
            ++FResumo.Falhas;
            // A lost session ends the run: nothing after it could be trusted to have run.
            if (e.FalhaDeConexao())
                throw;
            registraErro(QStringLiteral("AtualizarBanco"),
                         QStringLiteral("Script %1: %2%3\n%4")
                             .arg(numero)
                             .arg(e.SqlState().isEmpty() ? QString() : QStringLiteral("[%1] ").arg(e.SqlState()))
                             .arg(e.Message().trimmed())
                             .arg(utf8(comando.substr(0, 2000))));
        }
    }
    // A script that opened a transaction and did not close it must not carry the version write, and the
    // next scripts, into a transaction that nobody commits.
    if (PGconn* h = ConnectLocal.Handle()) {
        const auto st = PQtransactionStatus(h);
        if (st == PQTRANS_INERROR) {
            ConnectLocal.Executa(QStringLiteral("rollback"));
            registraErro(QStringLiteral("AtualizarBanco"),
                         QStringLiteral("Script %1: transação com erro desfeita").arg(numero));
        } else if (st == PQTRANS_INTRANS) {
            ConnectLocal.Executa(QStringLiteral("commit"));
        }
    }
}

bool TDMAtualizacao::TravaAtualizacao()
{
    const QString sql = QStringLiteral("select pg_try_advisory_lock(%1)").arg(ChaveTravaAtualizacao);
    const qint64 limite = std::max(1, cfgEsperaTravaAtualizacao.ValorInteiro());
    const qint64 inicio = relogioEspera();
    bool avisado = false;
    for (;;) {
        if (ConnectLocal.Executa(sql).Valor(0, 0) == QLatin1String("t"))
            return true;
        // A copy that stopped half-way (or hangs) must not keep this start waiting for ever.
        if (relogioEspera() - inicio >= limite * 1000) {
            if (avisado)
                StatusAtualizacao->Fechar();
            throw ETravaAtualizacao(
                QStringLiteral("Outra cópia do programa está atualizando o banco de dados %1 há mais de %2. O banco não "
                               "foi atualizado nesta abertura: quando a outra cópia terminar, feche o programa e abra-o "
                               "de novo.")
                    .arg(ConnectLocal.Database, textoEspera(limite)));
        }
        // Another copy is migrating this database: wait for it, keeping the window painted.
        if (StatusAtualizacao) {
            if (!avisado) {
                StatusAtualizacao->Mostrar();
                avisado = true;
            }
            StatusAtualizacao->Status(QStringLiteral("Atualizando Banco de Dados"));
        }
        QThread::msleep(100);
    }
}

std::vector<std::pair<int, QByteArray>> TDMAtualizacao::ImpressoesRepetiveis() const
{
    std::vector<std::pair<int, QByteArray>> r;
    const int n = AtualizacaoBanco1->ListaAtualizacoes.Count();
    for (int i = std::max(PrimeiroScriptRepetivel, 0); i < n; ++i) {
        const std::string texto = AtualizacaoBanco1->ListaAtualizacoes.SQLBanco(i).Texto();
        r.emplace_back(i, QCryptographicHash::hash(QByteArray::fromStdString(texto), QCryptographicHash::Sha256).toHex());
    }
    return r;
}

namespace {
// Where the fingerprints of the catch-up scripts are kept: a setting of `config` per script number.
constexpr const char* ChaveImpressao = "ATUALIZACAOBANCO";
constexpr const char* NomeImpressao = "IMPRESSAOSCRIPT";
} // namespace

std::vector<std::pair<int, QByteArray>> TDMAtualizacao::RepetiveisMudados(TzvConexao& c, int versao)
{
    std::vector<std::pair<int, QByteArray>> mudados;
    auto impressoes = ImpressoesRepetiveis();
    if (impressoes.empty() || impressoes.front().first > versao)
        return mudados;
    // Catalog first: a database without `config` (older than the family's script that makes it) has no
    // place for them, and a failure must not reach the main connection's error handler.
    if (c.Executa(QStringLiteral("select to_regclass('config') is not null")).Valor(0, 0) != QLatin1String("t"))
        return mudados;
    const char* valores[2] = {ChaveImpressao, NomeImpressao};
    const auto r = c.ExecutaParametros("select identificador, conteudo from config where chave = $1 and nome = $2", 2,
                                       valores, nullptr, nullptr);
    std::map<int, QByteArray> gravadas;
    for (int i = 0; i < r.Linhas(); ++i)
        gravadas[r.Valor(i, 0).trimmed().toInt()] = r.Valor(i, 1).trimmed().toLatin1();
    for (auto& [numero, impressao] : impressoes)
        if (numero <= versao && gravadas[numero] != impressao)
            mudados.emplace_back(numero, std::move(impressao));
    return mudados;
}

void TDMAtualizacao::GravaImpressao(int numero, const QByteArray& impressao)
{
    if (ConnectLocal.Executa(QStringLiteral("select to_regclass('config') is not null")).Valor(0, 0) != QLatin1String("t"))
        return;
    const QByteArray id = QByteArray::number(numero);
    const char* valores[4] = {ChaveImpressao, NomeImpressao, id.constData(), impressao.constData()};
    const auto r = ConnectLocal.ExecutaParametros(
        "update config set conteudo = $4 where chave = $1 and nome = $2 and identificador = $3", 4, valores, nullptr, nullptr);
    if (r.LinhasAfetadas() == 0)
        ConnectLocal.ExecutaParametros("insert into config (chave, nome, identificador, conteudo) values ($1, $2, $3, $4)", 4,
                                       valores, nullptr, nullptr);
}

bool TDMAtualizacao::JaAtualizado(TzvConexao& principal, int ultima)
{
    if (!principal.Connected() || principal.InTransaction())
        return false;
    try {
        // Catalog first: a database without the version column must not raise on the main connection,
        // whose error handler shows every failure to the user.
        const auto existe = principal.Executa(QStringLiteral(
            "select 1 from pg_attribute where attrelid = to_regclass('configuracao') and attname = 'versaobanco' and not attisdropped"));
        if (existe.Linhas() == 0)
            return false;
        const auto r = principal.Executa(QStringLiteral("select versaobanco from configuracao"));
        bool ok = false;
        const int v = r.Linhas() ? r.Valor(0, 0).trimmed().toInt(&ok) : -1;
        if (!ok || v < ultima || !RepetiveisMudados(principal, v).empty())
            return false;
        VersaoAtual = v;
        return true;
    } catch (...) {
        return false;
    }
}

void TDMAtualizacao::AtualizarBanco(TzvConexao& principal, bool pdvOffline, bool jaConectado)
{
    FResumo = {};
    bool travado = false, mostrado = false;
    try {
        const int n = AtualizacaoBanco1->ListaAtualizacoes.Count();
        if (!jaConectado && !pdvOffline && JaAtualizado(principal, n - 1))
            return;
        if (!jaConectado && !ConectarBancoLocal(principal, pdvOffline))
            return;
        if (VersaoAtual >= n - 1 && RepetiveisMudados(ConnectLocal, VersaoAtual).empty())
            return;

        travado = TravaAtualizacao();
        // The version may have moved while another copy held the lock.
        LeVersao();
        if (pdvOffline) {
            bool ok = false;
            const int v = LerIni(QStringLiteral("PDVOFFLINE"), QStringLiteral("VERSAOBANCO")).trimmed().toInt(&ok);
            VersaoAtual = ok ? v : -1;
        }
        if (VersaoAtual < n - 1) {
            if (StatusAtualizacao) {
                if (!jaConectado) {
                    StatusAtualizacao->Mostrar();
                    mostrado = true;
                }
                StatusAtualizacao->Status(QStringLiteral("Atualizando Banco de Dados"));
                StatusAtualizacao->Barra(0, n);
            }
            for (int i = VersaoAtual + 1; i <= n - 1; ++i) {
                if (StatusAtualizacao) {
                    StatusAtualizacao->Barra(i, n);
                    StatusAtualizacao->Status(TextoEtapa(i, n - 1));
                }
                try {
                    ExecutaScript(i);
                } catch (const EzvErroBanco& e) {
                    if (e.FalhaDeConexao())
                        throw;
                    registraErro(QStringLiteral("AtualizarBanco"), QStringLiteral("Script %1: %2").arg(i).arg(e.Message()));
                }
                ++FResumo.Scripts;
                GravaVersao(i);
                VersaoAtual = i;
                if (pdvOffline)
                    GravarIni(QStringLiteral("PDVOFFLINE"), QStringLiteral("VERSAOBANCO"), QString::number(i));
                if (i >= PrimeiroScriptRepetivel)
                    GravaImpressao(i, QCryptographicHash::hash(
                                          QByteArray::fromStdString(AtualizacaoBanco1->ListaAtualizacoes.SQLBanco(i).Texto()),
                                          QCryptographicHash::Sha256).toHex());
            }
        }
        // Catch-up scripts that ran here with another text (a newer program adds what it maps): again.
        for (const auto& [i, impressao] : RepetiveisMudados(ConnectLocal, VersaoAtual)) {
            if (StatusAtualizacao) {
                if (!jaConectado && !mostrado) {
                    StatusAtualizacao->Mostrar();
                    mostrado = true;
                }
                StatusAtualizacao->Status(TextoEtapa(i, n - 1));
            }
            try {
                ExecutaScript(i);
            } catch (const EzvErroBanco& e) {
                if (e.FalhaDeConexao())
                    throw;
                registraErro(QStringLiteral("AtualizarBanco"), QStringLiteral("Script %1: %2").arg(i).arg(e.Message()));
            }
            ++FResumo.Scripts;
            GravaImpressao(i, impressao);
        }
    } catch (const ETravaAtualizacao& e) {
        // The user works on a database this start did not bring up to date: told, not only logged.
        GravaLog(ModuloLog, QString(), QStringLiteral("AtualizarBanco"), e.Message(), true, false);
    } catch (const std::exception& e) {
        registraErro(QStringLiteral("AtualizarBanco"), QString::fromUtf8(e.what()));
    } catch (...) {
        registraErro(QStringLiteral("AtualizarBanco"), QStringLiteral("erro desconhecido"));
    }
    if (travado) {
        try {
            ConnectLocal.Executa(QStringLiteral("select pg_advisory_unlock(%1)").arg(ChaveTravaAtualizacao));
        } catch (...) {
            // A lost session has dropped the lock already.
        }
    }
    if (StatusAtualizacao && (mostrado || travado))
        StatusAtualizacao->Fechar();
    ConnectLocal.Disconnect();
}

// ============================================================================== routines of the unit

TDMAtualizacao* DMAtualizacao() { return gModulo; }
int VersaoAtual() { return gModulo ? gModulo->VersaoAtual : -1; }
bool TerminoSolicitado() { return gTerminoSolicitado; }

void DefineConexaoPrincipal(std::function<TzvConexao*()> fonte) { gFonteConexao = std::move(fonte); }
void DefineColecaoScripts(std::shared_ptr<const TAtualizacaoBanco> colecao) { gColecao = std::move(colecao); }
void DefineRelogioEspera(std::function<qint64()> relogio) { gRelogioEspera = std::move(relogio); }
void DefineFabricaStatus(std::function<std::unique_ptr<IStatusAtualizacao>()> fabrica) { gFabricaStatus = std::move(fabrica); }

namespace {
TzvConexao& conexaoPrincipal()
{
    TzvConexao* c = gFonteConexao ? gFonteConexao() : ConexaoPrincipal();
    if (!c)
        throw std::runtime_error("Conexão principal não definida");
    return *c;
}
} // namespace

void IniciarAtualizacao(int Versao)
{
    auto* novo = new TDMAtualizacao(gColecao);
    // A window left at the end of the program goes with the process, never after the application.
    std::shared_ptr<IStatusAtualizacao> status((gFabricaStatus ? gFabricaStatus() : nullptr).release(),
                                               [](IStatusAtualizacao* s) {
                                                   if (QCoreApplication::instance())
                                                       delete s;
                                               });
    novo->StatusAtualizacao = status.get();
    delete gModulo;
    gModulo = novo;
    gStatus = std::move(status);
    ConectarNuvem();
    QString nome = QFileInfo(QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                          : QStringLiteral("/proc/self/exe")).fileName();
    const auto pos = nome.indexOf(QLatin1String(".exe"));
    if (pos >= 0)
        nome.remove(pos, 4);
    gNomeExecutavel = QCoreApplication::instance() ? nome : NomeExecutavel();
    gPastaExecutavel = PastaPrograma() + QLatin1Char('/');
    gVersaoExecutavel = Versao;
}

void ConectarNuvem()
{
    if (!gModulo)
        return;
    try {
        gModulo->ConnectNuvem.Disconnect();
        gModulo->ConnectNuvem.Connect();
    } catch (...) {
        // The cloud database is never queried by this program; a failure changes nothing.
    }
}

bool ConectarBancoLocal(bool PdvOffline)
{
    if (!gModulo)
        IniciarAtualizacao(gVersaoExecutavel);
    return gModulo->ConectarBancoLocal(conexaoPrincipal(), PdvOffline);
}

void AtualizarBanco(bool PdvOffline, bool JaConectado)
{
    try {
        if (!gModulo)
            IniciarAtualizacao(gVersaoExecutavel);
        gModulo->AtualizarBanco(conexaoPrincipal(), PdvOffline, JaConectado);
    } catch (const std::exception& e) {
        registraErro(QStringLiteral("AtualizarBanco"), QString::fromUtf8(e.what()));
    }
}

void VerificarAtualizacao(int Versao, bool NaoVerificarExecutavel, bool NaoAtualizarBanco, bool Sincronizar)
{
    try {
        IniciarAtualizacao(Versao);
        if (!NaoVerificarExecutavel) {
            gModulo->QVerificaVersao = gModulo->ConnectNuvem.VerificaVersao(gNomeExecutavel + ExtensaoListaProgramas);
            const int versaoListada = gModulo->QVerificaVersao.Versao;
            QFile::remove(caminhoExecutavel() + QLatin1Char('_') + QString::number(Versao - 1));
            const bool naoTentar = LerNaoTentarAtualizar();
            if (Versao < versaoListada && !naoTentar) {
                // Only a complete, unpacked package is started; anything less leaves this copy running
                // and migrating as usual.
                if (BaixarAtualizacao() && descompactaAtualizacao() && executaNovaVersao()) {
                    solicitaTermino();
                    return;
                }
            } else if (Versao >= versaoListada && naoTentar) {
                GravarNaoTentarAtualizar(false);
            }
        }
    } catch (const std::exception& e) {
        registraErro(QStringLiteral("VerificarAtualizacao"), QString::fromUtf8(e.what()));
    } catch (...) {
    }
    if (!gModulo)
        return;
    if (Sincronizar) {
        if (SincronizarExecutavel()) {
            if (!NaoAtualizarBanco)
                AtualizarBanco(false, false);
            if (LerIni(QStringLiteral("PDVOFFLINE"), QStringLiteral("OPERAOFFLINE")) == QLatin1String("SIM")
                && !NaoAtualizarBanco)
                AtualizarBanco(true, false);
        } else {
            solicitaTermino();
        }
    } else if (!NaoAtualizarBanco) {
        AtualizarBanco(false, false);
    }
}

// ----------------------------------------------------------------------------------- arquivo.ini

void GravarIni(const QString& Secao, const QString& Chave, const QString& Valor)
{
    TIniFile ini(arquivoIni());
    ini.WriteString(Secao, Chave, Valor);
}

QString LerIni(const QString& Secao, const QString& Chave)
{
    return TIniFile(arquivoIni()).ReadString(Secao, Chave, QString());
}

void GravarNaoTentarAtualizar(bool Valor)
{
    try {
        GravarIni(QStringLiteral("condicao"), QStringLiteral("naotentaratualizar"), Valor ? QStringLiteral("1") : QStringLiteral("0"));
    } catch (const std::exception& e) {
        registraErro(QStringLiteral("GravarNaoTentarAtualizar"), QString::fromUtf8(e.what()));
    }
}

bool LerNaoTentarAtualizar()
{
    return TIniFile(arquivoIni()).ReadBool(QStringLiteral("condicao"), QStringLiteral("naotentaratualizar"), false);
}

// --------------------------------------------------------------------------------------- download

namespace {
// The download window's line: "Baixado 1.234 de 5.678 KB  -  Velocidade 12,34 KB/s  - Tempo estimado …".
QString textoDownload(qint64 baixado, qint64 total, double segundos)
{
    const double kbs = baixado / 1024.0 / std::max(0.001, segundos);
    const qint64 restante = (kbs > 0 && total > baixado) ? static_cast<qint64>((total - baixado) / 1024.0 / kbs) : 0;
    return QStringLiteral("Baixado %1 de %2 KB  -  Velocidade %3 KB/s  - Tempo estimado para o término %4:%5:%6")
        .arg(milhares(static_cast<double>(baixado / 1024)), milhares(static_cast<double>(std::max<qint64>(total, 0) / 1024)),
             Regional::FormataNumero(kbs, 2, false))
        .arg(restante / 3600, 2, 10, QLatin1Char('0'))
        .arg((restante / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(restante % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

bool BaixarAtualizacao()
{
    IStatusAtualizacao* status = gModulo ? gModulo->StatusAtualizacao : nullptr;
    const QString destino = gPastaExecutavel + gNomeExecutavel + QStringLiteral(".zip");
    TEnderecoDownload endereco;
    try {
        if (status)
            status->Mostrar();
        // Program code comes only from the maker's download site, over verified TLS.
        endereco = ValidaEnderecoDownload(gModulo ? gModulo->QVerificaVersao.Caminho : QString());
    } catch (const std::exception& e) {
        registraErro(QStringLiteral("BaixarAtualizacao"), QString::fromUtf8(e.what()));
        GravarNaoTentarAtualizar(true);
        return false;
    }

    QString erro;
    try {
        const qint64 total = TamanhoDownload(endereco);
        const auto inicio = std::chrono::steady_clock::now();
        if (status)
            status->Barra(0, static_cast<int>(std::max<qint64>(total, 0) / 1024));
        const auto r = BaixaArquivo(endereco, destino, nullptr, [&](qint64 baixado) {
            if (!status)
                return;
            status->Barra(static_cast<int>(baixado / 1024), static_cast<int>(std::max(total, baixado) / 1024));
            status->Status(textoDownload(baixado, total,
                                         std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count()));
        });
        if (!r.Sucesso)
            erro = r.Erro.isEmpty() ? QStringLiteral("download incompleto") : r.Erro;
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    if (!erro.isEmpty()) {
        QFile::remove(destino);
        if (status) {
            status->Barra(0, 0);
            status->Status(QStringLiteral("Download Encerrado..."));
        }
        ExibeMensagem(erro, TAPressioneESC);
        registraErro(QStringLiteral("BaixarAtualizacao"), erro);
        // An incomplete package is never unpacked or started.
        GravarNaoTentarAtualizar(true);
        return false;
    }
    if (status)
        status->Titulo(QStringLiteral("Download Finalizado."));
    return true;
}

// --------------------------------------------------------------------------------------- unpacking

namespace {
bool descompactaAtualizacao()
{
    const QString zipPath = gPastaExecutavel + gNomeExecutavel + QStringLiteral(".zip");
    const QString exe = caminhoExecutavel();
    const QString copia = exe + QLatin1Char('_') + QString::number(gVersaoExecutavel);
    bool renomeado = false;
    TOpcoesPacote opcoes;
    opcoes.executaveis = QStringList{gNomeExecutavel};
    // The running executable steps aside only once the whole package is checked and written.
    opcoes.antesDeGravar = [&](QString& erro) {
        QFile::remove(copia);
        if (QFile::exists(exe) && !QFile::rename(exe, copia)) {
            erro = QStringLiteral("não foi possível renomear o executável");
            return false;
        }
        renomeado = true;
        return true;
    };
    QString erro;
    bool ok = false;
    try {
        ok = ExtraiPacoteZip(zipPath, gPastaExecutavel, erro, opcoes);
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    if (!ok && renomeado && !QFile::exists(exe))
        QFile::rename(copia, exe);
    QFile::remove(zipPath);
    if (!ok) {
        registraErro(QStringLiteral("DescompactarAtualizacao"), erro);
        GravarNaoTentarAtualizar(true);
    }
    return ok;
}
} // namespace

void DescompactarAtualizacao() { descompactaAtualizacao(); }

namespace {
bool executaNovaVersao()
{
    const QString exe = caminhoExecutavel();
    const QFileInfo info(exe);
    // Started by its full path with an (empty) argument list: no shell, no search path.
    if (!IniciaProcesso(info.absoluteFilePath(), QStringList(), gPastaExecutavel)) {
        registraErro(QStringLiteral("ExecutarNovaVersao"), QStringLiteral("não foi possível iniciar %1").arg(exe));
        GravarNaoTentarAtualizar(true);
        return false;
    }
    return true;
}
} // namespace

void ExecutarNovaVersao() { executaNovaVersao(); }

// ------------------------------------------------------------------------- executable in the database

namespace {
QByteArray textoData(const QDateTime& d) { return d.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8(); }

QDateTime dataArquivo(const QString& caminho)
{
    QDateTime d = QFileInfo(caminho).lastModified();
    return d.addMSecs(-d.time().msec());
}

// Stores `arquivo` under `nome` in `executavel`: a new row, or the row brought up to the file.
void guardaExecutavel(TzvConexao& c, const QString& nome, const QString& arquivo, const QDateTime& data, int codigo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("não foi possível ler " + arquivo).toStdString());
    const QByteArray bytes = f.readAll();
    const QByteArray nomeU = nome.toUtf8(), dataU = textoData(data), cod = QByteArray::number(codigo);
    if (codigo > 0) {
        const char* v[4] = {dataU.constData(), nomeU.constData(), bytes.constData(), cod.constData()};
        const int t[4] = {0, 0, static_cast<int>(bytes.size()), 0};
        const int fmt[4] = {0, 0, 1, 0};
        c.ExecutaParametros("update executavel set data = $1, nome = $2, exe = $3 where codexecutavel = $4", 4, v, t, fmt);
    } else {
        const char* v[3] = {dataU.constData(), nomeU.constData(), bytes.constData()};
        const int t[3] = {0, 0, static_cast<int>(bytes.size())};
        const int fmt[3] = {0, 0, 1};
        c.ExecutaParametros("insert into executavel (data, nome, exe) values ($1, $2, $3)", 3, v, t, fmt);
    }
}

struct TLinhaExecutavel { bool existe = false; int codigo = 0; QDateTime data; bool pausar = false; };

TLinhaExecutavel leExecutavel(TzvConexao& c, const QString& nome)
{
    const QByteArray n = nome.toUtf8();
    const char* v[1] = {n.constData()};
    const auto r = c.ExecutaParametros(
        "select codexecutavel, nome, to_char(data, 'YYYY-MM-DD HH24:MI:SS'), pausar from executavel where nome = $1", 1, v,
        nullptr, nullptr);
    TLinhaExecutavel l;
    if (r.Linhas() == 0)
        return l;
    l.existe = true;
    l.codigo = r.Valor(0, 0).toInt();
    l.data = QDateTime::fromString(r.Valor(0, 2), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    l.pausar = r.Valor(0, 3) == QLatin1String("t");
    return l;
}
} // namespace

bool SincronizarExecutavel()
{
    bool resultado = true, reiniciar = false;
    try {
        if (!gModulo || !ConectarBancoLocal(false))
            return true;
        TzvConexao& c = gModulo->ConnectLocal;
        const TLinhaExecutavel linha = leExecutavel(c, gNomeExecutavel);
        if (linha.existe && linha.pausar)
            return true;
        const QString exe = caminhoExecutavel();
        const QDateTime dataExe = dataArquivo(exe);
        if (linha.existe && linha.data > dataExe) {
            const QByteArray cod = QByteArray::number(linha.codigo);
            const char* v[1] = {cod.constData()};
            const auto r = c.ExecutaParametros("select encode(exe, 'hex') from executavel where codexecutavel = $1", 1, v,
                                               nullptr, nullptr);
            const QByteArray bytes = QByteArray::fromHex(r.Linhas() ? r.Texto(0, 0) : "");
            if (bytes.isEmpty())
                throw std::runtime_error("cópia do executável vazia no banco");
            const QString copia = exe + QLatin1Char('_') + dataExe.toString(QStringLiteral("dd-MM-yyyy_hh-mm-ss"));
            QFile::remove(copia);
            if (!QFile::rename(exe, copia))
                throw std::runtime_error("não foi possível renomear o executável");
            // Written whole under a temporary name first: a half-written program is never started.
            QSaveFile novo(exe);
            if (!novo.open(QIODevice::WriteOnly) || novo.write(bytes) != bytes.size() || !novo.commit()) {
                QFile::rename(copia, exe);
                throw std::runtime_error("não foi possível gravar o executável");
            }
            ::chmod(QFile::encodeName(exe).constData(), 0755);
            reiniciar = true;
            resultado = false;
        } else if (!linha.existe || linha.data < dataExe) {
            guardaExecutavel(c, gNomeExecutavel, exe, dataExe, linha.existe ? linha.codigo : 0);
        }
        const QString pdv = QStringLiteral("QuorvanePDV");
        if (resultado && gNomeExecutavel != pdv) {
            const QString arquivoPdv = gPastaExecutavel + pdv;
            if (QFileInfo::exists(arquivoPdv)) {
                const TLinhaExecutavel lp = leExecutavel(c, pdv);
                const QDateTime dp = dataArquivo(arquivoPdv);
                if (!lp.existe || lp.data < dp)
                    guardaExecutavel(c, pdv, arquivoPdv, dp, lp.existe ? lp.codigo : 0);
            }
        }
    } catch (const std::exception& e) {
        registraErro(QStringLiteral("SincronizarExecutavel"), QString::fromUtf8(e.what()));
    }
    if (reiniciar)
        ExecutarNovaVersao();
    return resultado;
}

} // namespace zv
