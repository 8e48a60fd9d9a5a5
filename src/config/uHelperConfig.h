#pragma once
// Typed readers of the key/value settings, and the keys the delivery-platform integration reads.
// A missing setting is no error: "" as text, 0 as integer, False as Boolean.
#include <QString>

#include <map>
#include <utility>

// The three texts that name one setting of the table config.
struct TChaveConfig {
    QString Chave;
    QString Nome;
    QString Identificador;
};

// The Anota AI integration is switched on (Boolean).
inline const TChaveConfig ChaveAnotaAiAtivo{QStringLiteral("anotaai"), QStringLiteral("ativo"), QString()};
// The access token sent to the Anota AI API (text; a secret: never logged or shown).
inline const TChaveConfig ChaveAnotaAiToken{QStringLiteral("anotaai"), QStringLiteral("token"), QString()};
// New orders are accepted without the user (Boolean).
inline const TChaveConfig ChaveAnotaAiAceiteAutomatico{QStringLiteral("anotaai"), QStringLiteral("aceiteautomatico"), QString()};
// Local payment-method codes (integers) for cash, Pix and online payments.
inline const TChaveConfig ChaveAnotaAiPagamentoDinheiro{QStringLiteral("anotaai"), QStringLiteral("pagamento"), QStringLiteral("dinheiro")};
inline const TChaveConfig ChaveAnotaAiPagamentoPix{QStringLiteral("anotaai"), QStringLiteral("pagamento"), QStringLiteral("pix")};
inline const TChaveConfig ChaveAnotaAiPagamentoOnline{QStringLiteral("anotaai"), QStringLiteral("pagamento"), QStringLiteral("online")};

QString GetConfigString(const TChaveConfig& Key, int EmpresaId = 0);
// The text as a decimal integer (optional sign, surrounding blanks allowed); 0 when empty or not one.
int GetConfigInteger(const TChaveConfig& Key, int EmpresaId = 0);
// "True"/"False" in any letter case, or a number (decimal comma, no thousands separator, so "0.5" is no
// number) that is true when not zero; False for anything else.
bool GetConfigBoolean(const TChaveConfig& Key, int EmpresaId = 0);

// The settings of one chave read together in one statement, for a caller that needs several of them;
// the readers answer as the ones above would at the moment of the read.
class TConfigsChave {
public:
    static TConfigsChave Ler(const QString& Chave, int EmpresaId = 0);
    // Key.Chave is not looked at: the settings are those of the chave read.
    QString GetString(const TChaveConfig& Key) const;
    int GetInteger(const TChaveConfig& Key) const;
    bool GetBoolean(const TChaveConfig& Key) const;

private:
    std::map<std::pair<QString, QString>, QString> FConteudos;
};

namespace zv::config {
// The conversions of the typed readers, on their own.
int TextoParaInteiro(const QString& aTexto);
bool TextoParaBoolean(const QString& aTexto);
} // namespace zv::config
