#pragma once

#include "core/Zeitgeber.h"
#include "meetings/Angebotskarte.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Fensterliste;
class KalenderWache;
class Mikrofonbelegung;
class Mitschreiber;
class Prozesse;
class UserDefaults;
struct Fenster;

/// The call watcher: it notices that the user is in a call (a video-call application became the
/// active one, or another program kept a microphone at two checks in a row) and offers to start the
/// note-taker on its card, and it stops a recording when a meeting application quits. Its static
/// side names a new meeting note after the meeting going on now. Main thread.
///
/// At rest it does nothing: where the microphone layer tells of changes, the checks run only from
/// a change until the microphone is free again, and the processes are read only while a recording
/// may be stopped by a quitting application and when a card names the application.
class MeetingWache : public QObject
{
    Q_OBJECT

public:
    /// A meeting application: the key of its offers and pauses, the name its card shows, whether it
    /// is a video-call application, and the names by which it shows on this desktop (a window's
    /// class, a process's name, its desktop id; lower case).
    struct App {
        QString bundleId;
        QString name;
        bool video = false;
        QStringList kennungen;
    };
    /// The six meeting applications.
    static const QList<App>& apps();
    /// The words that mark a window title as a meeting's.
    static const QStringList& meetingWorte();

    /// What the watcher looks at. Empty members see nothing (no microphone taken, no windows, no
    /// processes) and show no card.
    struct Teile {
        std::shared_ptr<Mikrofonbelegung> mikrofon;
        std::shared_ptr<Fensterliste> fenster;
        std::shared_ptr<Prozesse> prozesse;
        std::shared_ptr<Angebotskarte> karte;
        UserDefaults* defaults = nullptr;
        std::shared_ptr<Zeitgeber> zeit;
        Mitschreiber* schreiber = nullptr;
        /// The calendar, for the title of a meeting going on now; none reads no calendar.
        KalenderWache* kalender = nullptr;
    };

    /// Seconds between the microphone checks, and the least time between two offers of one kind.
    static constexpr int pruefSekunden = 3;
    static constexpr int pauseSekunden = 1800;

    explicit MeetingWache(Teile teile, QObject* parent = nullptr);
    ~MeetingWache() override;

    /// Starts the note-taker; the shell installs its open-meeting-note action.
    std::function<void()> meetingStarten;
    /// Whether the program's own dictation records or processes now.
    std::function<bool()> eigenesDiktatLaeuft = [] { return false; };

    /// Begins watching the active window, the microphone (every 3 seconds while it may be taken by
    /// another program) and, while a recording runs, the meeting applications. Once.
    void start();

    /// Shows the call card for that application's name; checks nothing.
    void zeigeKarte(const QString& appName);
    /// Closes the call card.
    void schliessen();

    /// One microphone check (the 3-second rule); the sound server is asked without holding up
    /// the main thread.
    QCoro::Task<void> pruefeMikrofon();
    /// The application of the table with this key became the active one.
    void appWurdeAktiv(const QString& bundleId);
    /// The application of the table with this key quit.
    void appWurdeBeendet(const QString& bundleId);
    /// The name of the first table application among these; none when none is.
    static std::optional<QString> vermuteteApp(const QSet<QString>& laufend);

    /// The title of the meeting going on now, cleaned: the calendar's, else a meeting window's.
    std::optional<QString> meetingTitel() const;
    /// The same once the calendar has answered after the start (`KalenderWache::wennBereit`), for
    /// a recording that starts now; none when the watcher is gone by then.
    static QCoro::Task<std::optional<QString>> meetingTitelAbwarten(QPointer<MeetingWache> wache);
    /// A window title without what the applications add to it ("Zoom Meeting - ", " - Slack", "(2) ").
    static QString saubereTitel(const QString& titel);
    /// The window-title report ("--titel"): written to its report file, and returned.
    QString titelBericht() const;

    /// The table's application a window or a process belongs to; none for others.
    static const App* appFuer(const Fenster& fenster);
    static const App* appMitKennung(const QString& kennung);

private:
    void tick();
    /// Sets the next check while there is something to check, and takes it back when there is not.
    void uhrStellen();
    bool wach() const;
    /// The microphone layer or a setting says the answer may have changed.
    void mikrofonGeaendert();
    /// A recording began or ended, or the automatic stop was switched.
    void aufnahmeGeaendert();
    /// Whether a quitting meeting application would stop something now.
    bool prozesseZaehlen() const;
    /// The keys of the table applications that run now, read without holding up the main thread.
    QCoro::Task<QSet<QString>> laufendeApps();
    /// Reads which table applications run; those that ran at the previous scan and no longer do quit.
    QCoro::Task<void> prozesseAbgleichen();
    bool schalter(QLatin1StringView key) const;
    bool schreiberLaeuft() const;
    /// True when an offer with this key may be made now, which is then noted.
    bool darfAnbieten(const QString& key);

    Teile m_teile;
    QHash<QString, Zeitgeber::Dauer> m_zuletztGefragt;
    int m_mikroTreffer = 0;
    QSet<QString> m_laufend;
    Termin m_wache;
    bool m_gestartet = false;
    /// A microphone check waits for the sound server; the next one does not begin meanwhile.
    bool m_fragtMikrofon = false;
    /// The microphone layer tells of its changes, so the watcher need not ask at rest.
    bool m_beobachtet = false;
    /// The applications are being read; a scan does not begin meanwhile.
    bool m_liestProzesse = false;
    /// Whether the applications are being watched for a quit (a recording runs with the automatic
    /// stop on); a change starts the watch anew from what runs then.
    bool m_zaehlt = false;
    /// Counts the recording watches, so a scan begun for an earlier one is not compared.
    int m_aufnahmeRunde = 0;
};
