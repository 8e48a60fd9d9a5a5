// The screen grab of a program with a display: the whole virtual screen as a 24-bit bitmap.
#include "ui/servicos/TelaSom.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TelaSom, CapturaTelaWritesTheVirtualScreenAsA24BitBitmap)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString esperado = pasta.path() + "/LOG/tela.bmp";
    if (!zvui::CapturaTelaQt(esperado)) {
        // Only a real display can be grabbed (the offscreen platform has none to copy).
        EXPECT_FALSE(QFile::exists(esperado));
        GTEST_SKIP() << "no screen can be grabbed on the platform '" << QGuiApplication::platformName().toStdString()
                     << "'; run under xvfb-run with QT_QPA_PLATFORM=xcb to check the bitmap";
    }
    QFile f(esperado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bmp = f.readAll();
    ASSERT_GE(bmp.size(), 54);
    auto le32 = [&](int pos) { return quint32(uchar(bmp[pos])) | quint32(uchar(bmp[pos + 1])) << 8 | quint32(uchar(bmp[pos + 2])) << 16 | quint32(uchar(bmp[pos + 3])) << 24; };
    auto le16 = [&](int pos) { return quint16(uchar(bmp[pos]) | uchar(bmp[pos + 1]) << 8); };
    EXPECT_EQ(bmp.left(2), "BM");
    EXPECT_EQ(le32(2), quint32(bmp.size()));
    EXPECT_EQ(le16(28), 24);   // bits per pixel
    EXPECT_EQ(le32(30), 0u);   // uncompressed
    const QRect tela = QGuiApplication::primaryScreen()->virtualGeometry();
    EXPECT_EQ(le32(18), quint32(tela.width()));
    EXPECT_EQ(le32(22), quint32(tela.height()));
    EXPECT_EQ(quint32(bmp.size()), 54 + quint32((tela.width() * 3 + 3) & ~3) * quint32(tela.height()));
}
