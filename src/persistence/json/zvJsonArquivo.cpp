#include "persistence/json/zvJsonArquivo.h"

#include "platform/PastaPrograma.h"
#include "platform/Regional.h"
#include "platform/Relogio.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace zv::json {

QString SalvaJsonNaPasta(const QString& aNome, const QString& aJson)
{
    const QString nome = aNome + u'_' + zv::Agora().toString(QStringLiteral("dd_MM_yyyy-hh_mm")) + QStringLiteral(".json");
    const QString caminho = zv::CaminhoNaPasta(nome);
    // Written whole or not at all: a failed save never leaves half a file under the name.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw EArquivoJson(QStringLiteral("Cannot create file \"%1\". %2").arg(caminho, arquivo.errorString()));
    const QByteArray bytes = zv::Regional::ParaWindows1252(aJson + QStringLiteral("\r\n"));
    if (arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        throw EArquivoJson(QStringLiteral("Cannot write file \"%1\". %2").arg(caminho, arquivo.errorString()));
    return nome;
}

QString LeTextoArquivo(const QString& aCaminho)
{
    QFile arquivo(aCaminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EArquivoJson(QStringLiteral("Cannot open file \"%1\". %2").arg(aCaminho, arquivo.errorString()));
    const QByteArray bytes = arquivo.readAll();
    const auto comeca = [&](const char* bom, int n) { return bytes.size() >= n && bytes.startsWith(QByteArray(bom, n)); };
    if (comeca("\xEF\xBB\xBF", 3))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (comeca("\xFF\xFE", 2) || comeca("\xFE\xFF", 2)) {
        QStringDecoder decodifica(bytes.at(0) == '\xFF' ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return decodifica(bytes.mid(2));
    }
    return zv::Regional::DeWindows1252(bytes);
}

} // namespace zv::json
