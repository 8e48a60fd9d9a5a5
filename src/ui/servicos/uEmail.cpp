#include "ui/servicos/uEmail.h"

#include "persistence/requests/zvRequestBase.h"
#include "platform/Dialogos.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimeZone>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

namespace zv {
namespace {

const QByteArray CRLF = QByteArrayLiteral("\r\n");

bool temControle(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

QString validaEndereco(const QString& endereco)
{
    const QString e = endereco.trimmed();
    static const QString proibidos = QStringLiteral("<>,;\"() ");
    const bool ok = e.count(QLatin1Char('@')) == 1 && !e.startsWith(QLatin1Char('@')) && !e.endsWith(QLatin1Char('@'))
                    && !temControle(e) && std::none_of(e.begin(), e.end(), [](QChar c) { return proibidos.contains(c); });
    if (!ok)
        throw EEmail(QStringLiteral("Endereço de e-mail inválido: \"%1\".").arg(e.simplified()));
    return e;
}

// RFC 2047 words of at most 75 characters, folded; a character is never split between two words.
QByteArray palavrasCodificadas(const QString& texto)
{
    QString t = texto;
    t.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    if (t.isEmpty())
        return {};
    QList<QByteArray> palavras;
    QByteArray pedaco;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const qsizetype n = (t[i].isHighSurrogate() && i + 1 < t.size()) ? 2 : 1;
        const QByteArray c = t.mid(i, n).toUtf8();
        i += n - 1;
        if (pedaco.size() + c.size() > 45) {
            palavras << pedaco;
            pedaco.clear();
        }
        pedaco += c;
    }
    palavras << pedaco;
    QByteArray r;
    for (const QByteArray& p : palavras) {
        if (!r.isEmpty())
            r += CRLF + ' ';
        r += "=?UTF-8?B?" + p.toBase64() + "?=";
    }
    return r;
}

QByteArray base64EmLinhas(const QByteArray& dados)
{
    const QByteArray b = dados.toBase64();
    QByteArray r;
    for (qsizetype i = 0; i < b.size(); i += 76)
        r += b.mid(i, 76) + CRLF;
    return r;
}

QByteArray dataRfc(const QDateTime& data)
{
    const QDateTime local = data.toLocalTime();
    const int deslocamento = local.offsetFromUtc() / 60;
    const int absoluto = std::abs(deslocamento);
    return (QLocale::c().toString(local, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss "))
            + (deslocamento < 0 ? QLatin1Char('-') : QLatin1Char('+'))
            + QStringLiteral("%1%2").arg(absoluto / 60, 2, 10, QLatin1Char('0')).arg(absoluto % 60, 2, 10, QLatin1Char('0')))
        .toLatin1();
}

struct Leitura {
    const QByteArray* dados;
    qsizetype pos = 0;
};

size_t le(char* buf, size_t tam, size_t n, void* p)
{
    auto* l = static_cast<Leitura*>(p);
    const size_t resta = static_cast<size_t>(l->dados->size() - l->pos);
    const size_t k = std::min(resta, tam * n);
    std::memcpy(buf, l->dados->constData() + l->pos, k);
    l->pos += static_cast<qsizetype>(k);
    return k;
}

} // namespace

QByteArray MontaMensagemEmail(const TMensagemEmail& m, const QDateTime& data)
{
    const QString de = validaEndereco(m.De);
    QByteArray cab;
    cab += "Date: " + dataRfc(data) + CRLF;
    cab += "From: " + (m.NomeDe.trimmed().isEmpty() ? QByteArray() : palavrasCodificadas(m.NomeDe) + ' ') + '<' + de.toUtf8() + '>' + CRLF;
    cab += "To: <" + validaEndereco(m.Para).toUtf8() + '>' + CRLF;
    QList<QByteArray> copias;
    for (const QString& c : m.Copias)
        copias << '<' + validaEndereco(c).toUtf8() + '>';
    if (!copias.isEmpty())
        cab += "Cc: " + copias.join(", ") + CRLF;
    cab += "Subject: " + palavrasCodificadas(m.Assunto) + CRLF;
    cab += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@'
           + de.section(QLatin1Char('@'), 1).toUtf8() + '>' + CRLF;
    cab += "MIME-Version: 1.0" + CRLF;

    const QByteArray texto = m.Texto.toUtf8();
    if (m.Anexos.isEmpty()) {
        cab += "Content-Type: text/plain; charset=UTF-8" + CRLF;
        cab += "Content-Transfer-Encoding: base64" + CRLF + CRLF;
        return cab + base64EmLinhas(texto);
    }
    const QByteArray limite = "=_quorvane_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    cab += "Content-Type: multipart/mixed; boundary=\"" + limite + '"' + CRLF + CRLF;
    QByteArray corpo = "--" + limite + CRLF + "Content-Type: text/plain; charset=UTF-8" + CRLF
                       + "Content-Transfer-Encoding: base64" + CRLF + CRLF + base64EmLinhas(texto);
    for (const QString& anexo : m.Anexos) {
        QFile f(anexo);
        if (!f.open(QIODevice::ReadOnly))
            throw EEmail(QStringLiteral("Não foi possível ler o anexo %1.").arg(anexo));
        const QByteArray nome = QUrl::toPercentEncoding(QFileInfo(anexo).fileName());
        corpo += "--" + limite + CRLF + "Content-Type: application/octet-stream" + CRLF
                 + "Content-Disposition: attachment; filename*=UTF-8''" + nome + CRLF
                 + "Content-Transfer-Encoding: base64" + CRLF + CRLF + base64EmLinhas(f.readAll());
    }
    return cab + corpo + "--" + limite + "--" + CRLF;
}

void EnviaEmailSmtp(const TMensagemEmail& m, const QString& host, int porta, bool tlsImplicito, const QString& usuario,
                    const QString& senha)
{
    const QString servidor = host.trimmed();
    if (servidor.isEmpty())
        throw EEmail(QStringLiteral("Servidor de e-mail não configurado (QuorvaneIntegracao.ini, [email] servidor)."));
    if (temControle(servidor) || servidor.contains(QLatin1Char('/')) || servidor.contains(QLatin1Char('@')) || porta <= 0
        || porta > 65535)
        throw EEmail(QStringLiteral("Servidor de e-mail inválido: %1:%2.").arg(servidor.simplified()).arg(porta));
    const QByteArray mensagem = MontaMensagemEmail(m, QDateTime::currentDateTime());

    TCurl curl(nullptr, nullptr);
    try {
        curl = NovoCurl("smtp,smtps");
    } catch (const Exception& e) {
        throw EEmail(e.Message());
    }
    CURL* h = curl.get();
    const QByteArray url = QStringLiteral("%1://%2:%3").arg(tlsImplicito ? QStringLiteral("smtps") : QStringLiteral("smtp"),
                                                              servidor.contains(QLatin1Char(':')) ? QLatin1Char('[') + servidor + QLatin1Char(']') : servidor)
                               .arg(porta)
                               .toUtf8();
    const QByteArray de = '<' + validaEndereco(m.De).toUtf8() + '>';
    struct Lista {
        curl_slist* l = nullptr;
        ~Lista() { curl_slist_free_all(l); }
    } rcpt;
    rcpt.l = curl_slist_append(rcpt.l, ('<' + validaEndereco(m.Para).toUtf8() + '>').constData());
    for (const QString& c : m.Copias)
        rcpt.l = curl_slist_append(rcpt.l, ('<' + validaEndereco(c).toUtf8() + '>').constData());
    const QByteArray usuarioU = usuario.toUtf8(), senhaU = senha.toUtf8();
    const long tempo = std::max(1000, cfgEmailTempoLimite.ValorInteiro());
    Leitura leitura{&mensagem};
    char erro[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    if (!tlsImplicito)
        curl_easy_setopt(h, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));   // no STARTTLS, no password, no mail
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, de.constData());
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt.l);
    if (!usuarioU.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_USERNAME, usuarioU.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, senhaU.constData());
    }
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, le);
    curl_easy_setopt(h, CURLOPT_READDATA, &leitura);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(mensagem.size()));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, tempo);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, tempo);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, erro);
    const CURLcode rc = curl_easy_perform(h);
    if (rc != CURLE_OK)
        throw EEmail(QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(rc)));
}

