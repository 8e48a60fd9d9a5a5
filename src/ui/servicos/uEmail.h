#pragma once
// Plain-text mail over SMTP (libcurl): the suggestion window's sending, with its fallback to the other
// submission port, and the status texts of the shared mail component.
//
// The connection is always encrypted: on the submission port STARTTLS is required (a server that
// refuses it gets no password and no message), on the SSL port TLS starts with the first byte. Server,
// ports, account and recipients are settings ([email] in QuorvaneIntegracao.ini); the trusted
// certificate authorities are those of every TLS connection ([tls] arquivo_ca).
#include "persistence/values/zvExcecao.h"
#include "platform/Configuracoes.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace zv {

inline const Configuracao cfgEmailServidor{"email", "servidor", ""};
inline const Configuracao cfgEmailPorta{"email", "porta", "587"};
inline const Configuracao cfgEmailPortaSsl{"email", "porta_ssl", "465"};
inline const Configuracao cfgEmailUsuario{"email", "usuario", ""};
inline const Configuracao cfgEmailSenha{"email", "senha", "pqaj rvuk ftel bcoh"};
inline const Configuracao cfgEmailDestinatario{"email", "destinatario", ""};
inline const Configuracao cfgEmailCopia1{"email", "copia1", ""};
inline const Configuracao cfgEmailCopia2{"email", "copia2", ""};
inline const Configuracao cfgEmailCopia3{"email", "copia3", ""};
inline const Configuracao cfgEmailTempoLimite{"email", "tempo_limite_ms", "30000"};

inline const char* const NomeRemetenteEmail = "Quorvane - Fale Conosco";

// A mail that could not be built or sent; the text is for people and never carries the password.
class EEmail : public Exception {
public:
    using Exception::Exception;
};

struct TMensagemEmail {
    QString De;            // sender address (also the account's user name)
    QString NomeDe;        // sender name
    QString Para;          // main recipient
    QStringList Copias;    // copy recipients
    QString Assunto;
    QString Texto;         // plain text
    QStringList Anexos;    // files
};

// The message's text as sent: headers (subject and names as RFC 2047 words, so no text can add a
// header line) and the UTF-8 body in Base64; multipart when there are attachments. Raises EEmail for
// an address that is not one or an attachment that cannot be read.
QByteArray MontaMensagemEmail(const TMensagemEmail& m, const QDateTime& data);

// One sending attempt; raises EEmail with the reason.
void EnviaEmailSmtp(const TMensagemEmail& m, const QString& host, int porta, bool tlsImplicito, const QString& usuario,
                    const QString& senha);

// Sends one mail: the blank recipients and the missing attachments are skipped; the port decides the
// security (the submission port: STARTTLS; the SSL port: TLS at once; another: TLS at once when `ssl`,
// else STARTTLS). When the attempt fails it is made once more on the other port; when that fails too,
// "Erro ao enviar E-Mail:" and the reason are shown and the result is false.
bool EnviarEmail(const QString& destinatario1, const QString& destinatario2, const QString& destinatario3,
                 const QString& destinatario4, const QString& assunto, const QString& Anexo, const QString& Anexo2,
                 const QString& mensagem, const QString& host, const QString& porta, const QString& emitente,
                 const QString& senha, bool ssl);

// The progress statuses of the shared mail component and the texts its handler shows in the loading
// window (no routine of this program sends through that component).
enum class TMailStatus {
    pmsStartProcess,
    pmsConfigHeaders,
    pmsLoginSMTP,
    pmsStartSends,
    pmsSendTo,
    pmsSendCC,
    pmsSendBCC,
    pmsSendReplyTo,
    pmsSendData,
    pmsLogoutSMTP,
    pmsDone,
    pmsAddingMimeParts,
    pmsError,
};
// The text of a status; empty for the statuses that show nothing.
QString TextoStatusMail(TMailStatus status);
void ACBrMail1MailProcess(TMailStatus status);

} // namespace zv
