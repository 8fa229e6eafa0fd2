#include "core/Abbruch.h"
#include "core/NotizStore.h"
#include "core/UserDefaults.h"
#include "hub/Tastenaufnahme.h"
#include "platform/Aufnahmegeraet.h"
#include "platform/linux/LinuxFreigaben.h"
#include "platform/linux/PulseAufnahmegeraet.h"
#include "platform/linux/PulseVerbindung.h"
#include "platform/linux/SecretServiceSchluesselbund.h"
#include "platform/linux/X11Tastenpositionen.h"
#include "platform/linux/X11Schwebefenster.h"
#include "app/Beendensignale.h"
#include "service/AnmeldeAblauf.h"
#include "service/Dienstumgebung.h"
#include "session/SessionController.h"
#include "app/AppDelegate.h"
#include "app/Befehlszeile.h"
#include "app/Einzelinstanz.h"
#include "app/Neustart.h"
#include "app/QtUebersetzung.h"
#include "app/Transkriptionsdienst.h"

#include <QApplication>
#include <QDir>
#include <QNetworkProxyFactory>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSessionManager>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

Q_IMPORT_QML_PLUGIN(Velmora_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_HubPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_InsightsPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_NotesPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_PersonalisationPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_OnboardingPlugin)

using namespace Qt::StringLiterals;

namespace {

/// A line for the person who started the program from a terminal.
void sage(const char* zeile)
{
    std::fputs(zeile, stderr);
    std::fputc('\n', stderr);
}

/// "--beenden" ends the running program: a desktop may have no tray, whose menu would otherwise
/// be the place to quit it. Needs no display.
int beendeLaufende(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    if (Einzelinstanz::beendeLaufende())
        return 0;
    sage("Velmora läuft nicht.");
    return 1;
}

/// A later start: hands its switches and files to the running program, or wakes it; the exit code.
/// None when the running program has gone meanwhile: this start then runs itself.
std::optional<int> anLaufendeUebergeben(const std::optional<QStringList>& dateien)
{
    // Switches go to the running program, which acts on them as at its own launch.
    const QList<Befehlszeile::Schalter> schalter = Befehlszeile(QApplication::arguments()).gegeben();
    const auto handelt = [](Befehlszeile::Schalter s) { return s != Befehlszeile::Schalter::einrichtung; };
    if (std::ranges::any_of(schalter, handelt)) {
        if (!Einzelinstanz::sendeSchalter(Befehlszeile::weiterzugeben(QApplication::arguments()))) {
            if (!Einzelinstanz::laeuftNoch())
                return std::nullopt;
            sage("Velmora hat nicht geantwortet.");
            return 1;
        }
        if (!dateien)
            return 0;
    }
    if (dateien) {
        const QString abgelehnt = Einzelinstanz::sendeDateien(*dateien);
        if (abgelehnt.isEmpty())
            return 0;
        sage(abgelehnt.toUtf8().constData());
        return 1;
    }
    const bool geweckt = Einzelinstanz::weckeLaufende();
    if (!geweckt && !Einzelinstanz::laeuftNoch())
        return std::nullopt;
    sage("Velmora läuft bereits.");
    return geweckt ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--beenden") == 0)
            return beendeLaufende(argc, argv);
    }

    // The overlays are small and mostly still: Qt Quick's software renderer draws them without
    // loading an OpenGL driver (on machines without a GPU, a whole compiler) into the program.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // A window's update request is served in the next turn of the event loop rather than after
    // Qt's 5 ms pause: the waveform's frame is drawn in the wake-up of its clock, not in one more.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");

    QApplication app(argc, argv);
    Q_ASSERT(QThread::currentThread() == app.thread());
    Einzelinstanz einzeln;
    // Quitting stops the work on Qt's threads (a file being decoded) and waits for it 2 s at most,
    // right before the application goes, which would wait for it without end. Then, with everything
    // written, an update's new build is set to start once this process has ended; the name goes
    // first, or the new build would only wake this one and end.
    int ergebnis = 0;
    const auto zumSchluss = qScopeGuard([&ergebnis, &einzeln] {
        const bool fertig = QThreadPool::globalInstance()->waitForDone(2000);
        if (!einzeln.nachfolger.isEmpty()) {
            einzeln.freigeben();
            neustart::nachDemEnde(einzeln.nachfolger);
        }
        if (!fertig) {
            std::fflush(nullptr);
            std::_Exit(ergebnis);
        }
    });
    const Abbruch& beenden = Abbruch::beimBeenden();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&beenden] { beenden.ausloesen(); });
    QApplication::setApplicationName(u"Velmora"_s);
    QApplication::setOrganizationName(u"Velmora"_s);
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QApplication::setDesktopFileName(u"velmora"_s);
    // The program lives in the tray: closing its last window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    // Qt's own texts (the menu's key names, the file dialogs) in German, as every other text.
    qtUebersetzungLaden();

    // A second start brings the running program's window forward instead, or hands it the files
    // to transcribe ("Öffnen mit").
    const std::optional<QStringList> dateien =
        Transkriptionsdienst::adressen(QApplication::arguments(), QDir::currentPath());
    while (!einzeln.uebernehmen()) {
        if (const std::optional<int> code = anLaufendeUebergeben(dateien))
            return *code;
    }
    // Quitting returns from the event loop after the asking start has its answer.
    einzeln.beenden = [] { QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit); };

    // The service client: the desktop's proxy settings, this installation's addresses, the tokens
    // in the Secret Service.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    Dienstumgebung dienst;
    dienst.installation = Installation::laden();
    dienst.schluesselbund = std::make_shared<SecretServiceSchluesselbund>();
    Dienstumgebung::setzen(dienst);
    // The sign-in pages word their failures as the session does.
    AnmeldeAblauf::setzeWortung([](const std::exception_ptr& fehler) { return SessionController::verstaendlich(fehler); });

    // The microphone: a record stream of our own.
    Aufnahmegeraet::setzeFabrik([] { return std::make_unique<PulseAufnahmegeraet>(); });

    // The overlays stand above every window on every workspace.
    Schwebefenster::setzen(std::make_shared<X11Schwebefenster>());
    // The hotkey recorder reads keys by position through the key source's own table.
    Tastenaufnahme::setPositionen(std::make_shared<X11Tastenpositionen>());
    Freigaben::setAktuell(std::make_shared<LinuxFreigaben>(PulseVerbindung::geteilt()));

    // Logout and Ctrl+C quit as the menu does: typed notes and the running meeting are kept.
    const Beendensignale signale;
    // The notes are written in the background: what waits is written before the program ends,
    // after the note views and the note-taker have saved at quitting and after the delegate's
    // windows have gone, with the user defaults whose save failed. The session's end asks for it
    // before the session manager goes on.
    const auto notizenSchreiben = qScopeGuard([] {
        beimBeendenNichtGesichert(u"Die Notizen"_s, NotizStore::geteilt()->abschliessen());
        beimBeendenNichtGesichert(u"Die Vorgaben"_s, UserDefaults::geteilt()->abschliessen());
    });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [](QSessionManager&) {
                         NotizStore::geteilt()->abschliessen(NotizStore::Abschluss::sichern);
                         UserDefaults::geteilt()->abschliessen();
                     });

    AppDelegate delegate(QApplication::arguments());
    einzeln.wiederGeoeffnet = [&delegate] { delegate.applicationShouldHandleReopen(); };
    delegate.setEinzelinstanz(&einzeln);
    delegate.applicationDidFinishLaunching();
    ergebnis = QApplication::exec();
    return ergebnis;
}
