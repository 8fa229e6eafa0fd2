#include "core/Einmalsignal.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QObject>

bool Einmalsignal::ausgeloest() const
{
    const QMutexLocker lock(&m_schloss);
    return m_ausgeloest;
}

bool Einmalsignal::anmelden(std::coroutine_handle<> wartend)
{
    const QMutexLocker lock(&m_schloss);
    if (m_ausgeloest)
        return false;
    // A receiver in the waiter's own thread: the resumption is posted there.
    auto* empfaenger = new QObject;
    m_wartende.append([empfaenger, wartend] {
        QMetaObject::invokeMethod(
            empfaenger,
            [empfaenger, wartend] {
                empfaenger->deleteLater();
                wartend.resume();
            },
            Qt::QueuedConnection);
    });
    return true;
}

void Einmalsignal::ausloesen()
{
    QList<std::function<void()>> wartende;
    {
        const QMutexLocker lock(&m_schloss);
        if (m_ausgeloest)
            return;
        m_ausgeloest = true;
        wartende.swap(m_wartende);
    }
    for (const auto& wecken : std::as_const(wartende))
        wecken();
}
