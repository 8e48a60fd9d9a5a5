#include "session/dmListaBancos.h"

TDMListaBancos* TDMListaBancos::DMListaBancos = nullptr;

TDMListaBancos::TDMListaBancos()
{
    DBLogin.ProviderName = QStringLiteral("postgreSQL");
    DBLogin.Port = 5432;
    DBLogin.Username = QStringLiteral("postgres");

    UniMetaData.SetSQL(QStringLiteral(
        "select datname as database_name from pg_database "
        "where lower(datname) not in ('postgres','template0','template1') and datname <> ''"));
    QEmitenteLogin.SetSQL(QStringLiteral(
        "select codemitente, cast(razaosocial as varchar(41)) as razaosocial from emitente"));
    QEmitenteLogin.SetConnection(&DBLogin);
    QListaEmpresas.SetSQL(QStringLiteral(
        "select cast('' as varchar(100)) as empresa, cast('' as varchar(100)) as banco"));

    if (!DMListaBancos)
        DMListaBancos = this;
}

TDMListaBancos::~TDMListaBancos()
{
    UniMetaData.SetConnection(nullptr);
    QEmitenteLogin.SetConnection(nullptr);
    QListaEmpresas.SetConnection(nullptr);
    DBLogin.Disconnect();
    if (DMListaBancos == this)
        DMListaBancos = nullptr;
}

TDMListaBancos& TDMListaBancos::Instancia()
{
    if (!DMListaBancos)
        throw Exception(QStringLiteral("O módulo de dados DMListaBancos não foi criado."));
    return *DMListaBancos;
}
