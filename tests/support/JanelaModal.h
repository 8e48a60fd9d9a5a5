#pragma once
// Driving a modal window from a test: `acao` runs on the window once it is up, from the event loop the
// modal call runs. Gives up after 5 s (the window is then rejected) so a failing test never hangs.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace QuorvaneTest {

inline void QuandoModalAbrir(std::function<void(QWidget*)> acao)
{
    auto* tentativa = new QTimer;
    tentativa->setInterval(10);
    auto inicio = std::make_shared<QElapsedTimer>();
    inicio->start();
    QObject::connect(tentativa, &QTimer::timeout, [tentativa, acao, inicio] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            tentativa->stop();
            tentativa->deleteLater();
            acao(modal);
        } else if (inicio->elapsed() > 5000) {
            tentativa->stop();
            tentativa->deleteLater();
        }
    });
    tentativa->start();
    // The safety net: whatever is still modal after 5 s is closed.
    QTimer::singleShot(5000, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
}

} // namespace QuorvaneTest
