// The login against a real server: the company list over readable and unreadable databases, the company
// activation, the credential check, the automatic login, and the whole run from the entry point with a
// stand-in main window.
#include "session/cFuncoesConexaoBanco.h"
#include "session/dbDMConexao.h"
#include "session/dmListaBancos.h"
#include "app/uLogin.h"
#include "app/uPrograma.h"
#include "update/uAtualizador.h"
#include "fakes/FakeHttpServer.h"
#include "persistence/database/dmDM1.h"
#include "config/dmUteis.h"
#include "platform/Configuracoes.h"
#include "platform/Log.h"
#include "platform/PastaPrograma.h"
#include "platform/VersaoExecutavel.h"
#include "platform/Regional.h"
#include "platform/Relogio.h"
#include "support/BancoTeste.h"
#include "support/DialogosRoteiro.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace QuorvaneTest;

namespace {

const QString SenhaCerta = QStringLiteral("Abc 123'");   // the staff password of every company
const QString MsgSenhaIncorreta = QStringLiteral("Senha ou Usuário incorreto, por favor tente novamente.");

std::string Aspas(const std::string& ident)
{
    std::string r = "\"";
    for (char c : ident) {
        if (c == '"')
            r += '"';
        r += c;
    }
    return r + "\"";
}

std::string Literal(const std::string& texto)
{
    std::string r = "'";
    for (char c : texto) {
        if (c == '\'')
            r += '\'';
        r += c;
    }
    return r + "'";
}

// A database of the test server, dropped at the end.
class Banco {
public:
    // An empty database (no company tables at all) under a name of our own.
    explicit Banco(const std::string& nome) : FServidor(ServidorTeste::DoAmbiente()), FNome(nome)
    {
        ExecutaSql(FServidor.ConnInfo("postgres"), "CREATE DATABASE " + Aspas(nome) + " TEMPLATE template0 ENCODING 'UTF8'");
    }
    // A clone of the migrated template: a complete company database.
    Banco()
        : FServidor(ServidorTeste::DoAmbiente()), FClone(std::make_unique<BancoTemporario>()), FNome(FClone->Nome())
    {
    }
    ~Banco()
    {
        if (FClone)
            return;
        try {
            ExecutaSql(FServidor.ConnInfo("postgres"), "DROP DATABASE IF EXISTS " + Aspas(FNome) + " WITH (FORCE)");
        } catch (...) {
        }
    }
    void Executa(const std::string& sql) const { ExecutaSql(ConnInfo(), sql); }
    std::string Valor(const std::string& sql) const { return ConsultaValor(ConnInfo(), sql); }
    std::string ConnInfo() const
    {
        // The name goes into a conninfo string here (tests only): quoted as libpq wants it.
        std::string n = "'";
        for (char c : FNome) {
            if (c == '\'' || c == '\\')
                n += '\\';
            n += c;
        }
        return "host=" + FServidor.host + " port=" + FServidor.porta + " user=" + FServidor.usuario + " dbname=" + n + "'";
    }
    QString Nome() const { return QString::fromStdString(FNome); }
    void RecusaConexoes() const
    {
        ExecutaSql(FServidor.ConnInfo("postgres"), "ALTER DATABASE " + Aspas(FNome) + " ALLOW_CONNECTIONS false");
        ExecutaSql(FServidor.ConnInfo("postgres"),
                   "select pg_terminate_backend(pid) from pg_stat_activity where datname = " + Literal(FNome));
    }
    // A company: an issuer (when named) and the staff member DEMO.
    void Empresa(const std::string& razaoSocial) const
    {
        if (!razaoSocial.empty())
            Executa("insert into emitente (razaosocial, codcidade, codregime) values (" + Literal(razaoSocial)
                    + ", (select min(codcidade) from cidade), 1)");
        Executa("insert into funcionario (nome, usuario, senha, administrador, inativo) values ('DEMO', 'DEMO', "
                + Literal(SenhaCerta.toStdString()) + ", true, false)");
    }

private:
    ServidorTeste FServidor;
    std::unique_ptr<BancoTemporario> FClone;
    std::string FNome;
};

std::string Prefixo() { return "qt_login_" + std::to_string(getpid()) + "_"; }

// A shop's own login role, named like no database of the server, with a password (whether the cluster
// asks for one or not); dropped at the end. With its rights it reads and writes every company
// database, as a role that made them would; without them it can open databases but read none.
class Papel {
public:
    explicit Papel(bool comDireitos)
        : FServidor(ServidorTeste::DoAmbiente()), FNome(Prefixo() + "papel"),
          FSenha(QString::number(QRandomGenerator::global()->generate64(), 36).toStdString())
    {
        const std::string adm = FServidor.ConnInfo("postgres");
        EXPECT_EQ(ConsultaValor(adm, "select count(*) from pg_database where datname = " + Literal(FNome)), "0");
        ExecutaSql(adm, "SET client_min_messages = warning; DROP ROLE IF EXISTS " + Aspas(FNome));
        ExecutaSql(adm, "CREATE ROLE " + Aspas(FNome) + " LOGIN CREATEDB PASSWORD " + Literal(FSenha));
        if (comDireitos)
            ExecutaSql(adm, "GRANT pg_read_all_data, pg_write_all_data TO " + Aspas(FNome));
    }
    ~Papel()
    {
        try {
            const std::string adm = FServidor.ConnInfo("postgres");
            ExecutaSql(adm, "select pg_terminate_backend(pid) from pg_stat_activity where usename = " + Literal(FNome));
            ExecutaSql(adm, "DROP ROLE IF EXISTS " + Aspas(FNome));
        } catch (...) {
        }
    }
    QString Nome() const { return QString::fromStdString(FNome); }
    QString Senha() const { return QString::fromStdString(FSenha); }

private:
    ServidorTeste FServidor;
    std::string FNome, FSenha;
};

// The server's "postgres" database as roles that are no superuser see it, on a cluster that other runs
// of these tests may share: a test that needs it open holds it shared; one that closes it to them holds
// it alone, and opens it again at the end.
class AcessoPostgres {
public:
    explicit AcessoPostgres(bool fecha) : FFecha(fecha)
    {
        const auto s = ServidorTeste::DoAmbiente();
        FTrava.Server = QString::fromStdString(s.host);
        FTrava.Port = QString::fromStdString(s.porta).toInt();
        FTrava.Username = QString::fromStdString(s.usuario);
        FTrava.Database = QStringLiteral("postgres");
        FTrava.Executa(fecha ? QStringLiteral("select pg_advisory_lock(4910497)")
                             : QStringLiteral("select pg_advisory_lock_shared(4910497)"));
        if (fecha)
            FTrava.Executa(QStringLiteral("revoke connect on database postgres from public"));
    }
    ~AcessoPostgres()
    {
        try {
            if (FFecha)
                FTrava.Executa(QStringLiteral("grant connect on database postgres to public"));
            FTrava.Disconnect();   // the lock goes with the session
        } catch (...) {
        }
    }

private:
    bool FFecha;
    TzvConexao FTrava;
};

// The scripted dialogs, with something to do when a message is shown.
class DialogosComAcao : public DialogosRoteiro {
public:
    std::function<void(const QString&)> AoExibir;
    bool ExibeMensagem(const QString& texto, zv::TTipoAlerta tipo, const QString& confirmar,
                       const QString& cancelar) override
    {
        const bool r = DialogosRoteiro::ExibeMensagem(texto, tipo, confirmar, cancelar);
        if (AoExibir)
            AoExibir(texto);
        return r;
    }
};

// A loopback port nobody listens on.
int PortaFechada()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    close(s);
    return ntohs(a.sin_port);
}

