#include "shell/Mausrad.h"

#include <QCoreApplication>
#include <QWheelEvent>

Mausrad::Mausrad(QObject* parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool Mausrad::eventFilter(QObject* empfaenger, QEvent* ereignis)
{
    if (m_sendet || ereignis->type() != QEvent::Wheel)
        return false;
    const auto* rad = static_cast<QWheelEvent*>(ereignis);
    if (!rad->pixelDelta().isNull() || rad->angleDelta().isNull())
        return false;
    QWheelEvent schneller(rad->position(), rad->globalPosition(), rad->pixelDelta(), rad->angleDelta() * faktor,
                          rad->buttons(), rad->modifiers(), rad->phase(), rad->inverted(), rad->source(),
                          rad->pointingDevice());
    schneller.setTimestamp(rad->timestamp());
    m_sendet = true;
    QCoreApplication::sendEvent(empfaenger, &schneller);
    m_sendet = false;
    ereignis->setAccepted(schneller.isAccepted());
    return true;
}
