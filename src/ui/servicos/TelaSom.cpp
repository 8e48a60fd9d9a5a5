#include "ui/servicos/TelaSom.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <memory>

namespace zvui {
namespace {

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

} // namespace

// Plays through Qt Multimedia. The effect object lives on the application's thread and is created on
// first use, so a program that never plays a sound never opens the audio device.
class TTocadorQt : public zv::ITocadorSom {
public:
    void Toca(const QString& arquivo, bool repetir) override
    {
        if (!NaThreadPrincipal())
            return;
        if (!FEfeito)
            FEfeito = std::make_unique<QSoundEffect>();
        FEfeito->stop();
        FEfeito->setSource(QUrl::fromLocalFile(arquivo));
        FEfeito->setLoopCount(repetir ? QSoundEffect::Infinite : 1);
        FEfeito->play();
    }

    void Para() override
    {
        if (FEfeito && NaThreadPrincipal())
            FEfeito->stop();
    }

private:
    static bool NaThreadPrincipal()
    {
        auto* app = QCoreApplication::instance();
        return app && QThread::currentThread() == app->thread();
    }

    std::unique_ptr<QSoundEffect> FEfeito;
};


bool CapturaTelaQt(const QString& arquivo)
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

void InstalaTelaSom()
{
    zv::InstalaCapturaTela(&CapturaTelaQt);
    zv::InstalaTocadorSom(std::make_shared<TTocadorQt>());
}

TTelaSomInstalada::~TTelaSomInstalada()
{
    // The silent player takes its place; the Qt one, and its sound effect, go now.
    zv::ParaSom();
    zv::InstalaTocadorSom(nullptr);
}

} // namespace zvui