// The databases of the tests, created on first use and dropped at the end of the run. A company that a
// test activates is a clone of the migrated template; one that is only listed needs no more than its
// issuer table, and carries a name of our own.
class Login : public ::testing::Test {
protected:
    static void TearDownTestSuite()
    {
        FA.reset();
        FBancosLista.clear();
    }

    // ALFA D'OESTE LTDA, a complete company with an issuer and the staff member DEMO.
    static Banco& A()
    {
        if (!FA) {
            FA = std::make_unique<Banco>();
            FA->Empresa("ALFA D'OESTE LTDA");
        }
        return *FA;
    }
    // Beside A: BETA COMERCIO, a company whose issuer table is empty (its name holds quotes and SQL),
    // one without an issuer table, and two that refuse connections, created first and last, so that on
    // a quiet server the list starts and ends with an unreadable database.
    struct TListaCompleta {
        Banco *Beta, *Vazia, *SemTabela;
    };
    static TListaCompleta ListaCompleta()
    {
        A();
        if (FBancosLista.empty()) {
            const std::string p = Prefixo();
            auto cria = [](const std::string& nome, const char* sql) {
                auto b = std::make_unique<Banco>(nome);
                if (sql)
                    b->Executa(sql);
                return b;
            };
            FBancosLista.push_back(cria(p + "recusa", nullptr));
            FBancosLista.push_back(cria(p + "beta", "create table emitente (codemitente serial primary key, razaosocial varchar(60));"
                                              "insert into emitente (razaosocial) values ('BETA COMERCIO')"));
            FBancosLista.push_back(cria(p + "sem_emitente", "create table cliente (codcliente serial primary key)"));
            FBancosLista.push_back(cria(p + "vazia'); drop table funcionario; --\"x",
                                  "create table emitente (codemitente serial primary key, razaosocial varchar(60))"));
            FBancosLista.push_back(cria(p + "recusa_fim", nullptr));
            FBancosLista.front()->RecusaConexoes();
            FBancosLista.back()->RecusaConexoes();
        }
        return {FBancosLista[1].get(), FBancosLista[3].get(), FBancosLista[2].get()};
    }

    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        zv::DefinePastaPrograma(FPasta.path());
        FDialogos = std::make_shared<DialogosComAcao>();
        FAnterior = zv::InstalaDialogos(FDialogos);
        zv::LimpaEncerramentoSolicitado();
    }
    void TearDown() override
    {
        FLogin.reset();
        FConexao.reset();
        FLista.reset();
        FUteis.reset();
        FDM1.reset();
        zv::DefineCadastroEmitente({});
        zv::DefineRelogio({});
        zv::InstalaDialogos(FAnterior);
        zv::DefinePastaPrograma(QString());
    }

    void EscreveIni(const QString& nome, const QString& usuario, const QString& senha, int porta = 0,
                    const Papel* papel = nullptr)
    {
        const auto s = ServidorTeste::DoAmbiente();
        QString texto = QStringLiteral("[bd]\r\nhost=%1\r\nnome=%2\r\n").arg(QString::fromStdString(s.host), nome);
        if (!usuario.isNull())
            texto += QStringLiteral("usuario=%1\r\n").arg(usuario);
        if (!senha.isNull())
            texto += QStringLiteral("senha=%1\r\n").arg(senha);
        texto += QStringLiteral("[dadosbanco]\r\nlogin=%1\r\nsenha=%2\r\nporta=%3\r\n")
                     .arg(papel ? papel->Nome() : QString::fromStdString(s.usuario),
                          papel ? papel->Senha() : QStringLiteral("qualquer"))
                     .arg(porta ? porta : QString::fromStdString(s.porta).toInt());
        QFile f(FPasta.filePath(QStringLiteral("arquivo.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(zv::Regional::ParaWindows1252(texto));
    }

    // The modules of a run and a login window that is not shown; the company list filled.
    void Modulos()
    {
        FLogin.reset();
        FConexao.reset();
        FLista.reset();
        FUteis.reset();
        FDM1.reset();
        FDM1 = std::make_unique<TDM1>();
        FUteis = std::make_unique<TDMUteis>();
        FLista = std::make_unique<TDMListaBancos>();
        FConexao = std::make_unique<TDMConexao>();
        FLogin = std::make_unique<TFLogin>();
    }
    void Lista()
    {
        Modulos();
        zv::ListarBancos();
    }

    // Our databases among the listed ones, as (empresa, banco).
    QList<QPair<QString, QString>> Listadas() const
    {
        QList<QPair<QString, QString>> r;
        TzvDataSet& q = FLista->QListaEmpresas;
        for (q.First(); !q.Eof(); q.Next()) {
            const QString banco = q.FieldByName(QStringLiteral("banco")).AsString();
            if (banco == FA->Nome() || banco.startsWith(QString::fromStdString(Prefixo())))
                r << qMakePair(q.FieldByName(QStringLiteral("empresa")).AsString(), banco);
        }
        return r;
    }

    void Escolhe(const QString& banco)
    {
        FLogin->DBLookupComboBox1->setCurrentIndex(FLogin->DBLookupComboBox1->findData(banco));
    }
    void Confirma(const QString& usuario, const QString& senha)
    {
        FLogin->EdtUsuario->setText(usuario);
        FLogin->EdtSenha->setText(senha);
        FLogin->BtnConfirmarClick();
    }

    // A run that goes wrong never hangs the tests: a login still open after 90 s is cancelled.
    void RedeDeSeguranca()
    {
        QTimer::singleShot(90000, &FContexto, [] {
            if (TFLogin::FLogin)
                TFLogin::FLogin->reject();
        });
    }

    QString Log() const
    {
        QFile f(zv::ArquivoLog());
        return f.open(QIODevice::ReadOnly) ? zv::Regional::DeWindows1252(f.readAll()) : QString();
    }

    static std::unique_ptr<Banco> FA;
    static std::vector<std::unique_ptr<Banco>> FBancosLista;
    QTemporaryDir FPasta;
    QObject FContexto;
    std::shared_ptr<DialogosComAcao> FDialogos;
    std::shared_ptr<zv::IDialogos> FAnterior;
    std::unique_ptr<TDM1> FDM1;
    std::unique_ptr<TDMUteis> FUteis;
    std::unique_ptr<TDMListaBancos> FLista;
    std::unique_ptr<TDMConexao> FConexao;
    std::unique_ptr<TFLogin> FLogin;
};

std::unique_ptr<Banco> Login::FA;
std::vector<std::unique_ptr<Banco>> Login::FBancosLista;

} // namespace

TEST(ConfiguracaoBanco, DefaultsAndPortOfArquivoIni)
{
    QTemporaryDir pasta;
    zv::DefinePastaPrograma(pasta.path());
    struct Caso {
        const char* ini;   // nullptr: no file
        const char* host;
        const char* login;
        const char* senha;
        int porta;
        const char* nome;
    } casos[] = {
        {nullptr, "127.0.0.1", "postgres", "R27VANTERIX4", 5432, "quorvane"},
        {"[BD]\nHost = 10.0.0.5\nNOME=loja\n[DadosBanco]\nporta=abc\n", "10.0.0.5", "postgres", "R27VANTERIX4", 5432, "loja"},
        {"[dadosbanco]\nlogin=quorvane\nsenha=\nporta= 6543 \n", "127.0.0.1", "quorvane", "", 6543, "quorvane"},
        {"[dadosbanco]\nsenha=\"a;b\"\n", "127.0.0.1", "postgres", "a;b", 5432, "quorvane"},
    };
    for (const auto& c : casos) {
        QFile::remove(pasta.filePath("arquivo.ini"));
        if (c.ini) {
            QFile f(pasta.filePath("arquivo.ini"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.ini);
        }
        const auto cfg = zv::LeConfiguracaoBanco();
        SCOPED_TRACE(c.ini ? c.ini : "(sem arquivo)");
        EXPECT_EQ(cfg.Host, c.host);
        EXPECT_EQ(cfg.Login, c.login);
        EXPECT_EQ(cfg.Senha, c.senha);
        EXPECT_EQ(cfg.Porta, c.porta);
        EXPECT_EQ(cfg.Nome, c.nome);
    }
    zv::DefinePastaPrograma(QString());
}

TEST_F(Login, ListsEveryReadableCompanyWhateverThePositionOfUnreadableOnes)
{
    const auto [Beta, Vazia, SemTabela] = ListaCompleta();
    // A readable company database under a system database's name in other letter case.
    Banco sistema("Postgres");
    sistema.Executa("create table emitente (codemitente serial primary key, razaosocial varchar(60));"
                    "insert into emitente (razaosocial) values ('NAO LISTADA')");
    EscreveIni(Beta->Nome(), QString(), QString());
    Lista();
    // The box preselects bd/nome, and the list's current row is that company.
    TzvDataSet& q = FLista->QListaEmpresas;
    EXPECT_EQ(FLogin->DBLookupComboBox1->currentText(), "BETA COMERCIO");
    EXPECT_EQ(q.FieldByName("banco").AsString(), Beta->Nome());
    EXPECT_FALSE(zv::EncerramentoSolicitado());
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{});
    const auto listadas = Listadas();
    EXPECT_EQ(listadas.size(), 3);
    EXPECT_TRUE(listadas.contains(qMakePair(QStringLiteral("ALFA D'OESTE LTDA"), A().Nome())));
    EXPECT_TRUE(listadas.contains(qMakePair(QStringLiteral("BETA COMERCIO"), Beta->Nome())));
    EXPECT_TRUE(listadas.contains(qMakePair(QStringLiteral("CADASTRAR EMITENTE"), Vazia->Nome())));
    // The system databases are never listed.
    for (const char* nome : {"postgres", "template0", "template1", "Postgres"})
        EXPECT_FALSE(q.Locate(QStringLiteral("banco"), Variant(QString::fromLatin1(nome)))) << nome;

    // The box shows every company, and the list's current row follows the box.
    EXPECT_EQ(FLogin->DBLookupComboBox1->count(), q.RecordCount());
    Escolhe(Vazia->Nome());
    EXPECT_EQ(q.FieldByName("banco").AsString(), Vazia->Nome());
    EXPECT_EQ(FLogin->DBLookupComboBox1->currentText(), "CADASTRAR EMITENTE");
}

TEST_F(Login, ConfiguredDatabaseNotListedPreselectsNothing)
{
    EscreveIni(ListaCompleta().SemTabela->Nome(), QString(), QString());
    Lista();
    EXPECT_EQ(FLogin->DBLookupComboBox1->currentIndex(), -1);
    EXPECT_TRUE(FLogin->DBLookupComboBox1->currentText().isEmpty());
}

TEST_F(Login, CredentialCheckIsExactAndKeepsNoPassword)
{
    EscreveIni(A().Nome(), QString(), QString());
    Lista();
    Escolhe(A().Nome());
    zv::AtivarDB();
    ASSERT_EQ(FConexao->DBPostgres.Database, A().Nome());
    struct Caso {
        QString usuario, senha;
        bool aceito;
    } casos[] = {
        {"DEMO", SenhaCerta, true},
        {"demo", SenhaCerta, false},
        {"DEMO", SenhaCerta + " ", false},
        {"DEMO", SenhaCerta.toUpper(), false},
        {"DEMO' or '1'='1", "' or '1'='1", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.usuario + " / " + c.senha).toStdString());
        EXPECT_EQ(FConexao->VerificaFuncionario(c.usuario, c.senha), c.aceito);
        EXPECT_TRUE(FConexao->QFuncionarioLogado.ParamByName("senha").IsNull());
    }
    ASSERT_TRUE(FConexao->VerificaFuncionario("DEMO", SenhaCerta));
    EXPECT_EQ(FConexao->QFuncionarioLogado.FieldByName("nomefuncionario").AsString(), "DEMO");
    EXPECT_GT(FConexao->QFuncionarioLogado.FieldByName("codfuncionario").AsInteger(), 0);
    EXPECT_TRUE(FConexao->QFuncionarioLogado.FieldByName("senha").AsString().isEmpty());
}

