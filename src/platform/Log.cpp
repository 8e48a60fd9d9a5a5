#include "platform/Log.h"

#include "platform/Dialogos.h"
#include "platform/PastaPrograma.h"
#include "platform/Regional.h"
#include "platform/Relogio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <exception>

namespace zv {
namespace {

// Two threads must not interleave their entries in the one file.
QMutex mutexLog;

const QString Tracos = QString(70, QLatin1Char('-'));

void RelataFalha(const QString& texto) noexcept
{
    try {
        std::fprintf(stderr, "GravaLog: %s\n", texto.toUtf8().constData());
        std::fflush(stderr);
    } catch (...) {
    }
}

void Escreve32(QByteArray& b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

void Escreve16(QByteArray& b, quint16 v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// An uncompressed 24-bit Windows bitmap: BITMAPFILEHEADER, BITMAPINFOHEADER, rows bottom-up in BGR order,
// each padded to 4 bytes.
QByteArray Bitmap24(const QImage& origem)
{
    const QImage img = origem.convertToFormat(QImage::Format_RGB888);
    const int largura = img.width(), altura = img.height();
    const quint32 bytesLinha = quint32((largura * 3 + 3) & ~3);
    const quint32 tamanhoDados = bytesLinha * quint32(altura);
    QByteArray b;
    b.reserve(int(54 + tamanhoDados));
    b.append("BM", 2);
    Escreve32(b, 54 + tamanhoDados);
    Escreve32(b, 0);
    Escreve32(b, 54);
    Escreve32(b, 40);
    Escreve32(b, quint32(largura));
    Escreve32(b, quint32(altura));
    Escreve16(b, 1);
    Escreve16(b, 24);
    Escreve32(b, 0);   // BI_RGB
    Escreve32(b, tamanhoDados);
    Escreve32(b, 2835);   // 72 dpi
    Escreve32(b, 2835);
    Escreve32(b, 0);
    Escreve32(b, 0);
    QByteArray linha(int(bytesLinha), '\0');
    for (int y = altura - 1; y >= 0; --y) {
        const uchar* px = img.constScanLine(y);
        for (int x = 0; x < largura; ++x) {
            linha[3 * x] = char(px[3 * x + 2]);
            linha[3 * x + 1] = char(px[3 * x + 1]);
            linha[3 * x + 2] = char(px[3 * x]);
        }
        b.append(linha);
    }
    return b;
}

QString Linha(const char* rotulo, const QString& valor)
{
    return QString::fromUtf8(rotulo) + valor + QStringLiteral("\r\n");
}

} // namespace

QString ArquivoLog() { return CaminhoNaPasta(NomeExecutavel() + QStringLiteral(".log")); }

QString CarimboFoto(const QDateTime& momento)
{
    QString carimbo = Regional::FormataDataHora(momento);
    carimbo.replace(QLatin1Char('/'), QLatin1Char('-'));
    carimbo.replace(QLatin1Char(' '), QLatin1Char('_'));
    carimbo.replace(QLatin1Char(':'), QLatin1Char('-'));
    return carimbo;
}

void RotacionaLog(const QString& arquivo) noexcept
{
    try {
        const QFileInfo info(arquivo);
        if (!info.exists() || info.size() < TamanhoMaximoLog)
            return;
        const QString antigo = arquivo + QStringLiteral(".1");
        if (QFile::exists(antigo))
            QFile::remove(antigo);
        QFile::rename(arquivo, antigo);
    } catch (...) {
    }
}

bool CapturaTela(const QString& arquivo)
{
    // Screens can only be grabbed by the thread that owns the windows.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread())
        return false;
    QScreen* primaria = QGuiApplication::primaryScreen();
    if (!primaria)
        return false;
    const QRect virtual_ = primaria->virtualGeometry();
    if (virtual_.width() <= 0 || virtual_.height() <= 0)
        return false;
    QImage imagem(virtual_.size(), QImage::Format_RGB888);
    imagem.fill(Qt::black);
    bool copiou = false;
    {
        QPainter pintor(&imagem);
        for (QScreen* tela : primaria->virtualSiblings()) {
            const QPixmap foto = tela->grabWindow(0);
            if (foto.isNull())
                continue;
            const QRect destino(tela->geometry().topLeft() - virtual_.topLeft(), tela->geometry().size());
            pintor.drawPixmap(destino, foto);
            copiou = true;
        }
    }
    if (!copiou)
        return false;
    if (!QDir().mkpath(QFileInfo(arquivo).absolutePath()))
        return false;
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bmp = Bitmap24(imagem);
    const bool gravou = f.write(bmp) == bmp.size();
    f.close();
    if (!gravou)
        QFile::remove(arquivo);
    return gravou;
}

void GravaLog(const QString& modulo, const QString& tabela, const QString& funcao, const QString& erro,
              bool mostraMensagem, bool foto) noexcept
{
    try {
        QMutexLocker lock(&mutexLog);
        const QString arquivo = ArquivoLog();
        RotacionaLog(arquivo);
        const QString pastaFotos = CaminhoNaPasta(QStringLiteral("LOG"));
        QDir().mkpath(pastaFotos);
        const QString carimbo = CarimboFoto(Agora());

        QString entrada = Tracos + QStringLiteral("\r\n");
        entrada += Linha("Data / Hora : ", Regional::FormataDataHora(Agora()));
        if (!modulo.trimmed().isEmpty())
            entrada += Linha("Modulo      : ", modulo);
        if (!tabela.trimmed().isEmpty())
            entrada += Linha("Tabela      : ", tabela);
        if (!funcao.trimmed().isEmpty())
            entrada += Linha("Função      : ", funcao);
        if (foto) {
            const QString arquivoFoto = pastaFotos + QLatin1Char('/') + modulo + QLatin1Char('_') + carimbo
                                        + QStringLiteral(".bmp");
            bool salvou = false;
            try {
                salvou = CapturaTela(arquivoFoto);
            } catch (...) {
                salvou = false;
            }
            if (salvou)
                entrada += Linha("Foto        : ", arquivoFoto);
        }
        entrada += Linha("Erro        : ", erro);
        entrada += Tracos + QStringLiteral("\r\n");

        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
            RelataFalha(QStringLiteral("não foi possível abrir %1 (%2): %3").arg(arquivo, f.errorString(), erro));
        } else {
            const QByteArray bytes = Regional::ParaWindows1252(entrada);
            if (f.write(bytes) != bytes.size() || !f.flush())
                RelataFalha(QStringLiteral("não foi possível gravar em %1 (%2): %3").arg(arquivo, f.errorString(), erro));
            f.close();
        }
    } catch (const std::exception& e) {
        RelataFalha(QStringLiteral("%1: %2").arg(QString::fromUtf8(e.what()), erro));
    } catch (...) {
        RelataFalha(erro);
    }

    if (!mostraMensagem)
        return;
    try {
        ExibeMensagem(erro, TAPressioneESC, QString(), QString());
    } catch (const std::exception& e) {
        RelataFalha(QStringLiteral("a mensagem não pôde ser exibida (%1): %2").arg(QString::fromUtf8(e.what()), erro));
    } catch (...) {
        RelataFalha(erro);
    }
}

void GravaLogSimples(const QString& funcao, const QString& erro, bool foto) noexcept
{
    GravaLog(QString(), QString(), funcao, erro, false, foto);
}

void GravaLogFuncao(const QString& funcao, const QString& erro, bool mostraMensagem, bool foto) noexcept
{
    GravaLog(QString(), QString(), funcao, erro, mostraMensagem, foto);
}

} // namespace zv
