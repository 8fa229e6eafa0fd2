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
/// user's zone, and the calls that work their figures out when the store tells of a change of the
/// history (or of another list they show) and just after every midnight, so "today" moves on (a day
/// of 23 or 25 hours ends where it does). While nothing shows a model (`setAktiv(false)`) a change
/// is only noted, and the figures are worked out anew once it shows again. Main thread.
class Ablagebezug
{
public:
    using Uhr = std::function<QDateTime()>;

    /// What the model does on each kind of change; `neu` stands in for any call not given.
    struct Folgen {
        /// Works everything out anew: another store, the history replaced, a change while hidden.
        std::function<void()> neu;
        /// One entry was put first.
        std::function<void()> vorn = {};
        /// The texts of the entry at this place of the history changed; the entry as it was.
        std::function<void(qsizetype, const HistoryItem&)> eintrag = {};
        /// Just past midnight.
        std::function<void()> mitternacht = {};
    };

    /// The calls run on the thread of `besitzer` while it lives; the day's turns start at once.
    Ablagebezug(QObject* besitzer, Folgen folgen, std::shared_ptr<Zeitgeber> zeitgeber, Uhr jetzt, QTimeZone zone);
    ~Ablagebezug();
    Ablagebezug(const Ablagebezug&) = delete;
    Ablagebezug& operator=(const Ablagebezug&) = delete;

    /// The real clock, in the user's zone.
    static std::shared_ptr<Zeitgeber> echterZeitgeber() { return Zeitgeber::echt(); }
    static Uhr echteUhr();
    static QTimeZone echteZone();

    DataStore* store() const { return m_store; }
    /// Follows the history of `store` and its `weitere` signals (each a call of `neu`) instead of
    /// the last store's, and works out anew; false (and nothing done) when it is the store already.
    bool setzeStore(DataStore* store, std::initializer_list<void (DataStore::*)()> weitere = {});
    /// The store's history; empty without a store.
    const QList<HistoryItem>& history() const;
    QDateTime jetzt() const { return m_jetzt(); }
    const QTimeZone& zone() const { return m_zone; }

    /// Whether something shows the model; when it shows again after a change, `neu` runs.
    void setAktiv(bool aktiv);
    bool aktiv() const { return m_aktiv; }
    /// The model's QML object is being built (`QQmlParserStatus`): a change waits as while hidden,
    /// until `aufgebaut`, when every property is set.
    void aufbauen();
    void aufgebaut();

private:
    // Changes are followed now: the model shows and is built.
    bool offen() const { return m_aktiv && !m_imAufbau; }
    void nachholen();
    void planen();
    // Runs `folge` now, or notes that the figures are stale while nothing shows them.
    void melden(const std::function<void()>& folge);

    QObject* m_besitzer;
    Folgen m_folgen;
    std::shared_ptr<Zeitgeber> m_zeitgeber;
    Uhr m_jetzt;
    QTimeZone m_zone;
    QPointer<DataStore> m_store;
    QList<QMetaObject::Connection> m_verbindungen;
    Termin m_termin;
    bool m_aktiv = true;
    bool m_imAufbau = false;
    bool m_veraltet = false;
};