bool EnviarEmail(const QString& destinatario1, const QString& destinatario2, const QString& destinatario3,
                 const QString& destinatario4, const QString& assunto, const QString& Anexo, const QString& Anexo2,
                 const QString& mensagem, const QString& host, const QString& porta, const QString& emitente,
                 const QString& senha, bool ssl)
{
    TMensagemEmail m;
    m.De = emitente;
    m.NomeDe = QString::fromUtf8(NomeRemetenteEmail);
    m.Assunto = assunto;
    m.Texto = mensagem;
    // A copy is never promoted to the main recipient: without one the mail is not sent at all.
    m.Para = destinatario1.trimmed();
    for (const QString& d : {destinatario2, destinatario3, destinatario4})
        if (!d.trimmed().isEmpty())
            m.Copias << d.trimmed();
    for (const QString& a : {Anexo, Anexo2})
        if (!a.trimmed().isEmpty() && QFileInfo(a).isFile())
            m.Anexos << a;

    const QString submissao = cfgEmailPorta.Valor().trimmed();
    const QString portaSsl = cfgEmailPortaSsl.Valor().trimmed();
    const QString p = porta.trimmed();
    const bool implicito = p == portaSsl || (p != submissao && ssl);
    QString falha;
    auto tenta = [&](const QString& numero, bool tls) {
        try {
            if (m.Para.isEmpty())
                throw EEmail(QStringLiteral("Nenhum destinatário configurado (QuorvaneIntegracao.ini, [email] destinatario)."));
            EnviaEmailSmtp(m, host, numero.toInt(), tls, emitente, senha);
            return true;
        } catch (const std::exception& e) {
            falha = QString::fromUtf8(e.what());
            return false;
        }
    };
    if (tenta(p, implicito))
        return true;
    const bool enviado = p == submissao ? tenta(portaSsl, true) : tenta(submissao, false);
    if (!enviado)
        ExibeMensagem(QStringLiteral("Erro ao enviar E-Mail:\n") + falha, TAPressioneESC);
    return enviado;
}

