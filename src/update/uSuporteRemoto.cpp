#include "update/uSuporteRemoto.h"

#include "update/uCDownload.h"
#include "platform/Log.h"
#include "platform/Processos.h"

#include <QFile>
#include <QUrl>

namespace zv {

QString EnderecoSuporteRemoto()
{
    const QString site = cfgDownloadUrl.Valor().trimmed();
    if (site.isEmpty())
        return {};
    return QUrl(site).resolved(QUrl(QStringLiteral("/uploads/fileLink/") + QString::fromLatin1(NomeSuporteRemoto))).toString();
}

void BaixaSuporteRemoto(const QString& arquivo)
{
    try {
        // The maker's site answers the tool to the client it was written for, and may move it within the site.
        TOpcoesDownload opcoes;
        opcoes.AgenteUsuario = "Mozilla/5.0 (compatible; Test)";
        opcoes.Aceita = "text/html, */*";
        opcoes.SegueRedirecionamentos = true;
        const TResultadoDownload r = BaixaArquivo(ValidaEnderecoDownload(EnderecoSuporteRemoto()), arquivo, nullptr, {}, opcoes);
        if (!r.Sucesso)
            throw EDownload(r.Erro);
        QFile::setPermissions(arquivo, QFile::permissions(arquivo) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    } catch (const std::exception& e) {
        GravaLog(QStringLiteral("Funcoes"), QString(), QStringLiteral("AbreSuporteRemoto"), QString::fromUtf8(e.what()), false, false);
    }
}

void InstalaSuporteRemoto() { DefineBaixaSuporteRemoto(BaixaSuporteRemoto); }

} // namespace zv
