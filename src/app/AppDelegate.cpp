// The launch and the wiring: the session, the stores, the hotkeys, the overlays, the meeting watchers.
#include "app/AppDelegate.h"

#include "app/Beendensignale.h"

#include "app/Aktualisierungsfenster.h"
#include "app/Befehlszeile.h"
#include "app/Einzelinstanz.h"
#include "app/Einrichtungsfenster.h"
#include "app/Einstellungsfenster.h"
#include "app/Hubfenster.h"
#include "app/Notizfenster.h"
#include "app/Transkriptionsdienst.h"
#include "app/Transkriptionsfenster.h"
#include "core/Beiseite.h"
#include "core/ConfigStore.h"
#include "core/DataStore.h"
#include "core/NotizStore.h"
#include "core/UserDefaults.h"
#include "media/Nachladen.h"
#include "meetings/KalenderWache.h"
#include "meetings/MeetingWache.h"
#include "meetings/Mitschreiber.h"
#include "platform/Kompositor.h"
#include "platform/linux/AtspiFokus.h"
#include "platform/linux/EdsKalenderquelle.h"
#include "platform/linux/FreedesktopDateimanager.h"
#include "platform/linux/GioAnwendungsstarter.h"
#include "platform/linux/ProcProzesse.h"
#include "platform/linux/PulseAufnahmegeraet.h"
#include "platform/linux/PulseAusgabe.h"
#include "platform/linux/PulseKlaenge.h"
#include "platform/linux/PulseMikrofonbelegung.h"
#include "platform/linux/QtZwischenablage.h"
#include "platform/linux/X11Fensterliste.h"
#include "platform/linux/X11Kompositor.h"
#include "platform/linux/X11Tastatur.h"
#include "platform/linux/X11Vordergrund.h"
#include "platform/linux/XTestTastensender.h"
#include "platform/linux/XdgAutostart.h"
#include "recognition/FileTranscriber.h"
#include "service/Sitzung.h"
#include "session/AudioRecorder.h"
#include "session/HotkeyTap.h"
#include "session/Mitteilungen.h"
#include "session/Oberflaeche.h"
#include "session/Paster.h"
#include "session/SessionController.h"
#include "shell/Angebotsplatz.h"
#include "shell/AppState.h"
#include "shell/Eingabetaste.h"
#include "shell/Fehlerkarte.h"
#include "shell/Karten.h"
#include "shell/Mausrad.h"
#include "shell/PanelController.h"
#include "shell/Speicherwarnung.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

/// The session's desktop: the microphone, the sound outputs and sounds, the frontmost application,
/// the insertion through the clipboard and XTEST. `zwischenablage`: the clipboard it uses, which
/// the file transcriber's polish reads as well.
/// `fokus`: the focused element, which connects to the accessibility bus once `verbinden` is called.
SessionController::Umgebung linuxUmgebung(std::shared_ptr<Paster>& paster,
                                          std::shared_ptr<Zwischenablage>& zwischenablage,
                                          std::shared_ptr<AtspiFokus>& fokus)
{
    SessionController::Umgebung u;
    u.zeit = Zeitgeber::echt();
    u.mikrofon = [] { return std::make_unique<PulseAufnahmegeraet>(); };
    u.ausgabe = std::make_shared<PulseAusgabe>();
    u.klaenge = std::make_shared<PulseKlaenge>();
    auto vordergrund = std::make_shared<X11Vordergrund>();
    u.vordergrund = vordergrund;
    zwischenablage = std::make_shared<QtZwischenablage>();
    u.zwischenablage = zwischenablage;
    fokus = std::make_shared<AtspiFokus>(AtspiFokus::Verbindung::spaeter);
    paster = std::make_shared<Paster>(zwischenablage, std::make_shared<XTestTastensender>(u.zeit), fokus,
                                      vordergrund, u.zeit);
    u.einfueger = paster;
    u.oberflaeche = std::make_shared<Karten>();
    return u;
}

/// Opens the desktop's sound or accessibility settings through `paster`'s `oeffnen`; when no
/// settings program could be started, the error card says so.
std::function<void()> einstellungenOeffnen(const std::shared_ptr<Paster>& paster, bool (Paster::*oeffnen)(),
                                           QString fehlt)
{
    return [paster = std::weak_ptr<Paster>(paster), oeffnen, fehlt = std::move(fehlt)] {
        const auto p = paster.lock();
        if (p && !(p.get()->*oeffnen)())
            Fehlerkarte::nichtGeoeffnet(fehlt);
    };
}

const QString keineToneinstellungen =
    QStringLiteral("Keine Toneinstellungen gefunden. Velmora kann weder die Einstellungen von GNOME oder KDE "
                   "noch pavucontrol starten; mit einem davon wählst du, welches Mikrofon es hört.");
