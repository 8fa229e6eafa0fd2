#pragma once

#include "core/Wecker.h"
#include "core/Zeitgeber.h"
#include "meetings/Angebotskarte.h"
#include "platform/Kalenderquelle.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

class Mitschreiber;
class UserDefaults;

/// One of today's meetings.
struct KalenderTermin {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString titel MEMBER titel CONSTANT)
    Q_PROPERTY(QDateTime start MEMBER start CONSTANT)
    Q_PROPERTY(QDateTime ende MEMBER ende CONSTANT)

public:
    QString id; ///< the event's key (`KalenderWache::kennung`)
    QString titel;
    QDateTime start;
    QDateTime ende;

    bool operator==(const KalenderTermin&) const = default;
};

/// The calendar watcher: it reads the user's calendars, decides which events are meetings, lists
/// today's meetings and the one going on now, and shortly before a meeting begins offers to start
/// the note-taker on its card, once per meeting. The calendar is read only after the user asked
/// for it once. Main thread; it never waits for the calendar service.
class KalenderWache : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Stand stand READ stand NOTIFY geaendert)

public:
    /// The calendar access as the report names it.
    enum class Stand {
        ungefragt,  ///< the user never asked for the calendar
        erlaubt,    ///< asked, and the calendar service answers
        verweigert, ///< asked, and the calendar service does not answer
    };
    Q_ENUM(Stand)

    /// One of today's meetings.
    using Termin = KalenderTermin;

    /// What the watcher works with. Empty members take the program's own (no calendar when
    /// `quelle` is empty); "now" and the zone are given, so the rules can be tried at any time.
    struct Teile {
        std::shared_ptr<Kalenderquelle> quelle;
        std::shared_ptr<Angebotskarte> karte;
        UserDefaults* defaults = nullptr;
        std::shared_ptr<Zeitgeber> zeit;
        Mitschreiber* schreiber = nullptr;
        std::function<QDateTime()> jetzt;
        std::optional<QTimeZone> zone;
    };

    /// The markers of conference links in an event's place, notes or address.
    static const QStringList& konferenzWorte();
    /// Seconds between two checks, and how far ahead a check looks.
    static constexpr int pruefSekunden = 20;
    static constexpr int vorausSekunden = 600;

    explicit KalenderWache(Teile teile, QObject* parent = nullptr);
    ~KalenderWache() override;

    /// Starts the note-taker; the shell installs its open-meeting-note action.
    std::function<void()> meetingStarten;

    /// How long a wait for the calendar's first answer lasts at most.
    static constexpr std::chrono::seconds bereitFrist{10};

    /// Connects the calendar when the user asked for it before, and checks every 20 seconds. Once.
    void start();
    /// Whether the calendar has answered since `start()`: connected and read once, or found not
    /// answering; at once when there is nothing to read (never asked for, no calendar).
    bool bereit() const { return m_bereit; }
    /// Waits until `bereit()`, at most `bereitFrist` on the watcher's clock: what reads the
    /// calendar right after the start (the switches' reports, a new meeting note's title) then
    /// finds it as it is. Ends as well when the watcher goes meanwhile.
    QCoro::Task<void> wennBereit();
    /// One check: a meeting within its lead time that was not offered yet gets the card.
    void pruefe();

    /// Shows the calendar card for a meeting of this title that begins in `inSekunden`.
    void zeigeKarte(const QString& titel, double inSekunden);
    /// Closes the calendar card.
    void schliessen();

    /// The report ("--kalenderbericht") and its self-check section.
    QString bericht() const;
    QString selbstpruefung() const;
    /// "in 5 Minuten", "in einer Minute", "in 8 Sekunden".
    static QString gleichText(double sekunden);

    Stand stand() const;
    /// The user asks for the calendar: remembered, then connected; true when the calendar service answered.
    QCoro::Task<bool> frageZugriff();
    /// Makes sure of the calendar (asking when needed) and then switches the reminders on.
    QCoro::Task<bool> einschalten();

    /// Today's meetings, sorted by start; empty without access.
    Q_INVOKABLE QList<KalenderTermin> heute() const;
    /// The title of the meeting going on now, when reminders are on and the calendar is there.
    std::optional<QString> laufenderTitel() const;
    /// The meetings from now to `bis`, sorted by start.
    QList<Kalendereintrag> kommende(const QDateTime& bis) const;
    /// The meeting going on now.
    std::optional<Kalendereintrag> laufender() const;

    /// Not all-day, not cancelled, not declined by the user, and a conference link or two attendees.
    static bool istBesprechung(const Kalendereintrag& eintrag);
    /// The event's key: its id (else its title, else "?"), "@", its start in seconds since 1970.
    static QString kennung(const Kalendereintrag& eintrag);

Q_SIGNALS:
    /// The calendar or its access changed.
    void geaendert();

private:
    QDateTime jetzt() const;
    QTimeZone zone() const;
    bool vollerZugriff() const { return stand() == Stand::erlaubt; }
    /// The lead time in seconds ("kalender.vorlauf"; 0 and absent read as 60).
    int vorlauf() const;
    bool erinnern() const;
    /// Reads the calendars anew from the start of today for two days; connects first when needed.
    void auffrischen();
    QCoro::Task<void> verbindenUndAuffrischen();
    void uhrStellen();
    /// The calendar has answered after the start: the waits end.
    void bereitWerden();

    Teile m_teile;
    QSet<QString> m_gemeldet;
    ::Termin m_uhr; ///< the next check
    bool m_gestartet = false;
    bool m_verbindet = false;
    bool m_bereit = false;
    QList<std::shared_ptr<Wecker>> m_wartende;
};

