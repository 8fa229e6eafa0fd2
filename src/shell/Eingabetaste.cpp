#include "shell/Eingabetaste.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

Eingabetaste::Eingabetaste(QObject* parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool Eingabetaste::eventFilter(QObject* empfaenger, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::KeyPress && ereignis->type() != QEvent::KeyRelease)
        return false;
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    if ((taste->key() != Qt::Key_Return && taste->key() != Qt::Key_Enter)
        || (taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // The window gets the key first and hands it to its focused item: the button is known there.
    auto* fenster = qobject_cast<QQuickWindow*>(empfaenger);
    QQuickItem* fokus = fenster ? fenster->activeFocusItem() : nullptr;
    if (!fokus || !fokus->inherits("QQuickAbstractButton"))
        return false;
    // A held Return repeats no clicks, as a held Space does not.
    QKeyEvent leertaste(taste->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), taste->isAutoRepeat());
    QCoreApplication::sendEvent(fenster, &leertaste);
    ereignis->setAccepted(leertaste.isAccepted());
    return true;
}
