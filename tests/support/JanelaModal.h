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
    auto feito = std::make_shared<bool>(false);
    QObject::connect(tentativa, &QTimer::timeout, [tentativa, acao, inicio, feito] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            tentativa->stop();
            tentativa->deleteLater();
            *feito = true;
            acao(modal);
        } else if (inicio->elapsed() > 5000) {
            tentativa->stop();
            tentativa->deleteLater();
        }
    });
    tentativa->start();
    // The safety net: when no window came up for `acao` in 5 s, whatever is modal then is closed. Once
    // `acao` ran it stands down: on a loaded machine a later window of the same test is up by then, and
    // closing it would answer that window for the test.
    QTimer::singleShot(5000, [feito] {
        if (*feito)
            return;
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
}

} // namespace QuorvaneTest