const QString keineHilfeneinstellungen =
    QStringLiteral("Keine Einstellungen der Bedienungshilfen gefunden. Velmora kann weder die Einstellungen "
                   "von GNOME noch die von KDE starten.");

} // namespace


AppDelegate::AppDelegate(QStringList argumente, QObject* parent)
    : QObject(parent)
    , m_argumente(std::move(argumente))
{
    m_session = new SessionController(linuxUmgebung(m_paster, m_zwischenablage, m_fokus), this);
    m_store = new DataStore(this);
    m_hotkeys = new HotkeyTap(std::make_shared<X11Tastatur>(), this);
    m_hotkeys->setConfig([] { return AppConfig{}; });
    m_fileTranscriber = new FileTranscriber(this);
    m_anmeldeeintrag = std::make_unique<XdgAutostart>(QCoreApplication::applicationFilePath());
    // Without a compositing manager the overlays cut their windows to their content.
    Kompositor::setzen(std::make_shared<X11Kompositor>());
}

AppDelegate::~AppDelegate()
{
    // The panels observe the session, the transcription window the transcriber, the hub, the
    // settings and the setup the shared state: they go first.
    m_panels.reset();
    m_transcribeWindow.reset();
    m_einstellungenWindow.reset();
    m_mainWindow.reset();
    m_einrichtungWindow.reset();
    // What could still not be written is said where someone may read it.
    if (m_appState)
        beimBeendenNichtGesichert(u"Die Einstellungen"_s, m_appState->abschliessen());
    beimBeendenNichtGesichert(u"Wörterbuch, Bausteine, Umformer und Verlauf"_s, m_store->abschliessen());
    m_appState.reset();
    // The watch reads its connection through the event loop, which ends with the application.
    Kompositor::setzen(nullptr);
}

std::function<AppConfig()> AppDelegate::einstellungsGetter()
{
    return [selbst = QPointer<AppDelegate>(this)] {
        if (!selbst || !selbst->m_appState)
            return AppConfig{};
        return selbst->m_appState->config();
    };
}

