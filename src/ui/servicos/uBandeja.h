#pragma once
// The program's icon in the notification area. Where the desktop has no notification area the icon is
// simply absent, and windows that hide into it must stay on the screen instead (Disponivel tells which).
#include <QIcon>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QSystemTrayIcon;

namespace zvui {

class TBandeja : public QObject {
    Q_OBJECT
public:
    TBandeja(const QIcon& icone, const QString& dica, QObject* pai = nullptr);
    ~TBandeja() override;

    // The desktop shows a notification area (tests may decide it instead).
    static bool Disponivel();
    static void DefineDisponivelTeste(std::optional<bool> disponivel);

    // A double click on the icon.
    std::function<void()> OnDblClick;

    QSystemTrayIcon* Icone() const { return FIcone; }

private:
    QSystemTrayIcon* FIcone = nullptr;
};

// The program's icon: a white "Q" on the blue of the windows' frame.
QIcon IconePrograma();

} // namespace zvui
