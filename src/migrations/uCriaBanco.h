#pragma once
// Creation of a company database: an empty UTF-8 database, the core tables of the bootstrap, the IBGE
// municipalities in `cidade` (before the scripts, as a real company database holds them), every migration
// script, and optionally a small demo data set: an issuer with its city and tax regime, a staff user who
// can log in, payment methods (among them "DINHEIRO"), product groups and a few products with stock.
// Used by the command tools/quorvane-criabanco (the run command's demo database, the tests' template).
#include "migrations/uSQLBanco.h"

#include <QString>
#include <functional>
#include <memory>

namespace zv {

struct TOpcoesCriaBanco {
    QString Host = QStringLiteral("127.0.0.1");
    int Porta = 5432;
    QString Usuario = QStringLiteral("postgres");
    // Empty: libpq takes it from PGPASSWORD or the pgpass file.
    QString Senha;
    QString Nome;                 // the company database
    bool Substituir = false;      // drop an existing database of that name first
    bool Municipios = true;       // the IBGE municipalities in `cidade`
    bool Demo = false;
    QString UsuarioDemo = QStringLiteral("DEMO");
    QString SenhaDemo;            // required with Demo
    // The scripts to run (null: the program's own collection).
    std::shared_ptr<const TAtualizacaoBanco> Scripts;
    // Progress lines for people (none by default).
    std::function<void(const QString&)> Mensagem;
};

struct TResultadoCriaBanco {
    bool Criado = false;          // false: the database existed and was only brought up to date
    int Scripts = 0, Comandos = 0, Falhas = 0;
    int VersaoFinal = -1;
};

// Raises std::runtime_error with a message for people when the server cannot be reached, the name is
// empty, the bootstrap fails or the demo data cannot be written. A database that already exists (and
// Substituir is off) is not recreated: its pending scripts run and the demo data is completed.
TResultadoCriaBanco CriaBancoEmpresa(const TOpcoesCriaBanco& opcoes);

} // namespace zv
