#include "session/cFuncoesConexaoBanco.h"

#include "session/dbDMConexao.h"
#include "session/dmListaBancos.h"
#include "migrations/uDMAtualizacao.h"
#include "platform/Dialogos.h"
#include "platform/Ini.h"
#include "platform/Log.h"
#include "platform/PastaPrograma.h"
#include "platform/Relogio.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>

#include <utility>

namespace zv {

namespace {

bool gEncerramento = false;
IJanelaLogin* gJanelaLogin = nullptr;
std::function<void()> gCadastroEmitente;

// The company list is built in memory and handed to the server as one bound parameter, so neither a
// database name nor a company name ever becomes part of a statement, and the list does not depend on
// the last database visited being readable.
const char* const TextoListaEmpresas =
    "select cast(e.item->>0 as varchar(100)) as empresa, cast(e.item->>1 as varchar(100)) as banco "
    "from json_array_elements(cast(:lista as json)) with ordinality as e(item, ordem) order by e.ordem";

void AplicaServidor(TzvConexao& c, const TConfiguracaoBanco& cfg)
{
    c.Server = cfg.Host;
    c.Username = cfg.Login;
    c.Password = cfg.Senha;
    c.Port = cfg.Porta;
}

// Without a database name libpq opens the database named like the role, which a shop's own role
// ("tecnico") does not have. The list is read from the server's own database instead: "postgres", or
// "template1" where that one is missing or closed to the role. The second try is made only when the
// server's refusal names "postgres" (beside the server's own name, which libpq puts in quotes too), so
// a server that cannot be reached is not waited for twice; the first refusal reaches the connection's
// error handler only when no second try follows.
void ConectaServidor(TzvConexao& c)
{
    if (!c.Database.isEmpty()) {
        c.Connect();
        return;
    }
    auto aoErro = std::exchange(c.OnError, {});
    const auto devolve = qScopeGuard([&] { c.OnError = aoErro; });
    c.Database = QStringLiteral("postgres");
    try {
        c.Connect();
        return;
    } catch (const EzvErroBanco& e) {
        c.OnError = aoErro;
        QString recusa = e.Message();
        recusa.remove(QLatin1Char('"') + c.Server + QLatin1Char('"'));
        if (!recusa.contains(QLatin1String("\"postgres\""))) {
            c.Database.clear();
            if (aoErro) {
                try {
                    aoErro(e);
                } catch (...) {
                }
            }
            throw;
        }
    }
    c.Database = QStringLiteral("template1");
    try {
        c.Connect();
    } catch (...) {
        c.Database.clear();
        throw;
    }
}

QString TextoArquivoIlegivel(const TConfiguracaoBanco& cfg)
{
    return QStringLiteral("O arquivo de configurações %1 não pôde ser lido (%2).").arg(ArquivoIniBanco(), cfg.ErroArquivo);
}

void SolicitaEncerramento()
{
    gEncerramento = true;
    if (gJanelaLogin)
        gJanelaLogin->Encerra();
}

} // namespace

void DefineJanelaLogin(IJanelaLogin* janela) { gJanelaLogin = janela; }
IJanelaLogin* JanelaLogin() { return gJanelaLogin; }

bool EncerramentoSolicitado() { return gEncerramento; }
void LimpaEncerramentoSolicitado() { gEncerramento = false; }

QString ArquivoIniBanco() { return CaminhoNaPasta(QStringLiteral("arquivo.ini")); }

TConfiguracaoBanco LeConfiguracaoBanco()
{
    const TIniFile ini(ArquivoIniBanco());
    TConfiguracaoBanco c;
    c.Host = ini.ReadString(QStringLiteral("bd"), QStringLiteral("host"), QStringLiteral("127.0.0.1"));
    c.Login = ini.ReadString(QStringLiteral("dadosbanco"), QStringLiteral("login"), QStringLiteral("postgres"));
    c.Senha = ini.ReadString(QStringLiteral("dadosbanco"), QStringLiteral("senha"), cfgSenhaPadraoBanco.Valor());
    bool ok = false;
    const int porta = ini.ReadString(QStringLiteral("dadosbanco"), QStringLiteral("porta"), QStringLiteral("5432"))
                          .trimmed()
                          .toInt(&ok);
    c.Porta = ok ? porta : 5432;
    c.Nome = ini.ReadString(QStringLiteral("bd"), QStringLiteral("nome"), QStringLiteral("quorvane"));
    c.ErroArquivo = ini.ErroLeitura();
    return c;
}

void ListarBancos()
{
    TDMListaBancos& lista = TDMListaBancos::Instancia();
    QString arquivoIlegivel;
    try {
        TDMConexao& dm = TDMConexao::Instancia();
        const TConfiguracaoBanco cfg = LeConfiguracaoBanco();
        if (!cfg.ErroArquivo.isEmpty()) {
            // The installer's file, made by another user: the server named in it is not the one tried.
            arquivoIlegivel = TextoArquivoIlegivel(cfg);
            GravaLog(QStringLiteral("ConexaoBanco"), QString(), QStringLiteral("ListarBancos"),
                     arquivoIlegivel + QStringLiteral(" Foram usados os valores padrão do servidor."), false, false);
        }

        dm.DBPostgres.Disconnect();
        AplicaServidor(dm.DBPostgres, cfg);
        ConectaServidor(dm.DBPostgres);

        lista.UniMetaData.Close();
        lista.UniMetaData.SetConnection(&dm.DBPostgres);
        lista.UniMetaData.Open();
        QJsonArray empresas;
        for (lista.UniMetaData.First(); !lista.UniMetaData.Eof(); lista.UniMetaData.Next()) {
            const QString banco = lista.UniMetaData.FieldByName(QStringLiteral("database_name")).AsString();
            try {
                lista.DBLogin.Disconnect();
                AplicaServidor(lista.DBLogin, cfg);
                lista.DBLogin.Database = banco;
                lista.DBLogin.Connect();
                lista.QEmitenteLogin.Close();
                lista.QEmitenteLogin.Open();
                QString empresa = QString::fromUtf8(TextoCadastrarEmitente);
                if (!lista.QEmitenteLogin.IsEmpty()
                    && lista.QEmitenteLogin.FieldByName(QStringLiteral("codemitente")).AsInteger() > 0)
                    empresa = lista.QEmitenteLogin.FieldByName(QStringLiteral("razaosocial")).AsString();
                empresas.append(QJsonArray{empresa, banco});
            } catch (...) {
                // A database that cannot be opened, or that is no company database, is not listed.
                lista.QEmitenteLogin.Close();
            }
        }
        lista.UniMetaData.Close();
        if (empresas.isEmpty())
            throw Exception(QStringLiteral("Nenhum banco de dados do servidor pôde ser lido."));

        lista.QListaEmpresas.Close();
        lista.QListaEmpresas.SetConnection(&dm.DBPostgres);
        lista.QListaEmpresas.SetSQL(QString::fromLatin1(TextoListaEmpresas));
        lista.QListaEmpresas.ParamByName(QStringLiteral("lista"))
            .SetAsString(QString::fromUtf8(QJsonDocument(empresas).toJson(QJsonDocument::Compact)));
        lista.QListaEmpresas.Open();
        if (gJanelaLogin)
            gJanelaLogin->CarregaEmpresas(cfg.Nome);
        lista.QEmitenteLogin.Close();
    } catch (...) {
        lista.UniMetaData.Close();
        lista.QEmitenteLogin.Close();
        if (!lista.DBLogin.Database.isEmpty())
            ExibeMensagem(lista.DBLogin.Database, TAPressioneESC);
        QString mensagem = QString::fromUtf8(MensagemSemConexaoBanco);
        if (!arquivoIlegivel.isEmpty())
            mensagem += QStringLiteral("\r\n") + arquivoIlegivel;
        ExibeMensagem(mensagem, TAPressioneESC);
        SolicitaEncerramento();
    }
}

void AtivarDB()
{
    TDMConexao* dm = TDMConexao::DMConexao;
    QString banco;
    bool temBanco = false;
    try {
        TDMListaBancos& lista = TDMListaBancos::Instancia();
        dm = &TDMConexao::Instancia();
        banco = lista.QListaEmpresas.FieldByName(QStringLiteral("banco")).AsString();
        temBanco = true;
        dm->DBPostgres.Disconnect();
        dm->DBPostgres.Database = banco;
        dm->DBPostgres.Connect();
        VerificarAtualizacao(0, true, false, false);
        AtivarRegrasReforma();
        RecarregarConfiguracao();
        if (dm->TabEmitente.IsEmpty() || dm->TabEmitente.FieldByName(QStringLiteral("codemitente")).AsInteger() < 1)
            ChamaEmitente();
    } catch (const std::exception& e) {
        GravaLog(QStringLiteral("ConexaoBanco"), QString(), QStringLiteral("AtivarDB"), QString::fromUtf8(e.what()), true, false);
    } catch (...) {
        GravaLog(QStringLiteral("ConexaoBanco"), QString(), QStringLiteral("AtivarDB"),
                 QStringLiteral("Erro desconhecido"), true, false);
    }
    // Whatever failed above, the credential check that follows must not run on the company that was
    // active before: the main connection stays on the chosen database (or on none).
    if (dm && (!temBanco || dm->DBPostgres.Database != banco)) {
        dm->DBPostgres.Disconnect();
        dm->DBPostgres.Database = temBanco ? banco : QString();
    }
}

void AtivarRegrasReforma()
{
    TzvDataSet& q = TDMConexao::Instancia().QAtivaRegras;
    q.Close();
    q.Open();
    if (q.IsEmpty())
        return;
    if (q.FieldByName(QStringLiteral("ativourtautomatico")).AsBoolean())
        return;
    if (Agora().date() < InicioRegrasReforma)
        return;
    if (q.FieldByName(QStringLiteral("ativaregrasreforma")).AsBoolean())
        return;
    q.Edit();
    q.FieldByName(QStringLiteral("ativaregrasreforma")).SetAsBoolean(true);
    q.FieldByName(QStringLiteral("ativourtautomatico")).SetAsBoolean(true);
    q.Post();
    q.ApplyUpdates();
}

void RecarregarConfiguracao()
{
    TDMConexao& dm = TDMConexao::Instancia();
    dm.QConfiguracao.Close();
    dm.QConfiguracao.Open();
    dm.AbreTabEmitente();
}

void DefineCadastroEmitente(std::function<void()> cadastro) { gCadastroEmitente = std::move(cadastro); }

void ChamaEmitente()
{
    if (gCadastroEmitente) {
        gCadastroEmitente();
        return;
    }
    GravaLog(QStringLiteral("ConexaoBanco"), QStringLiteral("emitente"), QStringLiteral("ChamaEmitente"),
             QStringLiteral("Esta empresa não tem emitente cadastrado. Cadastre o emitente no Retaguarda: "
                            "o cadastro de emitente ainda não está disponível neste programa."),
             true, false);
}

} // namespace zv