TEST_F(Login, ActivationOfCompanyWithoutIssuerOpensTheIssuerRegister)
{
    Banco vazia;
    vazia.Empresa("");
    EscreveIni(A().Nome(), QString(), QString());
    Lista();
    int cadastros = 0;
    zv::DefineCadastroEmitente([&] { ++cadastros; });
    Escolhe(A().Nome());
    zv::AtivarDB();
    EXPECT_EQ(cadastros, 0);
    EXPECT_EQ(FConexao->TabEmitente.FieldByName("razaosocial").AsString(), "ALFA D'OESTE LTDA");
    EXPECT_TRUE(FConexao->QConfiguracao.Active());

    Escolhe(vazia.Nome());
    zv::AtivarDB();
    EXPECT_EQ(cadastros, 1);
    EXPECT_EQ(FConexao->DBPostgres.Database, vazia.Nome());
    EXPECT_TRUE(FConexao->TabEmitente.IsEmpty());

    // Without a register, the user is told and the log says so.
    zv::DefineCadastroEmitente({});
    zv::AtivarDB();
    ASSERT_EQ(FDialogos->Mensagens().size(), 1);
    EXPECT_TRUE(FDialogos->Mensagens().front().contains("não tem emitente cadastrado"));
    EXPECT_TRUE(Log().contains("ChamaEmitente"));
}