void AppDelegate::applicationDidFinishLaunching()
{
    const QPointer<AppDelegate> selbst(this);

    // Faster wheel scrolling in the program's windows; Return presses the focused button.
    m_mausradWache = new Mausrad(this);
    new Eingabetaste(this);

    // The settings as they were left; the defaults when the file is missing or unreadable.
    const AppConfig config = ConfigStore::load();

    // The shared state and its callbacks.
    m_appState = std::make_unique<AppState>(config, m_store, m_session);
    m_appState->onConfigChange = [selbst](const AppConfig&) {
        if (!selbst)
            return;
        // The key source holds back only the keys of the current hotkeys.
        selbst->m_hotkeys->griffeAktualisieren();
        if (selbst->m_panels) {
            selbst->m_panels->refreshAgentKeyLabel();
            selbst->m_panels->leisteNeuAusrichten();
        }
    };
    m_appState->openTranscribeWindow = [selbst] {
        if (selbst)
            selbst->openTranscribeWindow();
    };
    m_appState->openAccessibilitySettings =
        einstellungenOeffnen(m_paster, &Paster::openAccessibilitySettings, keineHilfeneinstellungen);
    m_appState->openMicrophoneSettings =
        einstellungenOeffnen(m_paster, &Paster::openMicrophoneSettings, keineToneinstellungen);
    m_appState->setLoginItem = [selbst](bool an) {
        if (!selbst)
            return false;
        return an ? selbst->m_anmeldeeintrag->registriere() : selbst->m_anmeldeeintrag->entferne();
    };

    // A change that could not be saved is shown on the error card, not silently lost; so is a file
    // that could not be read and was kept aside.
    m_speicherwarnung = std::make_unique<Speicherwarnung>(Zeitgeber::echt(), Fehlerkarte::zeigen);
    m_speicherwarnung->beobachte(Beiseite::geteilt());
    m_speicherwarnung->beobachte(m_store);
    m_speicherwarnung->beobachte(m_appState.get());
    m_speicherwarnung->beobachte(UserDefaults::geteilt());
    m_speicherwarnung->beobachte(NotizStore::geteilt());

    // The session and the file transcriber read the current settings and keep history.
    m_session->setConfig(einstellungsGetter());
    m_session->setStore(m_store);
    m_fileTranscriber->config = einstellungsGetter();
    m_fileTranscriber->store = m_store;
    m_fileTranscriber->zwischenablage = m_zwischenablage;
    m_dateimanager = std::make_shared<FreedesktopDateimanager>();
    m_anwendungsstarter = std::make_shared<GioAnwendungsstarter>();

    // The file-transcription service.
    dateiTranskriptionAnmelden();

    // The hotkey tap drives the session; the user's own paste ends a waiting clipboard restore.
    m_hotkeys->setSession(m_session);
    m_hotkeys->setConfig(einstellungsGetter());
    m_hotkeys->onUserPaste = [paster = std::weak_ptr<Paster>(m_paster)] {
        if (const auto p = paster.lock())
            p->userDidPaste();
    };

    // The floating overlays; a dragged pill stores its new place.
    m_panels = std::make_unique<PanelController>(m_session, einstellungsGetter(), Zeitgeber::echt());
    m_panels->positionGeaendert = [selbst](PillPosition kante, double lage) {
        if (!selbst)
            return;
        AppConfig neu = selbst->m_appState->config();
        neu.pillPosition = kante;
        selbst->m_appState->setConfig(neu);
        neu = selbst->m_appState->config();
        neu.pillOffset = lage;
        selbst->m_appState->setConfig(neu);
    };

    // Tray only: the program stays out of the taskbar until a main window shows. On X11 the taskbar
    // lists windows, so the rule holds by itself and a change asks nothing more of the windows: each
    // one that counts asks for the keyboard itself as it shows.
    m_dock = std::make_unique<Dockpolitik>(
        Zeitgeber::echt(),
        Dockpolitik::Fenster{
            .hub = [selbst] { return selbst && selbst->m_mainWindow && selbst->m_mainWindow->isVisible(); },
            .transkription =
                [selbst] { return selbst && selbst->m_transcribeWindow && selbst->m_transcribeWindow->isVisible(); },
            .einrichtung =
                [selbst] { return selbst && selbst->m_einrichtungWindow && selbst->m_einrichtungWindow->isVisible(); },
        });

    // The tray menu (its icon follows once the idle bar is up).
    setupStatusItem();

    // First run or the setup asked for: no permission prompts, the login item. Else the
    // permissions the program still lacks (on X11 only the microphone could be missing).
    const bool einrichtungVerlangt = Befehlszeile(m_argumente).hat(Befehlszeile::Schalter::einrichtung);
    if (config.onboardingDone && !einrichtungVerlangt) {
        AudioRecorder::requestPermission([](bool) {});
    } else {
        m_einrichtungZuerst = true;
        if (config.launchAtLogin)
            m_anmeldeeintrag->registriere();
    }

    // The hotkeys and the idle bar.
    m_hotkeys->start();
    m_panels->leisteNeuAusrichten();

    // The meeting note-taker and the error card's actions (the meeting watchers follow the idle bar).
    mitschreiberVerbinden();
    fehlerkarteVerbinden();

    // The in-app notifications.
    connect(Mitteilungen::geteilt(), &Mitteilungen::meetingNotiz, this, &AppDelegate::meetingNotizOeffnen);
    connect(Mitteilungen::geteilt(), &Mitteilungen::zettel, this, &AppDelegate::zettelOeffnen);

    // The tap is started again while it does not run (and only then); the views ask whether keys
    // work.
    m_hotkeyRetryTimer = new QTimer(this);
    m_hotkeyRetryTimer->setInterval(hotkeyRetryMs);
    connect(m_hotkeyRetryTimer, &QTimer::timeout, this, &AppDelegate::hotkeysPruefen);
    connect(m_hotkeys, &HotkeyTap::beendet, this, &AppDelegate::hotkeysPruefen);
    hotkeysPruefen();
    m_appState->hotkeysActive = [selbst] { return selbst && selbst->m_hotkeys->laeuft() && zugriffErlaubt(); };

    // The command-line switches, once the first window is up.
    QTimer::singleShot(800, this, &AppDelegate::befehlszeileAusfuehren);

    // What the idle bar does not need follows once it is on the screen.
    m_panels->nachDemErstenBild([selbst] {
        if (selbst)
            selbst->startVollenden();
    });
}

void AppDelegate::startVollenden()
{
    // The first window: the setup, or the hub once the setup is done.
    if (m_einrichtungZuerst)
        openEinrichtungWindow();
    else
        openMainWindow();

    // The accessibility bus for the focused element (a paste before this connects it itself).
    m_fokus->verbinden();

    // The meeting watchers: the active window, the microphone, the processes, the calendar.
    meetingWachenStarten();

    // The sign-in tokens are read from the keychain once, in the background; no call waits for it later.
    Sitzung::vorladen();

    // The notes, read on the store's own thread: a year of meetings is a large file.
    NotizStore::geteilt()->laden();

    // The tray icon: asking whether there is a tray waits for the tray host's answer.
    setupStatusIcon();

    // The codec libraries, on a thread of their own: a take started at once finds them loaded, and
    // its capture thread never waits for them. Last: while the thread loads them, every library the
    // main thread loads (the keychain's, the bus's) waits for it. The recogniser's follow a model's
    // warm-up.
    nachladen::imHintergrundLaden();
}

