#pragma once
// The company database of the run: the server settings of arquivo.ini, the list of the server's company
// databases for the login, and the activation of the chosen company on the main connection (pending
// migrations, the one-time switch-on of the tax-reform rules, the reload of the configuration and issuer
// queries, the issuer register when the company has none).
//
// arquivo.ini is read afresh at every call and never written here.
#include "platform/Configuracoes.h"

#include <QDate>
#include <QString>
#include <functional>

namespace zv {

// The server password used when arquivo.ini names none.
inline const Configuracao cfgSenhaPadraoBanco{"banco", "senha_padrao", "R27VANTERIX4"};

inline const char* const TextoCadastrarEmitente = "CADASTRAR EMITENTE";
inline const char* const MensagemSemConexaoBanco = "Não foi possível Conectar ao Banco de Dados.";
// The first day the tax-reform rules are switched on by themselves.
inline const QDate InicioRegrasReforma{2026, 1, 1};

// The server settings of arquivo.ini, with the defaults for missing keys.
struct TConfiguracaoBanco {
    QString Host;      // bd/host
    QString Login;     // dadosbanco/login
    QString Senha;     // dadosbanco/senha
    int Porta = 5432;  // dadosbanco/porta (5432 when not a number)
    QString Nome;      // bd/nome: the company preselected at the login
    // arquivo.ini is there but could not be read (the defaults above were taken): why. Empty when it
    // was read or is missing.
    QString ErroArquivo;
};
QString ArquivoIniBanco();   // arquivo.ini in the program folder
TConfiguracaoBanco LeConfiguracaoBanco();

// Connects the main connection to the server, fills DMListaBancos.QListaEmpresas with every company
// database that can be read (its issuer's name, or "CADASTRAR EMITENTE"), and preselects bd/nome in the
// login window. A database that cannot be opened or has no issuer table is left out, wherever it comes
// in the server's list. The main connection keeps the database it was given; without one it opens the
// server's "postgres" database (or "template1" where that cannot be opened), so a role named like no
// database still reaches the list. When the server cannot be reached or no database can be read, it
// shows the name of the database last tried (when one was) and "Não foi possível Conectar ao Banco de
// Dados.", and asks the program to end (EncerramentoSolicitado; the login window closes without OK).
// An arquivo.ini that is there but cannot be read is written to the log, and named in that message.
void ListarBancos();
// Activates the company of the list's current row. Never raises: a failure is logged and shown, and the
// main connection is then left on the chosen database (disconnected when it cannot be opened), never on
// the company active before.
void AtivarDB();
// Switches the tax-reform rules on once, at the first activation from InicioRegrasReforma on.
void AtivarRegrasReforma();
// Reopens QConfiguracao and then TabEmitente of DMConexao.
void RecarregarConfiguracao();
// Opens the issuer register for TabEmitente. Until a register is installed (DefineCadastroEmitente) it
// says that the company has no issuer, and logs it.
void ChamaEmitente();
void DefineCadastroEmitente(std::function<void()> cadastro);

// The login window as the company list sees it. The window installs itself while it exists; with none
// installed the list is still built and nobody is told.
class IJanelaLogin {
public:
    virtual ~IJanelaLogin() = default;
    // Fills the company box from DMListaBancos.QListaEmpresas and selects `banco`.
    virtual void CarregaEmpresas(const QString& banco) = 0;
    // The list could not be built: the window closes without OK.
    virtual void Encerra() = 0;
};
void DefineJanelaLogin(IJanelaLogin* janela);   // not owned; nullptr: none
IJanelaLogin* JanelaLogin();

// ListarBancos failed and the program must end.
bool EncerramentoSolicitado();
void LimpaEncerramentoSolicitado();   // a new run (tests)

} // namespace zv
