#include "platform/VersaoExecutavel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <cstdint>
#include <cstdio>

namespace zv {
namespace {

QMutex mutexExecutavel;
QString executavelDefinido;

// Limits that keep a damaged or hostile file from costing more than a glance.
constexpr quint64 MaximoSecoes = 4096;
constexpr quint64 MaximoNota = 1 << 20;
constexpr qint64 MaximoSidecar = 64 * 1024;

class LeitorElf {
public:
    explicit LeitorElf(QFile& f) : FArquivo(f) {}

    QByteArray TextoDaNota()
    {
        const QByteArray id = le(0, 16);
        if (id.size() < 16 || !id.startsWith("\x7f" "ELF"))
            return {};
        F64 = id[4] == 2;
        FBig = id[5] == 2;
        if ((id[4] != 1 && id[4] != 2) || (id[5] != 1 && id[5] != 2))
            return {};
        const quint64 shoff = F64 ? u64(0x28) : u32(0x20);
        const quint64 shentsize = u16(F64 ? 0x3a : 0x2e);
        const quint64 shnum = u16(F64 ? 0x3c : 0x30);
        const quint64 shstrndx = u16(F64 ? 0x3e : 0x32);
        if (!FOk || shoff == 0 || shnum == 0 || shnum > MaximoSecoes || shentsize < (F64 ? 64u : 40u))
            return {};

        struct Secao { quint32 nome = 0, tipo = 0; quint64 offset = 0, tamanho = 0, alinhamento = 0; };
        auto secao = [&](quint64 i) {
            const quint64 base = shoff + i * shentsize;
            Secao s;
            s.nome = u32(base);
            s.tipo = u32(base + 4);
            s.offset = F64 ? u64(base + 0x18) : u32(base + 0x10);
            s.tamanho = F64 ? u64(base + 0x20) : u32(base + 0x14);
            s.alinhamento = F64 ? u64(base + 0x30) : u32(base + 0x20);
            return s;
        };
        QByteArray nomes;
        if (shstrndx < shnum) {
            const Secao tab = secao(shstrndx);
            if (tab.tamanho <= MaximoNota)
                nomes = le(tab.offset, tab.tamanho);
        }
        constexpr quint32 SHT_NOTE_ = 7;
        for (quint64 i = 0; i < shnum && FOk; ++i) {
            const Secao s = secao(i);
            const QByteArray nome = s.nome < quint64(nomes.size()) ? QByteArray(nomes.constData() + s.nome) : QByteArray();
            if (s.tipo != SHT_NOTE_ && nome != SecaoNotaVersao)
                continue;
            if (s.tamanho > MaximoNota)
                continue;
            const QByteArray texto = procuraNota(le(s.offset, s.tamanho), s.alinhamento == 8 ? 8 : 4);
            if (!texto.isNull())
                return texto;
        }
        return {};
    }

private:
    QByteArray le(quint64 pos, quint64 n)
    {
        if (!FArquivo.seek(qint64(pos))) {
            FOk = false;
            return {};
        }
        QByteArray b = FArquivo.read(qint64(n));
        if (quint64(b.size()) != n)
            FOk = false;
        return b;
    }
    quint64 num(quint64 pos, int n)
    {
        const QByteArray b = le(pos, quint64(n));
        if (b.size() != n)
            return 0;
        return numEm(b, 0, n);
    }
    quint64 numEm(const QByteArray& b, int pos, int n) const
    {
        quint64 v = 0;
        for (int i = 0; i < n; ++i) {
            const quint64 byte = static_cast<unsigned char>(b[pos + (FBig ? i : n - 1 - i)]);
            v = (v << 8) | byte;
        }
        return v;
    }
    quint64 u16(quint64 pos) { return num(pos, 2); }
    quint64 u32(quint64 pos) { return num(pos, 4); }
    quint64 u64(quint64 pos) { return num(pos, 8); }

