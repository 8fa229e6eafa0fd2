#pragma once

#include "core/DataStore.h"
#include "core/Zeitgeber.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimeZone>

#include <functional>
#include <initializer_list>
#include <memory>

/// What the history's and the insights' models share: the data store they read, "now" and the
/// user's zone, and the call that works their figures out anew whenever the store publishes a change
/// of the lists they show and just after every midnight, so "today" moves on (a day of 23 or 25
/// hours ends where it does). Main thread.
class Ablagebezug
{
public:
    using Uhr = std::function<QDateTime()>;

    /// `neu` runs on the thread of `besitzer` while it lives; the day's turns start at once.
    Ablagebezug(QObject* besitzer, std::function<void()> neu, std::shared_ptr<Zeitgeber> zeitgeber, Uhr jetzt,
                QTimeZone zone);
    ~Ablagebezug();
    Ablagebezug(const Ablagebezug&) = delete;
    Ablagebezug& operator=(const Ablagebezug&) = delete;

    /// The real clock, in the user's zone.
    static std::shared_ptr<Zeitgeber> echterZeitgeber() { return Zeitgeber::echt(); }
    static Uhr echteUhr();
    static QTimeZone echteZone();

    DataStore* store() const { return m_store; }
    /// Follows `signale` of `store` instead of the last store's and works out anew; false (and
    /// nothing done) when it is the store already.
    bool setzeStore(DataStore* store, std::initializer_list<void (DataStore::*)()> signale);
    /// The store's history; empty without a store.
    const QList<HistoryItem>& history() const;
    QDateTime jetzt() const { return m_jetzt(); }
    const QTimeZone& zone() const { return m_zone; }

private:
    void planen();

    QObject* m_besitzer;
    std::function<void()> m_neu;
    std::shared_ptr<Zeitgeber> m_zeitgeber;
    Uhr m_jetzt;
    QTimeZone m_zone;
    QPointer<DataStore> m_store;
    QList<QMetaObject::Connection> m_verbindungen;
    Termin m_termin;
};
