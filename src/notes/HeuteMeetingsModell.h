#pragma once

#include "core/Zeitgeber.h"

#include "meetings/KalenderWache.h"
#include "meetings/Mitschreiber.h"
#include <QCoroTask>
#include <QDateTime>

#include <QObject>
#include <QPointer>
#include <QTimeZone>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class UserDefaults;

/// Today's meetings strip on the meeting-notes page: what it shows (`anzeige`: "liste", "leer",
/// "verbinden", "abgelehnt") and today's meetings (`termine`: each an object with `id`, `titel`,
/// `zeit` and `lage`: "kommend", "laeuft", "vorbei"). While shown it loads the meetings, and again
/// on each 60-second tick, which also moves the clock the meetings are classified against. Main
/// thread.
class HeuteMeetingsModell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KalenderWache* kalender READ kalender WRITE setKalender NOTIFY geaendert)
    Q_PROPERTY(Mitschreiber* schreiber READ schreiber WRITE setSchreiber NOTIFY geaendert)
    Q_PROPERTY(QString anzeige READ anzeige NOTIFY geaendert)
    Q_PROPERTY(QVariantList termine READ termine NOTIFY geaendert)
    /// A meeting recording runs: no "Mitschreiben".
    Q_PROPERTY(bool nimmtAuf READ nimmtAuf NOTIFY geaendert)

public:
    /// Seconds between two ticks.
    static constexpr int taktSekunden = 60;

    /// The clock a strip made by a view runs on: the real one unless a test sets its own.
    struct Uhr {
        std::shared_ptr<Zeitgeber> zeit;
        std::function<QDateTime()> jetzt;
    };
    static inline Uhr standardUhr;

    explicit HeuteMeetingsModell(QObject* parent = nullptr);
    /// On a clock of the test's and its own user defaults.
    HeuteMeetingsModell(std::shared_ptr<Zeitgeber> zeitgeber, std::function<QDateTime()> jetzt, QTimeZone zone,
                        UserDefaults* defaults, QObject* parent = nullptr);
    ~HeuteMeetingsModell() override;

    KalenderWache* kalender() const { return m_kalender; }
    void setKalender(KalenderWache* kalender);
    Mitschreiber* schreiber() const { return m_schreiber; }
    void setSchreiber(Mitschreiber* schreiber);

    QString anzeige() const;
    QVariantList termine() const;
    bool nimmtAuf() const;
    bool abgelehnt() const { return m_abgelehnt; }
    QDateTime takt() const { return m_takt; }

    /// The strip came on the screen: loads, and ticks every minute until `verlassen`.
    Q_INVOKABLE void gezeigt();
    Q_INVOKABLE void verlassen();
    /// "Kalender verbinden": awaits the calendar watcher's switching on.
    Q_INVOKABLE void verbinden();
    QCoro::Task<void> verbindenUndLaden();
    /// "Mitschreiben": the shell opens the meeting note and starts the note-taker.
    Q_INVOKABLE void mitschreiben();

Q_SIGNALS:
    void geaendert();

private:
    bool an() const;
    void laden();
    void ticken();

    std::shared_ptr<Zeitgeber> m_zeitgeber;
    std::function<QDateTime()> m_jetzt;
    QTimeZone m_zone;
    UserDefaults* m_defaults;
    QPointer<KalenderWache> m_kalender;
    QPointer<Mitschreiber> m_schreiber;
    struct Eintrag {
        QString id;
        QString titel;
        QDateTime start;
        QDateTime ende;
    };
    QList<Eintrag> m_termine;
    QDateTime m_takt;
    bool m_abgelehnt = false;
    Termin m_tick;
};
