#include "ui/controles/EnterTabC.h"

#include "persistence/values/zvExcecao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

TEnterTabC::TEnterTabC(QObject* owner) : QObject(owner)
{
    auto* form = qobject_cast<QWidget*>(owner);
    if (!form || !form->isWindow())
        throw Exception(QStringLiteral("\"Owner\" do componente ACBrEnterTab deve ser do tipo TForm"));
    FForm = form;
}

TEnterTabC::~TEnterTabC()
{
    // The key preview goes with the filter; a form that is gone is not touched.
    if (FEnterAsTab && qApp)
        qApp->removeEventFilter(this);
}

void TEnterTabC::SetEnterAsTab(bool ligado)
{
    if (ligado == FEnterAsTab)
        return;
    FEnterAsTab = ligado;
    if (ligado)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TEnterTabC::DoEnterAsTab(QWidget* form, int tecla)
{
    if (!form || (tecla != Qt::Key_Return && tecla != Qt::Key_Enter))
        return false;
    QWidget* ativo = QApplication::focusWidget();
    if (auto* botao = qobject_cast<QAbstractButton*>(ativo); botao && FAllowDefault && botao->window() == form)
        botao->click();
    else if (ativo && ativo->window() == form) {
        // focusNextChild is protected: the Tab key does the same through the form.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(ativo, &tab);
    }
    return true;
}

bool TEnterTabC::eventFilter(QObject* alvo, QEvent* e)
{
    if (e->type() != QEvent::KeyPress || !FForm)
        return false;
    auto* w = qobject_cast<QWidget*>(alvo);
    if (!w || w->window() != FForm)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() & ~Qt::KeypadModifier)
        return false;
    return DoEnterAsTab(FForm, k->key());
}