TEST_F(Login, IssuerWithoutRegimeOrCityIsStillFound)
{
    Banco semRegime;
    semRegime.Empresa("GAMA SEM REGIME");
    // A family database whose issuer has neither yet: the columns still take null there.
    semRegime.Executa("alter table emitente alter codregime drop not null, alter codcidade drop not null;"
                      "update emitente set codregime = null, codcidade = null");
    EscreveIni(semRegime.Nome(), QString(), QString());
    Lista();
    int cadastros = 0;
    zv::DefineCadastroEmitente([&] { ++cadastros; });
    zv::AtivarDB();
    EXPECT_EQ(cadastros, 0);
    ASSERT_EQ(FConexao->TabEmitente.RecordCount(), 1);
    EXPECT_EQ(FConexao->TabEmitente.FieldByName("razaosocial").AsString(), "GAMA SEM REGIME");
    EXPECT_TRUE(FConexao->TabEmitente.FieldByName("nomeregime").IsNull());
    EXPECT_TRUE(FConexao->TabEmitente.FieldByName("nomecidade").ReadOnly);
    EXPECT_TRUE(FConexao->TabEmitente.FieldByName("codregime").Required);
}

TEST_F(Login, TaxReformRulesAreSwitchedOnOnceFrom2026)
{
    Banco& banco = A();
    EscreveIni(banco.Nome(), QString(), QString());
    Lista();
    zv::AtivarDB();   // connects to the company
    struct Caso {
        QDate hoje;
        bool automatico, ativa;            // before
        const char* esperado;              // ativourtautomatico|ativaregrasreforma after
    } casos[] = {
        {QDate(2025, 12, 31), false, false, "false|false"},
        {QDate(2026, 1, 1), false, false, "true|true"},
        {QDate(2027, 3, 1), true, false, "true|false"},    // switched off by hand after the automatic switch-on
        {QDate(2027, 3, 1), false, true, "false|true"},    // switched on by hand
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hoje.toString(Qt::ISODate).toStdString());
        banco.Executa(std::string("update configuracao2 set ativourtautomatico = ") + (c.automatico ? "true" : "false")
                      + ", ativaregrasreforma = " + (c.ativa ? "true" : "false"));
        zv::DefineRelogio([d = c.hoje] { return QDateTime(d, QTime(9, 0)); });
        zv::AtivarRegrasReforma();
        EXPECT_EQ(banco.Valor("select ativourtautomatico::text || '|' || ativaregrasreforma::text from configuracao2"),
                  c.esperado);
    }
}

