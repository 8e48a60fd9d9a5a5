// The gzip and Base64 chain on any bytes: reading never raises where it promises not to, never inflates
// beyond its limit (the raw inflate raises its own error for bad data), and what it writes it reads
// back unchanged.
#include "persistence/compression/ZLibFramework.h"
#include "persistence/compression/zvUtils.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    const QString texto = QString::fromLatin1(bytes);

    (void)DescompactaGZip(texto);
    (void)zv::zlib::DeBase64(bytes);
    (void)zv::zlib::DeBase64(texto);
    for (const int bits : {15, 31, -15}) {
        try {
            const QByteArray d = zv::zlib::Descomprime(bytes, bits, 1 << 20);
            if (d.size() > (1 << 20))
                std::abort();
        } catch (const zv::zlib::ErroZLib&) {
        }
    }

    if (zv::zlib::DeBase64(zv::zlib::Base64(bytes)) != bytes || zv::zlib::DeBase64(zv::zlib::Base64Mime(bytes)) != bytes)
        std::abort();
    const QString utf8 = QString::fromUtf8(bytes);
    if (DescompactaGZip(CompactaGZip(utf8)) != utf8)
        std::abort();
    return 0;
}
