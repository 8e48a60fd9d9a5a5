#pragma once
// The login's list of company databases: the connection that visits each database of the server to read
// its issuer, and the list of companies the login's company box shows.
#include "persistence/database/zvConexao.h"
#include "persistence/database/zvDataSet.h"

class TDMListaBancos {
public:
    TDMListaBancos();   // becomes the global DMListaBancos when there is none
    ~TDMListaBancos();
    TDMListaBancos(const TDMListaBancos&) = delete;
    TDMListaBancos& operator=(const TDMListaBancos&) = delete;

    static TDMListaBancos* DMListaBancos;
    // The program's instance; raises when the module was not created.
    static TDMListaBancos& Instancia();

    // Visits one company database after the other; disconnected when the login succeeds.
    TzvConexao DBLogin;
    // The server's databases other than the system ones (run on the main connection).
    TzvDataSet UniMetaData;
    // codemitente and razaosocial (41 characters) of every issuer, on DBLogin.
    TzvDataSet QEmitenteLogin;
    // One row per readable company database: empresa and banco, 100 characters each. The company box
    // shows empresa and keys on banco; AtivarDB takes the current row.
    TzvDataSet QListaEmpresas;
};
