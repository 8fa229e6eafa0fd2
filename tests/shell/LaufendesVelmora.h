#pragma once

// The real program, started by a test on a session bus of its own (with a tray host on it), on the
// test session's X server, in the home the test set up (see TempHome).
#include <QDBusConnection>
#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <optional>

struct _XDisplay;

/// The tray host's side of the tray protocol: it takes the registrations of tray items.
class TrayWaechter : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostDa)
    Q_PROPERTY(int ProtocolVersion READ version)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ eintraege)

public:
    bool hostDa() const { return true; }
    int version() const { return 0; }
    QStringList eintraege() const { return m_eintraege; }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& dienst) { m_eintraege.append(dienst); }
    void RegisterStatusNotifierHost(const QString&) {}

private:
    QStringList m_eintraege;
};

class LaufendesVelmora
{
public:
    struct Optionen {
        QStringList argumente{};
        /// Further environment of the program.
        QMap<QString, QString> umgebung{};
        /// A Secret Service (gnome-keyring) on the program's bus, for `speichereGeheimnis`.
        bool schluesselbund = false;
        /// The settings file the program finds at launch (none when empty).
        QJsonObject einstellungen{};
        /// The web service and sign-in service of this installation, with the user signed in (a
        /// Secret Service on the bus holding the tokens); none when empty.
        QUrl dienst{};
        /// A tray host on the bus; without one the desktop has no tray.
        bool trayHost = true;
        /// The address of a session bus the test set up (EdsSitzung's) for the program, in place of
        /// one of its own.
        QString bus{};
        /// The session's accessibility bus up before the program starts, and the program's
        /// accessibility on, as for a screen reader (see Vorleser).
        bool vorleser = false;
        /// The program to start (an installed one); the build's when empty. With `dienst`, the
        /// installation file then goes where that program looks for it (share/velmora beside its
        /// folder), not into its environment.
        QString programm{};
        /// False: only the bus and the environment, for starts the test makes itself (`weitererStart`).
        bool starten = true;
    };

    /// Starts a private session bus with a tray host, then the program. The test's home (data and
    /// settings folders) is the program's.
    explicit LaufendesVelmora(const Optionen& optionen);
    LaufendesVelmora();
    ~LaufendesVelmora();
    LaufendesVelmora(const LaufendesVelmora&) = delete;
    LaufendesVelmora& operator=(const LaufendesVelmora&) = delete;

    QProcess& prozess() { return m_prozess; }
    qint64 pid() const { return m_prozess.processId(); }
    /// The program's session bus, as the test's connection.
    QDBusConnection bus() const { return m_bus; }
    /// The bus address, for further programs on it.
    QString busAdresse() const { return m_adresse; }
    /// The address of the accessibility bus, with `Optionen::vorleser`; empty else.
    QString vorleserbus() const { return m_vorleserbus; }
    /// Stores a secret in the program's Secret Service as the program stores its sign-in tokens.
    bool speichereGeheimnis(const QString& dienst, const QString& konto, const QString& geheimnis);

    /// The tray item's bus name, once the program registered it (waits up to 60 s); empty else.
    QString trayEintrag();
    /// The tray menu's entries in menu order (separators with an empty title), with whether each
    /// is enabled.
    struct Eintrag {
        int id;
        QString titel;
        bool aktiv;
    };
    QList<Eintrag> trayMenue();
    /// Clicks a tray menu entry as the tray host does.
    bool klicke(int id);
    /// Clicks the tray menu's entry of that title; false when there is none.
    bool klicke(const QString& titel);

    /// The program's top-level windows that are mapped on the X server now (by their process id).
    QList<QRect> sichtbareFenster() const;
    /// Asks the program's window at `rechteck` to close, as a window manager's close button does;
    /// false when there is none.
    bool schliesse(const QRect& rechteck) const;
    /// What the screen shows in `bereich` now.
    static QImage bildschirm(const QRect& bereich);
    /// What the screen shows in `bereich` once it is drawn (more than one colour) and holds still
    /// (the same picture a quarter of a second later), and `passt` holds for it; null when that does
    /// not happen within 60 s. A window's content comes in its own time, slowly on a busy machine.
    static QImage ruhigesBild(const QRect& bereich, const std::function<bool(const QImage&)>& passt = {});
    /// Whether the hub window shows (it opens at launch once the setup is done).
    bool zeigtHub() const;
    /// Whether a window of the program has the input focus.
    bool hatFokus() const;
    /// The program's window the window manager holds active now (its place on the screen); none
    /// while another program's window, or none, is active.
    std::optional<QRect> aktivesFenster() const;
    /// A click of this process's pointer at `ort` on the screen, as the user's.
    static void zeigerKlick(QPoint ort);

    /// Waits up to `ms` for the program to end; true when it ended by itself with exit code 0.
    bool endetSauber(int ms = 60000);

    /// What the program wrote to its standard error so far (it is passed on to the test's as well).
    QString fehlerausgabe();

    /// A further start of the program with `argumente` on the same bus and display, run to its end
    /// (at most 60 s, a safety net only): its exit code (-1 when it did not end) and its standard error.
    struct Lauf {
        int code = -1;
        QString fehlerausgabe;
    };
    Lauf weitererStart(const QStringList& argumente) const;

private:
    /// The program's mapped top-level windows on `anzeige`, with their ids.
    QList<std::pair<unsigned long, QRect>> fensterAuf(_XDisplay* anzeige) const;
    QProcessEnvironment busUmgebung() const;
    /// Writes the installation file for `dienst` and signs the user in; the file's path.
    QString installieren(const QUrl& dienst);

    QTemporaryDir m_ordner;
    QProcess m_busDaemon;
    QProcess m_schluesselbund;
    QString m_adresse;
    QString m_vorleserbus;
    QDBusConnection m_bus{QString()};
    TrayWaechter m_waechter;
    QProcess m_prozess;
    /// Whether the program has ended (Qt's wait for an ended process says false).
    bool m_beendet = false;
    QString m_programm;
    QByteArray m_fehlerausgabe;
};
