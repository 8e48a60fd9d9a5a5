#pragma once
// Enter behaves like Tab on a form: the form sees the key before its controls (as with the desktop's
// key preview), presses the focused button when AllowDefault allows, else moves the focus to the next
// control, and swallows the Enter.
#include <QObject>
#include <QPointer>

class QWidget;

class TEnterTabC : public QObject {
    Q_OBJECT
public:
    // The owner must be a form (a window); anything else raises the component's error.
    explicit TEnterTabC(QObject* owner);
    ~TEnterTabC() override;

    bool EnterAsTab() const noexcept { return FEnterAsTab; }
    void SetEnterAsTab(bool ligado);
    bool AllowDefault() const noexcept { return FAllowDefault; }
    void SetAllowDefault(bool permite) { FAllowDefault = permite; }

    // The form's key handling while EnterAsTab is on; true when the key was swallowed.
    bool DoEnterAsTab(QWidget* form, int tecla);

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    QPointer<QWidget> FForm;
    bool FEnterAsTab = false;
    bool FAllowDefault = true;
};
