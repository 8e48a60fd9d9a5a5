// The INI reader on any bytes, and one write: every key reads without a crash, and a key written
// reads back as written.
#include "platform/Ini.h"

#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    static const QString arquivo = QStringLiteral("/tmp/quorvane-fuzz-ini-%1.ini").arg(getpid());
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(dados), static_cast<qint64>(tamanho));
    }
    zv::TIniFile ini(arquivo);
    for (const QString& secao : ini.Sections())
        for (const QString& chave : ini.ReadSection(secao)) {
            (void)ini.ReadString(secao, chave);
            (void)ini.ReadInteger(secao, chave, 0);
            (void)ini.ReadBool(secao, chave, false);
        }
    ini.WriteString(QStringLiteral("conexao"), QStringLiteral("servidor"), QStringLiteral("10.0.0.1"));
    if (zv::TIniFile(arquivo).ReadString(QStringLiteral("conexao"), QStringLiteral("servidor")) != QLatin1String("10.0.0.1"))
        std::abort();
    return 0;
}
