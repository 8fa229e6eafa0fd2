#pragma once

#include "core/Config.h"
#include "notes/NotizFensterModell.h"
#include "app/Dockpolitik.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class AppState;
class AtspiFokus;
class DataStore;
class Einzelinstanz;
class FileTranscriber;
class HotkeyTap;
class KalenderWache;
class MeetingWache;
class Mausrad;
class Paster;
class ZettelModell;
class PanelController;
class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QWindow;
class RegulaeresFenster;
class SessionController;
class Speicherwarnung;
class Anmeldeeintrag;
class Anwendungsstarter;
class Dateimanager;
class QUuid;
class Zwischenablage;

/// The application's one delegate for the whole run: it owns every long-lived object, wires the
/// components together at launch, and puts up the tray menu and the windows. Main thread.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    /// Creates the session, the data store, the hotkey tap and the file transcriber; nothing is
    /// shown or wired yet.
    /// `argumente`: the command line, for the switches read at launch.
    explicit AppDelegate(QStringList argumente, QObject* parent = nullptr);
    ~AppDelegate() override;

    /// The launch sequence, once, after the event loop's application exists.
    void applicationDidFinishLaunching();
    /// The user started the program again while it runs: the hub, or the setup wizard while the
    /// setup is not complete.
    void applicationShouldHandleReopen();

    /// The program's one instance on the session bus, which passes on files sent by a later start
    /// (connected at launch); none without a session bus.
    void setEinzelinstanz(Einzelinstanz* einzelinstanz);

    /// The settings getter of every component: the current record, or the built-in defaults once
    /// the delegate is gone.
    std::function<AppConfig()> einstellungsGetter();

    // Tray menu actions.
    void openFromMenu();
    void startHandsFree();
    void startHandsFreeAgent();

    // The windows.
    void openMainWindow();
    void openEinstellungenWindow();
    void openTranscribeWindow();
    /// The update dialog, opened when the self-update has something to say.
    void openUpdateWindow();
    /// Quits, with the installed new build to start in this program's place once it has ended; when
    /// that build cannot be started, says so on the error card and keeps running.
    void neuStarten(const QString& programm);
    /// The setup wizard at the step named by its raw value ("willkommen", "probe", ...): a wizard
    /// already open comes forward as it is when asked for the welcome, and gives way to a new one
    /// at any other step.
    void openEinrichtungWindow(const QString& ab = QStringLiteral("willkommen"));
    /// The setup window, while the wizard runs.
    QWindow* einrichtungWindow() const;
    /// The open-meeting-note action; once the notes are read.
    void meetingNotizOeffnen();
    /// The open-scratch-note action; once the notes are read.
    void zettelOeffnen();
    /// The meeting-note window of the stored note `id`, in place of an earlier one.
    void notizFensterOeffnen(const QUuid& id);
    /// What a meeting-note view works with: the shared store and note-taker, the clipboard, the
    /// save panel, the file manager, the chat application.
    NotizFensterModell::Teile notizTeile();
    /// The meeting-note window, while one is open.
    QWindow* notizWindow() const { return m_notizWindow; }
    /// The scratch-note window, while one is open.
    QWindow* zettelWindow() const { return m_zettelWindow; }
    /// Applies the dock policy to the windows visible now.
    void updateDockVisibility();

    /// Files sent from outside (a later start, "Öffnen mit"): opens the file-transcription window
    /// and transcribes the first existing local file among the addresses, in place of what the
    /// window showed. Returns what is wrong with each when there is none (and opens nothing), else empty.
    QString transcribeFileService(const QStringList& adressen);

    AppState* appState() const { return m_appState.get(); }
    SessionController* session() const { return m_session; }
    PanelController* panels() const { return m_panels.get(); }
    /// The tray icon; none until the idle bar is on the screen.
    QSystemTrayIcon* statusItem() const { return m_statusItem; }
    FileTranscriber* fileTranscriber() const { return m_fileTranscriber; }

    /// Seconds between the checks that re-create a hotkey tap that does not run.
    static constexpr int hotkeyRetryMs = 2000;