TEST_F(Login, FailedActivationNeverLogsIntoThePreviousCompany)
{
    Banco outra(Prefixo() + "outra");
    outra.Executa("create table emitente (codemitente serial primary key, razaosocial varchar(60));"
                  "insert into emitente (razaosocial) values ('OUTRA EMPRESA')");
    EscreveIni(A().Nome(), QString(), QString());
    Lista();
    Escolhe(A().Nome());
    Confirma("DEMO", "errada");
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{MsgSenhaIncorreta});
    EXPECT_EQ(FConexao->DBPostgres.Database, A().Nome());

    // The other company stops accepting connections after the list was built; the user picks it and
    // types the credentials that are valid in the company activated before.
    outra.RecusaConexoes();
    FDialogos->Limpa();
    Escolhe(outra.Nome());
    Confirma("DEMO", SenhaCerta);
    EXPECT_NE(FLogin->result(), QDialog::Accepted);
    EXPECT_FALSE(FConexao->QFuncionarioLogado.Active() && !FConexao->QFuncionarioLogado.IsEmpty());
    EXPECT_EQ(FConexao->DBPostgres.Database, outra.Nome());
    EXPECT_TRUE(Log().contains("AtivarDB"));
    EXPECT_FALSE(FDialogos->Mensagens().isEmpty());
}

TEST_F(Login, AutomaticLoginTimerNeverStartsASecondConfirmation)
{
    EscreveIni(A().Nome(), "DEMO", SenhaCerta);
    Lista();
    // The user confirms by hand with a wrong password while the automatic login is pending; the timer
    // fires while the confirmation shows its message.
    FLogin->Timer1->start();
    bool timerAtivoNaMensagem = true;
    FDialogos->AoExibir = [&](const QString&) {
        timerAtivoNaMensagem = FLogin->Timer1->isActive();
        FLogin->Timer1Timer();
        FLogin->BtnConfirmarClick();
    };
    Escolhe(A().Nome());
    Confirma("DEMO", "errada");
    FDialogos->AoExibir = nullptr;
    EXPECT_FALSE(timerAtivoNaMensagem);
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{MsgSenhaIncorreta});
    EXPECT_NE(FLogin->result(), QDialog::Accepted);
    EXPECT_TRUE(FLogin->EdtUsuario->text().isEmpty());
    EXPECT_FALSE(FLogin->Timer1->isActive());
    EXPECT_FALSE(FLogin->Confirmando());
}

