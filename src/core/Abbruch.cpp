#include "core/Abbruch.h"

#include "core/Fehler.h"

#include <QMetaObject>

Abbruch::Abbruch()
    : m_zustand(std::make_shared<AbbruchZustand>())
{}

void Abbruch::ausloesen() const
{
    if (!m_zustand->ausgeloest.exchange(true))
        Q_EMIT m_zustand->abgebrochen();
}

bool Abbruch::ausgeloest() const
{
    return m_zustand->ausgeloest.load();
}

void Abbruch::pruefen() const
{
    if (ausgeloest())
        throw Abgebrochen();
}

QMetaObject::Connection Abbruch::beiAbbruch(const QObject* context, std::function<void()> callback) const
{
    // Always queued, so the callback never runs inside the canceller's own call; and at most once,
    // also when the cancellation comes between connecting and the check below.
    auto einmal = std::make_shared<std::atomic<bool>>(false);
    auto lauf = [einmal, callback = std::move(callback)] {
        if (!einmal->exchange(true))
            callback();
    };
    auto verbindung =
        QObject::connect(m_zustand.get(), &AbbruchZustand::abgebrochen, context, lauf, Qt::QueuedConnection);
    if (ausgeloest())
        QMetaObject::invokeMethod(const_cast<QObject*>(context), lauf, Qt::QueuedConnection);
    return verbindung;
}

Abbruch Abbruch::kind() const
{
    Abbruch kind;
    // The child's state lives as long as the child; the parent only holds a weak link to it.
    std::weak_ptr<AbbruchZustand> schwach = kind.m_zustand;
    QObject::connect(
        m_zustand.get(), &AbbruchZustand::abgebrochen, kind.m_zustand.get(),
        [schwach] {
            if (auto zustand = schwach.lock(); zustand && !zustand->ausgeloest.exchange(true))
                Q_EMIT zustand->abgebrochen();
        },
        Qt::DirectConnection);
    if (ausgeloest())
        kind.ausloesen();
    return kind;
}

const Abbruch& Abbruch::beimBeenden()
{
    // Never destroyed: workers may still look at it while the program's statics go.
    static const Abbruch* const beenden = new Abbruch;
    return *beenden;
}
