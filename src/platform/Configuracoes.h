#pragma once
// The program's own settings file, "QuorvaneIntegracao.ini" beside the executable (read-only, Windows INI
// rules). Every built-in address, account, password or key of the system is a setting here whose default
// is the built-in value (empty where none is given, and the feature then says it is not configured);
// so is the base address of every outside service, so tests point them at 127.0.0.1.
//
// Each module declares its own settings next to the code that uses them:
//     inline const zv::Configuracao cfgAnotaAiUrl{"anotaai", "url_base", "https://…"};
//     QString url = cfgAnotaAiUrl.Valor();
// and lists them with their defaults in the README's settings table.
#include <QString>

namespace zv {

inline const char* const NomeArquivoConfiguracoes = "QuorvaneIntegracao.ini";

struct Configuracao {
    const char* Secao;
    const char* Chave;
    const char* Padrao;

    QString Valor() const;          // the file's value when the key is present, else the default
    int ValorInteiro() const;       // default when absent or not a number ("0x"/"$" hexadecimal too)
    bool ValorBooleano() const;     // an integer, true when not zero; the default when not a number
};

// Reads the settings file again (tests change it between cases).
void RecarregaConfiguracoes();
// Tests may hold settings in memory instead of a file: key "secao/chave". Empty map restores the file.
void DefineConfiguracaoTeste(const QString& secao, const QString& chave, const QString& valor);
void LimpaConfiguracoesTeste();

} // namespace zv