    // The description of our note among the notes of one section; a null array when it is not there.
    QByteArray procuraNota(const QByteArray& dados, int alinhamento) const
    {
        auto alinha = [alinhamento](quint64 v) { return (v + quint64(alinhamento) - 1) & ~quint64(alinhamento - 1); };
        quint64 pos = 0;
        const quint64 total = quint64(dados.size());
        while (pos + 12 <= total) {
            const quint64 namesz = numEm(dados, int(pos), 4);
            const quint64 descsz = numEm(dados, int(pos + 4), 4);
            const quint64 tipo = numEm(dados, int(pos + 8), 4);
            const quint64 inicioNome = pos + 12;
            const quint64 inicioDesc = alinha(inicioNome + namesz);
            if (namesz > total || descsz > total || inicioDesc + descsz > total)
                return {};
            const QByteArray nome = dados.mid(qsizetype(inicioNome), qsizetype(namesz));
            if (tipo == TipoNotaVersao && nome == QByteArray(NomeNotaVersao, qsizetype(qstrlen(NomeNotaVersao)) + 1)) {
                QByteArray desc = dados.mid(qsizetype(inicioDesc), qsizetype(descsz));
                const qsizetype fim = desc.indexOf('\0');
                return fim >= 0 ? desc.left(fim) : desc;
            }
            pos = alinha(inicioDesc + descsz);
        }
        return {};
    }

    QFile& FArquivo;
    bool F64 = true;
    bool FBig = false;
    bool FOk = true;
};

} // namespace

TRegistroVersao AnalisaRegistroVersao(const QByteArray& texto)
{
    TRegistroVersao r;
    for (const QByteArray& linha : texto.split('\n')) {
        const QString l = QString::fromUtf8(linha).trimmed();
        const qsizetype igual = l.indexOf(QLatin1Char('='));
        if (igual <= 0)
            continue;
        r.insert(l.left(igual).trimmed().toLower(), l.mid(igual + 1).trimmed());
    }
    return r;
}

QString ArquivoRegistroVersao(const QString& executavel) { return executavel + QLatin1String(ExtensaoRegistroVersao); }

TRegistroVersao LeRegistroVersao(const QString& arquivo)
{
    if (arquivo.trimmed().isEmpty() || !QFileInfo(arquivo).isFile())
        return {};
    {
        QFile f(arquivo);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray texto = LeitorElf(f).TextoDaNota();
            if (!texto.isNull())
                return AnalisaRegistroVersao(texto);
        }
    }
    QFile lateral(ArquivoRegistroVersao(arquivo));
    if (lateral.size() > MaximoSidecar || !lateral.open(QIODevice::ReadOnly))
        return {};
    return AnalisaRegistroVersao(lateral.readAll());
}

bool EhExecutavelDaFamilia(const QString& arquivo)
{
    const QFileInfo info(arquivo);
    return info.isFile() && info.isExecutable() && !LeRegistroVersao(arquivo).isEmpty();
}

bool MoveExecutavel(const QString& origem, const QString& destino)
{
    if (QFileInfo::exists(destino) || !QFile::rename(origem, destino))
        return false;
    const QString lateral = ArquivoRegistroVersao(origem);
    if (QFileInfo::exists(lateral)) {
        QFile::remove(ArquivoRegistroVersao(destino));
        QFile::rename(lateral, ArquivoRegistroVersao(destino));
    }
    return true;
}

bool RemoveExecutavel(const QString& arquivo)
{
    QFile::remove(arquivo);
    QFile::remove(ArquivoRegistroVersao(arquivo));
    return !QFileInfo::exists(arquivo);
}

QString ArquivoExecutavelAtual()
{
    {
        QMutexLocker lock(&mutexExecutavel);
        if (!executavelDefinido.isEmpty())
            return executavelDefinido;
    }
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

void DefineExecutavelAtual(const QString& arquivo)
{
    QMutexLocker lock(&mutexExecutavel);
    executavelDefinido = arquivo;
}

} // namespace zv
