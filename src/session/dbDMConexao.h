#pragma once
// The connection data module: the main PostgreSQL connection DBPostgres, which TDM1::GetConn hands to
// every data-access object once this module exists, and the shared queries of the configuration, the
// issuer, the logged-in staff member and the form settings. Creating it opens nothing: the login points
// DBPostgres at the server and then at the chosen company database.
#include "persistence/database/zvConexao.h"
#include "persistence/database/zvDataSet.h"

#include <QString>

class TDMConexao {
public:
    TDMConexao();   // becomes the global DMConexao when there is none, and the main connection of TDM1
    ~TDMConexao();
    TDMConexao(const TDMConexao&) = delete;
    TDMConexao& operator=(const TDMConexao&) = delete;

    static TDMConexao* DMConexao;
    // The program's instance; raises when the module was not created.
    static TDMConexao& Instancia();

    TzvConexao DBPostgres;

    // The issuer with its city, tax regime and tax-regime code; cached updates, table defaults for a
    // new row. The regime and the city are joined with left joins, so an issuer saved without them is
    // still found (and never offered again as a company without issuer).
    TzvDataSet TabEmitente;
    // The staff member with a user name and password (parameters usuario, senha); open on the logged-in
    // member for the rest of the run. The password column comes back empty: nothing after the check
    // needs it, and it is not kept in memory.
    TzvDataSet QFuncionarioLogado;
    TzvDataSet QConfiguracaoFormulario;
    TzvDataSet QListasFormulario;
    TzvDataSet QCamposOrdenacao;
    TzvDataSet QInsereHistoricoRegistro;
    TzvDataSet QExecutaComando;   // no text: filled by its callers
    // The switches of both configuration tables (one row each).
    TzvDataSet QConfiguracao;
    TzvDataSet QAtivaRegras;
    TzvDataSet TabConfiguracaoBackup;
    TzvDataSet QDadosPAF;

    // The OnError of DBPostgres: logs "Erro de Conexão com o Banco de Dados" and the server's message
    // under "Conexao Banco de Dados", with the message window and a screenshot. The error still reaches
    // the caller.
    void DBPostgresError(const EzvErroBanco& E);

    // Closes and reopens TabEmitente, marking its joined and constant fields read-only and its city and
    // regime required.
    void AbreTabEmitente();

    // Opens QFuncionarioLogado for the user name and password, exactly as typed; true when a staff
    // member matches. The password is bound as a parameter (compared by the server) and its value is
    // dropped from the query as soon as the statement ran.
    bool VerificaFuncionario(const QString& usuario, const QString& senha);
};