TEST_F(Login, AutomaticLoginOnlyWithBothUserAndPassword)
{
    Modulos();
    struct Caso {
        QString usuario, senha;
        bool automatico;
    } casos[] = {
        {"DEMO", SenhaCerta, true},
        {"DEMO", QString(), false},
        {QString(), SenhaCerta, false},
        {"DEMO", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.usuario + " / " + c.senha).toStdString());
        EscreveIni(A().Nome(), c.usuario, c.senha);
        FLogin->FormShow();
        EXPECT_EQ(FLogin->Timer1->isActive(), c.automatico);
        EXPECT_EQ(FLogin->Timer1->interval(), 3000);
        FLogin->Timer1->stop();
    }
}

TEST_F(Login, DBPostgresErrorIsLoggedAndStillRaised)
{
    EscreveIni(A().Nome(), QString(), QString());
    Lista();
    EXPECT_THROW(FConexao->DBPostgres.Executa("select * from tabela_que_nao_existe"), EzvErroBanco);
    const QString log = Log();
    EXPECT_TRUE(log.contains("Função      : Conexao Banco de Dados\r\n"));
    EXPECT_TRUE(log.contains("Erro        : Erro de Conexão com o Banco de Dados\r\n"));
    EXPECT_TRUE(log.contains("tabela_que_nao_existe"));
    ASSERT_EQ(FDialogos->Mensagens().size(), 1);
    EXPECT_TRUE(FDialogos->Mensagens().front().startsWith("Erro de Conexão com o Banco de Dados\r\n"));
}