void AppDelegate::hotkeysPruefen()
{
    if (zugriffErlaubt() && !m_hotkeys->laeuft())
        m_hotkeys->start();
    if (m_hotkeys->laeuft())
        m_hotkeyRetryTimer->stop();
    else if (!m_hotkeyRetryTimer->isActive())
        m_hotkeyRetryTimer->start();
}

void AppDelegate::applicationShouldHandleReopen()
{
    if (m_appState && m_appState->config().onboardingDone)
        openMainWindow();
    else
        openEinrichtungWindow();
}

void AppDelegate::fehlerkarteVerbinden()
{
    const QPointer<AppDelegate> selbst(this);
    Fehlerkarte::verlaufOeffnen = [selbst] {
        if (selbst)
            selbst->openMainWindow();
    };
    Fehlerkarte::einstellungenOeffnen = [selbst] {
        if (selbst)
            selbst->openEinstellungenWindow();
    };
    Fehlerkarte::mikrofonEinstellungenOeffnen =
        einstellungenOeffnen(m_paster, &Paster::openMicrophoneSettings, keineToneinstellungen);
    Fehlerkarte::bedienungshilfenOeffnen =
        einstellungenOeffnen(m_paster, &Paster::openAccessibilitySettings, keineHilfeneinstellungen);
}

void AppDelegate::dateiTranskriptionAnmelden()
{
    // Files from a later start ("Öffnen mit" while the program runs) arrive on the session bus.
    if (!m_einzelinstanz)
        return;
    m_einzelinstanz->dateienErhalten = [selbst = QPointer<AppDelegate>(this)](const QStringList& adressen) {
        return selbst ? selbst->transcribeFileService(adressen) : Transkriptionsdienst::keineDatei();
    };
    // A later start's switches act here, as they would at a launch with them.
    m_einzelinstanz->schalterErhalten = [selbst = QPointer<AppDelegate>(this)](const QStringList& argumente) {
        if (selbst)
            selbst->schalterAusfuehren(argumente);
    };
}

void AppDelegate::mitschreiberVerbinden()
{
    Mitschreiber* const schreiber = Mitschreiber::geteilt();
    schreiber->config = einstellungsGetter();
    schreiber->woerterbuch = [selbst = QPointer<AppDelegate>(this)] {
        return selbst && selbst->m_store ? selbst->m_store->dictionary() : QList<DictEntry>();
    };
    m_panels->setSchreiber(schreiber);
    // A recording still running when the program quits keeps its transcript so far.
    connect(qApp, &QCoreApplication::aboutToQuit, schreiber, &Mitschreiber::beenden);
}

void AppDelegate::meetingWachenStarten()
{
    meetingWachenBauen();
    m_meetingWache->start();
    m_kalenderWache->start();
}

void AppDelegate::meetingWachenBauen()
{
    if (m_meetingWache)
        return;
    const QPointer<AppDelegate> selbst(this);
    Mitschreiber* const schreiber = Mitschreiber::geteilt();
    m_kalenderWache = std::make_unique<KalenderWache>(KalenderWache::Teile{
        .quelle = std::make_shared<EdsKalenderquelle>(),
        .karte = std::make_shared<Angebotsplatz>(),
        .defaults = nullptr,
        .zeit = nullptr,
        .schreiber = schreiber,
        .jetzt = {},
        .zone = std::nullopt,
    });
    m_meetingWache = std::make_unique<MeetingWache>(MeetingWache::Teile{
        .mikrofon = std::make_shared<PulseMikrofonbelegung>(),
        .fenster = std::make_shared<X11Fensterliste>(),
        .prozesse = std::make_shared<ProcProzesse>(),
        .karte = std::make_shared<Angebotsplatz>(),
        .defaults = nullptr,
        .zeit = nullptr,
        .schreiber = schreiber,
        .kalender = m_kalenderWache.get(),
    });
    const auto oeffnen = [selbst] {
        if (selbst)
            selbst->meetingNotizOeffnen();
    };
    m_meetingWache->meetingStarten = oeffnen;
    m_meetingWache->eigenesDiktatLaeuft = [selbst] {
        return selbst && (selbst->m_session->state().ist(SessionState::Art::recording) ||
                          selbst->m_session->state().ist(SessionState::Art::processing));
    };
    m_kalenderWache->meetingStarten = oeffnen;
    // A new meeting note is named after the meeting going on now.
    schreiber->meetingTitel = [wache = QPointer<MeetingWache>(m_meetingWache.get())] {
        return MeetingWache::meetingTitelAbwarten(wache);
    };
}
