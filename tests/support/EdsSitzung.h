#pragma once

#include "platform/linux/GObjekt.h"
#include "support/TempHome.h"

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <optional>

typedef struct _GDBusConnection GDBusConnection;
typedef struct _ESourceRegistry ESourceRegistry;

/// A session bus of its own for one test, in a fresh home (TempHome), with GSettings in memory. On
/// the bus D-Bus activation starts Evolution Data Server from the system's service files: its source
/// registry, and its factories once a calendar is opened. At the end EDS's daemons are stopped by the
/// process ids the bus reports, then the bus.
///
/// GDBus keeps the first session bus a process meets for the whole process, so a process takes one
/// EdsSitzung only (ctest runs each test in a process of its own; see `frei`).
class EdsSitzung
{
public:
    enum class Bus {
        mitEds,      ///< EDS starts on demand
        ohneDienste, ///< a bus that starts no service at all
        keiner,      ///< no session bus: its address leads nowhere
    };

    /// The built-in "Personal" calendar holds `kalender` (an .ics file), and a mail identity has the
    /// address `eigeneAdresse`. The built-in birthdays calendar is off (it would start the address
    /// book's factory too).
    EdsSitzung(const QByteArray& kalender, const QString& eigeneAdresse, Bus bus = Bus::mitEds);
    ~EdsSitzung();
    EdsSitzung(const EdsSitzung&) = delete;
    EdsSitzung& operator=(const EdsSitzung&) = delete;

    /// Whether this process has met no session bus yet.
    static bool frei();

    /// Adds a local calendar named `name` that holds `kalender`, before EDS has started.
    void kalenderAnlegen(const QString& uid, const QString& name, const QByteArray& kalender, bool aktiv);
    /// Adds `ereignis` (a VEVENT) to the "Personal" calendar through EDS, as another program would.
    void eintragen(const QByteArray& ereignis);
    /// Switches the calendar `uid` on or off through EDS, as the user would in Evolution.
    void kalenderSchalten(const QString& uid, bool an);

private:
    /// Writes a source (calendar, mail identity …) as `uid`.source into EDS's folder of sources.
    void quelleSchreiben(const QString& uid, const QString& inhalt);
    void busStarten(Bus bus);
    void edsBeenden();
    /// The test's own view of EDS's sources, made on first use.
    ESourceRegistry* registry();

    TempHome m_heim;
    QProcess m_bus;
    GDBusConnection* m_verbindung = nullptr;
    GRef<ESourceRegistry> m_registry;
    std::optional<QByteArray> m_alteAdresse;
};