private:
    /// The wizard is over: the setup counts as done, its window goes and the hub shows.
    void einrichtungFertig();
    /// The start's steps that the idle bar does not need, once it is on the screen.
    void startVollenden();
    /// The tray menu, and the right click on the idle bar that opens it.
    void setupStatusItem();
    /// The tray icon with that menu.
    void setupStatusIcon();
    /// The tap is re-created when it does not run (the desktop was unreachable or went away).
    void hotkeysPruefen();
    /// Whether the program may watch the keyboard now. The X server grants it to every client,
    /// so there is no permission to wait for.
    static bool zugriffErlaubt() { return true; }

    void dateiTranskriptionAnmelden();
    /// The meeting note-taker reads the settings and the dictionary; the idle bar shows it.
    void mitschreiberVerbinden();
    void fehlerkarteVerbinden();
    /// The call watcher and the calendar watcher, which offer the note-taker: built once, when the
    /// idle bar is up or a switch needs them, and started with the idle bar.
    void meetingWachenBauen();
    void meetingWachenStarten();
    void befehlszeileAusfuehren();
    /// The switches of `argumente` (the program first), in their order; files are not among them.
    /// They run once the calendar watcher has answered after the start (at most its wait): their
    /// reports and a meeting note read the watchers.
    void schalterAusfuehren(const QStringList& argumente);
    // Takes its arguments by value, as it may outlive the delegate.
    static QCoro::Task<void> schalterWennBereit(QPointer<AppDelegate> selbst, QStringList argumente);
    void schalterJetzt(const QStringList& argumente);
    /// "--transkribieren" on the first start's command line.
    void transkribierenAusBefehlszeile();
    // The two note actions, once the notes are read.
    void meetingNotizZeigen();
    void zettelZeigen();

    QStringList m_argumente;
    QSystemTrayIcon* m_statusItem = nullptr;
    std::unique_ptr<QMenu> m_menu;
    QTimer* m_hotkeyRetryTimer = nullptr;
    std::unique_ptr<RegulaeresFenster> m_mainWindow;
    std::unique_ptr<RegulaeresFenster> m_transcribeWindow;
    std::unique_ptr<RegulaeresFenster> m_einstellungenWindow;
    std::unique_ptr<RegulaeresFenster> m_updateWindow;
    std::unique_ptr<AppState> m_appState;
    std::unique_ptr<Speicherwarnung> m_speicherwarnung;
    std::unique_ptr<PanelController> m_panels;
    std::shared_ptr<Paster> m_paster;
    std::shared_ptr<AtspiFokus> m_fokus;
    SessionController* m_session = nullptr;
    DataStore* m_store = nullptr;
    HotkeyTap* m_hotkeys = nullptr;
    FileTranscriber* m_fileTranscriber = nullptr;
    std::shared_ptr<Zwischenablage> m_zwischenablage;
    std::shared_ptr<Dateimanager> m_dateimanager;
    std::shared_ptr<Anwendungsstarter> m_anwendungsstarter;
    QPointer<Einzelinstanz> m_einzelinstanz;
    Mausrad* m_mausradWache = nullptr;
    std::unique_ptr<RegulaeresFenster> m_einrichtungWindow;
    QPointer<QWindow> m_notizWindow;
    QPointer<QWindow> m_zettelWindow;
    QPointer<ZettelModell> m_zettelModell;
    std::unique_ptr<Dockpolitik> m_dock;
    std::unique_ptr<Anmeldeeintrag> m_anmeldeeintrag;
    std::unique_ptr<KalenderWache> m_kalenderWache;
    std::unique_ptr<MeetingWache> m_meetingWache;
    bool m_einrichtungZuerst = false;
};