QString TextoStatusMail(TMailStatus status)
{
    switch (status) {
    case TMailStatus::pmsStartProcess: return QStringLiteral("Iniciando processo de envio.");
    case TMailStatus::pmsConfigHeaders: return QStringLiteral("Configurando o cabeçalho do e-mail.");
    case TMailStatus::pmsLoginSMTP: return QStringLiteral("Logando no servidor de e-mail.");
    case TMailStatus::pmsStartSends: return QStringLiteral("Iniciando os envios.");
    case TMailStatus::pmsSendTo: return QStringLiteral("Processando lista de destinatários.");
    case TMailStatus::pmsSendCC: return QStringLiteral("Processando lista CC.");
    case TMailStatus::pmsSendBCC: return QStringLiteral("Processando lista BCC.");
    case TMailStatus::pmsSendReplyTo: return QStringLiteral("Processando lista ReplyTo.");
    case TMailStatus::pmsSendData: return QStringLiteral("Enviando dados.");
    case TMailStatus::pmsLogoutSMTP: return QStringLiteral("Fazendo Logout no servidor de e-mail.");
    case TMailStatus::pmsDone:
    case TMailStatus::pmsAddingMimeParts:
    case TMailStatus::pmsError: break;
    }
    return {};
}

void ACBrMail1MailProcess(TMailStatus status)
{
    if (status == TMailStatus::pmsDone) {
        Carregando(TCFim);
        return;
    }
    const QString texto = TextoStatusMail(status);
    if (texto.isEmpty())
        return;
    Carregando(TCInicio);
    AtualizaCarregando(texto);
}

} // namespace zv