// A newer version is listed, but the updater's package address is not one we fetch program files from:
// that is written down and the companies are still listed. An address of the download site that gives
// no file name stops the window before the list, and says why.
TEST_F(Login, ARefusedUpdaterDownloadStillListsTheCompanies)
{
    const auto limpa = qScopeGuard([] {
        zv::atualizacaoapi::FinalizaAtualizacaoAPI();
        zv::DefineExecutavelAtual(QString());
        zv::LimpaConfiguracoesTeste();
    });
    const QString exe = FPasta.filePath(QStringLiteral("QuorvaneIntegracao"));
    QFile programa(exe);
    ASSERT_TRUE(programa.open(QIODevice::WriteOnly));
    programa.write("#!/bin/sh\n");
    programa.close();
    QFile registro(zv::ArquivoRegistroVersao(exe));
    ASSERT_TRUE(registro.open(QIODevice::WriteOnly));
    registro.write("CompanyName=Ferivon\nProductName=QuorvaneIntegracao\nInternalName=QuorvaneIntegracao\nFileVersion=1.0.0.0\n");
    registro.close();
    zv::DefineExecutavelAtual(exe);
    fake::FakeHttpServer versoes;
    zv::DefineConfiguracaoTeste(QStringLiteral("atualizacao"), QStringLiteral("url_versao"), QString::fromStdString(versoes.Url()));
    zv::DefineConfiguracaoTeste(QStringLiteral("download"), QStringLiteral("url_base"), QStringLiteral("https://127.0.0.1:1"));
    EscreveIni(A().Nome(), QString(), QString());
    Modulos();

    versoes.Responde("GET", "/getversao", {200, R"({"versao":99,"url":"http://127.0.0.1:1/QuorvaneAtualizacao.zip"})"});
    FLogin->FormShow();
    EXPECT_EQ(FLogin->DBLookupComboBox1->currentText(), "ALFA D'OESTE LTDA");
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{});
    EXPECT_TRUE(Log().contains("BaixaAtualizador"));
    EXPECT_FALSE(zv::EncerramentoSolicitado());

    zv::atualizacaoapi::FinalizaAtualizacaoAPI();   // a new run
    versoes.Responde("GET", "/getversao", {200, R"({"versao":99,"url":"https://127.0.0.1:1/pacotes/"})"});
    FLogin.reset();
    FLogin = std::make_unique<TFLogin>();
    FLogin->FormShow();
    EXPECT_EQ(FLogin->DBLookupComboBox1->count(), 0);
    ASSERT_EQ(FDialogos->Mensagens().size(), 1);
    EXPECT_TRUE(FDialogos->Mensagens().front().contains("não dá um nome de arquivo utilizável"));
}

// ----------------------------------------------------------------------------- the whole run

TEST_F(Login, RunLogsInByItselfAndOpensTheMainWindow)
{
    EscreveIni(A().Nome(), "DEMO", SenhaCerta);
    RedeDeSeguranca();
    QString banco, nome;
    int criadas = 0;
    // The automatic login waits for the window's one-shot timer of 3 s: once it runs, the test fires it
    // instead of waiting for the clock.
    int intervalo = 0, criadasAntes = -1;
    bool unico = false, disparou = false;
    QTimer vigia;
    vigia.setInterval(1);
    QObject::connect(&vigia, &QTimer::timeout, &FContexto, [&] {
        TFLogin* login = TFLogin::FLogin;
        if (!login || !login->Timer1->isActive())
            return;
        intervalo = login->Timer1->interval();
        unico = login->Timer1->isSingleShot();
        criadasAntes = criadas;
        vigia.stop();
        disparou = QMetaObject::invokeMethod(login->Timer1, "timeout");
    });
    vigia.start();
    const int codigo = zv::ExecutaPrograma([&] {
        ++criadas;
        banco = TDMConexao::Instancia().DBPostgres.Database;
        nome = TDMConexao::Instancia().QFuncionarioLogado.FieldByName("nomefuncionario").AsString();
        EXPECT_EQ(TFLogin::FLogin, nullptr);   // the login window is gone
        EXPECT_EQ(TDM1::DM1->GetConn(), &TDMConexao::Instancia().DBPostgres);
        EXPECT_FALSE(TDMListaBancos::Instancia().DBLogin.Connected());
        auto w = std::make_unique<QWidget>();
        QTimer::singleShot(0, w.get(), &QWidget::close);
        return w;
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(criadas, 1);
    EXPECT_TRUE(disparou);
    EXPECT_EQ(intervalo, 3000);
    EXPECT_TRUE(unico);
    EXPECT_EQ(criadasAntes, 0);   // nothing logged in before the timer's time
    EXPECT_EQ(banco, A().Nome());
    EXPECT_EQ(nome, "DEMO");
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{});
    EXPECT_FALSE(Log().contains(SenhaCerta));
    EXPECT_EQ(TDMConexao::DMConexao, nullptr);
}

TEST_F(Login, RunWithWrongPasswordTellsOnceEmptiesTheEditsAndCancelEndsIt)
{
    EscreveIni(A().Nome(), "DEMO", "errada");
    RedeDeSeguranca();
    QString titulo, usuario, senha;
    int mensagensAntes = -1;
    bool timerArmado = true, disparou = false;
    // Fires the automatic login's timer as soon as it runs, instead of waiting 3 s for it.
    QTimer vigia;
    vigia.setInterval(1);
    QObject::connect(&vigia, &QTimer::timeout, &FContexto, [&] {
        if (TFLogin::FLogin && TFLogin::FLogin->Timer1->isActive()) {
            vigia.stop();
            disparou = QMetaObject::invokeMethod(TFLogin::FLogin->Timer1, "timeout");
        }
    });
    vigia.start();
    // Once the automatic login has failed, its timer is no longer armed (no second attempt can come);
    // then Cancelar.
    FDialogos->AoExibir = [&](const QString&) {
        QTimer::singleShot(0, &FContexto, [&] {
            ASSERT_NE(TFLogin::FLogin, nullptr);
            timerArmado = TFLogin::FLogin->Timer1->isActive() || TFLogin::FLogin->Confirmando();
            titulo = TFLogin::FLogin->windowTitle();
            usuario = TFLogin::FLogin->EdtUsuario->text();
            senha = TFLogin::FLogin->EdtSenha->text();
            mensagensAntes = FDialogos->Mensagens().size();
            QTest::mouseClick(TFLogin::FLogin->BtnCancelar, Qt::LeftButton);
        });
    };
    int criadas = 0;
    zv::ExecutaPrograma([&] {
        ++criadas;
        return std::make_unique<QWidget>();
    });
    EXPECT_EQ(criadas, 0);
    EXPECT_EQ(titulo, "Quorvane Integração");
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{MsgSenhaIncorreta});
    EXPECT_EQ(mensagensAntes, 1);
    EXPECT_TRUE(disparou);
    EXPECT_FALSE(timerArmado);
    EXPECT_TRUE(usuario.isEmpty());
    EXPECT_TRUE(senha.isEmpty());
    EXPECT_EQ(TDMConexao::DMConexao, nullptr);
    EXPECT_EQ(TDMListaBancos::DMListaBancos, nullptr);
}

TEST_F(Login, RunAgainstUnreachableServerSaysSoAndEnds)
{
    EscreveIni(A().Nome(), "DEMO", SenhaCerta, PortaFechada());
    int criadas = 0;
    QElapsedTimer relogio;
    relogio.start();
    zv::ExecutaPrograma([&] {
        ++criadas;
        return std::make_unique<QWidget>();
    });
    EXPECT_EQ(criadas, 0);
    EXPECT_LT(relogio.elapsed(), 3000);   // ends at once, without waiting for an automatic login
    // The connection's error once, then the failure: no database was tried yet, so no window with an
    // empty name comes between them.
    const QStringList m = FDialogos->Mensagens();
    ASSERT_EQ(m.size(), 2) << m.join(" | ").toStdString();
    EXPECT_TRUE(m.first().startsWith("Erro de Conexão com o Banco de Dados\r\n"));
    EXPECT_EQ(m.last(), "Não foi possível Conectar ao Banco de Dados.");
    EXPECT_TRUE(Log().contains("Erro de Conexão com o Banco de Dados"));
}

// ----------------------------------------------------------------------------- the shop's own server

// The shop's role is named like no database: the list is read over the server's own database, the
// companies are listed and the login goes on.
TEST_F(Login, ARoleNamedLikeNoDatabaseListsTheCompaniesAndLogsIn)
{
    const QString alfa = A().Nome();
    Papel papel(true);
    AcessoPostgres acesso(false);
    EscreveIni(alfa, QString(), QString(), 0, &papel);
    Lista();
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{});
    EXPECT_FALSE(zv::EncerramentoSolicitado());
    EXPECT_EQ(FLogin->DBLookupComboBox1->currentText(), "ALFA D'OESTE LTDA");
    EXPECT_EQ(FConexao->DBPostgres.Database, "postgres");
    Confirma("DEMO", SenhaCerta);
    EXPECT_TRUE(Listadas().contains(qMakePair(QStringLiteral("ALFA D'OESTE LTDA"), alfa)));
    EXPECT_EQ(FLogin->result(), QDialog::Accepted);
    EXPECT_EQ(FConexao->DBPostgres.Database, alfa);
    EXPECT_EQ(FConexao->QFuncionarioLogado.FieldByName("nomefuncionario").AsString(), "DEMO");
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{});
    EXPECT_FALSE(Log().contains(papel.Senha()));
}

// Where the server's "postgres" database cannot be opened by the role, "template1" serves for the list.
TEST_F(Login, ARoleThatCannotOpenPostgresListsOverTemplate1)
{
    const QString alfa = A().Nome();
    Papel papel(true);
    AcessoPostgres acesso(true);
    EscreveIni(alfa, QString(), QString(), 0, &papel);
    Lista();
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{});
    EXPECT_FALSE(zv::EncerramentoSolicitado());
    EXPECT_TRUE(Listadas().contains(qMakePair(QStringLiteral("ALFA D'OESTE LTDA"), alfa)));
    EXPECT_EQ(FConexao->DBPostgres.Database, "template1");
}

// A role that can open databases but read none of them: the list fails after a database was tried,
// whose name comes before the failure.
TEST_F(Login, FailedListNamesTheLastDatabaseTried)
{
    A();
    Papel papel(false);
    EscreveIni(A().Nome(), QString(), QString(), 0, &papel);
    Lista();
    EXPECT_TRUE(zv::EncerramentoSolicitado());
    const QStringList m = FDialogos->Mensagens();
    ASSERT_EQ(m.size(), 2) << m.join(" | ").toStdString();
    EXPECT_FALSE(m.front().isEmpty());
    EXPECT_EQ(m.front(), FLista->DBLogin.Database);
    EXPECT_EQ(m.back(), "Não foi possível Conectar ao Banco de Dados.");
}

// An arquivo.ini this user cannot read is no missing one: the log and the failure say so, and the
// defaults are what was tried. A missing file is not reported.
TEST_F(Login, UnreadableArquivoIniIsLoggedAndNamedInTheFailure)
{
    const QString arquivo = FPasta.filePath(QStringLiteral("arquivo.ini"));
    const QString falha = QStringLiteral("Não foi possível Conectar ao Banco de Dados.");
    const QString aviso = QStringLiteral("O arquivo de configurações %1 não pôde ser lido").arg(arquivo);
    struct Caso {
        const char* nome;
        std::function<bool()> prepara;   // false: this case cannot be made here
        bool ilegivel;
    } casos[] = {
        {"sem arquivo", [] { return true; }, false},
        {"pasta com o nome do arquivo", [&] { return QDir(FPasta.path()).mkdir(QStringLiteral("arquivo.ini")); }, true},
        {"arquivo sem permissão de leitura",
         [&] {
             if (geteuid() == 0)
                 return false;   // root reads it all the same: the folder stands for it
             EscreveIni(A().Nome(), QString(), QString());
             return QFile(arquivo).setPermissions(QFileDevice::WriteOwner);
         },
         true},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile(arquivo).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(arquivo);
        QDir(FPasta.path()).rmdir(QStringLiteral("arquivo.ini"));
        QFile::remove(zv::ArquivoLog());
        FDialogos->Limpa();
        zv::LimpaEncerramentoSolicitado();
        if (!c.prepara())
            continue;
        Lista();
        // The defaults: nobody answers on 127.0.0.1:5432 here.
        EXPECT_TRUE(zv::EncerramentoSolicitado());
        EXPECT_EQ(FConexao->DBPostgres.Port, 5432);
        const QStringList m = FDialogos->Mensagens();
        ASSERT_FALSE(m.isEmpty());
        const QString log = Log();
        if (c.ilegivel) {
            EXPECT_TRUE(m.last().startsWith(falha + QStringLiteral("\r\n") + aviso)) << m.last().toStdString();
            EXPECT_TRUE(log.contains(aviso)) << log.toStdString();
            EXPECT_TRUE(log.contains(QStringLiteral("Função      : ListarBancos")));
        } else {
            EXPECT_EQ(m.last(), falha);
            EXPECT_FALSE(log.contains(QStringLiteral("não pôde ser lido")));
        }
    }
    QFile(arquivo).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
