#include "LaufendesVelmora.h"

#include "core/ConfigStore.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QTest>
#include <QUuid>

#include <cstdio>

#define KeyCode XKeyCode
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#undef KeyCode

using namespace Qt::StringLiterals;

LaufendesVelmora::LaufendesVelmora(const Optionen& optionen)
{
    if (!optionen.bus.isEmpty()) {
        m_adresse = optionen.bus;
    } else {
        // What the bus starts on a question (the accessibility bus's launcher) has a runtime folder
        // of its own: else its socket would take the place of the headless session's accessibility
        // bus, and be deleted with it when it ends.
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        const QString laufzeit = m_ordner.filePath(u"laufzeit"_s);
        QDir().mkpath(laufzeit);
        QFile::setPermissions(laufzeit, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        umgebung.insert(u"XDG_RUNTIME_DIR"_s, laufzeit);
        m_busDaemon.setProcessEnvironment(umgebung);
        m_busDaemon.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--nopidfile"_s, u"--print-address=1"_s});
        if (m_busDaemon.waitForStarted(5000) && QTest::qWaitFor([this] { return m_busDaemon.canReadLine(); }, 60000))
            m_adresse = QString::fromUtf8(m_busDaemon.readLine()).trimmed();
    }
    m_bus = QDBusConnection::connectToBus(m_adresse,
                                          u"velmora-test-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (optionen.trayHost) {
        m_bus.registerService(u"org.kde.StatusNotifierWatcher"_s);
        m_bus.registerObject(u"/StatusNotifierWatcher"_s, &m_waechter,
                             QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
    }

    if (!optionen.einstellungen.isEmpty()) {
        QFile datei(ConfigStore::directory() + u"/config.json"_s);
        if (datei.open(QIODevice::WriteOnly))
            datei.write(QJsonDocument(optionen.einstellungen).toJson());
    }

    if (optionen.schluesselbund || optionen.dienst.isValid()) {
        // The login keyring, created and unlocked with a password on standard input.
        m_schluesselbund.setProcessEnvironment(busUmgebung());
        m_schluesselbund.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_schluesselbund.start(u"gnome-keyring-daemon"_s,
                               {u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s});
        m_schluesselbund.write("velmora-test");
        m_schluesselbund.closeWriteChannel();
        (void)QTest::qWaitFor(
            [this] {
                return m_bus.interface()->isServiceRegistered(u"org.freedesktop.secrets"_s).value()
                       || m_schluesselbund.state() == QProcess::NotRunning;
            },
            60000);
    }

    QProcessEnvironment umgebung = busUmgebung();
    if (optionen.vorleser) {
        // Asking for its address starts the accessibility bus, as a desktop's session does before
        // any program; a program finds it only when it is there at its start.
        const QDBusMessage antwort = m_bus.call(
            QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s, u"org.a11y.Bus"_s, u"GetAddress"_s),
            QDBus::Block, 60000);
        if (antwort.type() == QDBusMessage::ReplyMessage && !antwort.arguments().isEmpty())
            m_vorleserbus = antwort.arguments().constFirst().toString();
        umgebung.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
    }
    if (optionen.dienst.isValid()) {
        const QString datei = installieren(optionen.dienst);
        if (optionen.programm.isEmpty()) {
            umgebung.insert(u"VELMORA_INSTALLATION"_s, datei);
        } else {
            const QString ziel = QFileInfo(optionen.programm).absolutePath() + u"/../share/velmora/installation.ini"_s;
            QFile::remove(ziel);
            QFile::copy(datei, ziel);
        }
    }
    for (auto it = optionen.umgebung.cbegin(); it != optionen.umgebung.cend(); ++it)
        umgebung.insert(it.key(), it.value());
    m_prozess.setProcessEnvironment(umgebung);
    m_prozess.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    QObject::connect(&m_prozess, &QProcess::readyReadStandardError, [this] {
        const QByteArray neu = m_prozess.readAllStandardError();
        m_fehlerausgabe += neu;
        std::fwrite(neu.constData(), 1, size_t(neu.size()), stderr);
    });
    QObject::connect(&m_prozess, &QProcess::finished, [this] { m_beendet = true; });
    m_programm = optionen.programm.isEmpty() ? QStringLiteral(VELMORA_PROGRAMM) : optionen.programm;
    if (!optionen.starten)
        return;
    m_prozess.start(m_programm, optionen.argumente);
    m_prozess.waitForStarted(60000);
}

LaufendesVelmora::LaufendesVelmora()
    : LaufendesVelmora(Optionen{})
{}

QString LaufendesVelmora::installieren(const QUrl& dienst)
{
    const QString name = u"velmora-e2e-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString basis = dienst.toString();
    const QString pfad = m_ordner.filePath(u"installation.ini"_s);
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly)) {
        datei.write((u"[dienst]\nbasis="_s + basis + u"\n[anmeldung]\nbasis="_s + basis
                     + u"\nschluessel=sb_publishable_test\n[schluesselbund]\ndienst="_s + name + u"\n"_s)
                        .toUtf8());
    }
    speichereGeheimnis(name, u"accessToken"_s, u"zugang-0"_s);
    speichereGeheimnis(name, u"refreshToken"_s, u"erneuerung-0"_s);
    return pfad;
}

QProcessEnvironment LaufendesVelmora::busUmgebung() const
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_adresse);
    return umgebung;
}

bool LaufendesVelmora::speichereGeheimnis(const QString& dienst, const QString& konto, const QString& geheimnis)
{
    QProcess werkzeug;
    werkzeug.setProcessEnvironment(busUmgebung());
    werkzeug.setProcessChannelMode(QProcess::ForwardedChannels);
    werkzeug.start(u"secret-tool"_s, {u"store"_s, u"--label=Velmora: "_s + konto, u"xdg:schema"_s,
                                      u"app.velmora.Anmeldung"_s, u"service"_s, dienst, u"account"_s, konto});
    werkzeug.write(geheimnis.toUtf8());
    werkzeug.closeWriteChannel();
    return werkzeug.waitForFinished(10000) && werkzeug.exitStatus() == QProcess::NormalExit && werkzeug.exitCode() == 0;
}

LaufendesVelmora::~LaufendesVelmora()
{
    if (m_prozess.state() != QProcess::NotRunning) {
        m_prozess.terminate();
        if (!m_prozess.waitForFinished(5000)) {
            m_prozess.kill();
            m_prozess.waitForFinished(5000);
        }
    }
    if (m_schluesselbund.state() != QProcess::NotRunning) {
        m_schluesselbund.kill();
        m_schluesselbund.waitForFinished(5000);
    }
    const QString name = m_bus.name();
    m_bus = QDBusConnection(QString());
    QDBusConnection::disconnectFromBus(name);
    if (m_busDaemon.state() != QProcess::NotRunning) {
        m_busDaemon.kill();
        m_busDaemon.waitForFinished(5000);
    }
}

QString LaufendesVelmora::trayEintrag()
{
    (void)QTest::qWaitFor([this] { return !m_waechter.eintraege().isEmpty(); }, 60000);
    return m_waechter.eintraege().value(0);
}

namespace {

void liesEintraege(const QDBusArgument& argument, QList<LaufendesVelmora::Eintrag>& eintraege)
{
    int id = 0;
    QVariantMap eigenschaften;
    argument.beginStructure();
    argument >> id >> eigenschaften;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant kind;
        argument >> kind;
        liesEintraege(kind.variant().value<QDBusArgument>(), eintraege);
    }
    argument.endArray();
    argument.endStructure();
    // The root (id 0) holds the entries; a separator has no label.
    if (id != 0)
        eintraege.append(
            {id, eigenschaften.value(u"label"_s).toString(), eigenschaften.value(u"enabled"_s, true).toBool()});
}

QDBusMessage menueAufruf(const QString& dienst, const QString& methode)
{
    return QDBusMessage::createMethodCall(dienst, u"/MenuBar"_s, u"com.canonical.dbusmenu"_s, methode);
}

} // namespace

QList<LaufendesVelmora::Eintrag> LaufendesVelmora::trayMenue()
{
    QDBusMessage aufruf = menueAufruf(trayEintrag(), u"GetLayout"_s);
    aufruf << 0 << -1 << QStringList();
    const QDBusMessage antwort = m_bus.call(aufruf, QDBus::Block, 60000);
    QList<Eintrag> eintraege;
    if (antwort.type() != QDBusMessage::ReplyMessage || antwort.arguments().size() < 2)
        return eintraege;
    liesEintraege(antwort.arguments().at(1).value<QDBusArgument>(), eintraege);
    return eintraege;
}

bool LaufendesVelmora::klicke(int id)
{
    QDBusMessage aufruf = menueAufruf(trayEintrag(), u"Event"_s);
    aufruf << id << u"clicked"_s << QVariant::fromValue(QDBusVariant(0)) << 0u;
    return m_bus.call(aufruf, QDBus::Block, 60000).type() == QDBusMessage::ReplyMessage;
}

void LaufendesVelmora::zeigerKlick(QPoint ort)
{
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige)
        return;
    XTestFakeMotionEvent(anzeige, -1, ort.x(), ort.y(), CurrentTime);
    XTestFakeButtonEvent(anzeige, 1, True, CurrentTime);
    XTestFakeButtonEvent(anzeige, 1, False, CurrentTime);
    XSync(anzeige, False);
    XCloseDisplay(anzeige);
}

QList<std::pair<unsigned long, QRect>> LaufendesVelmora::fensterAuf(Display* anzeige) const
{
    QList<std::pair<unsigned long, QRect>> fenster;
    const Atom pidAtom = XInternAtom(anzeige, "_NET_WM_PID", False);
    const Window wurzelFenster = DefaultRootWindow(anzeige);
    const auto pidVon = [&](Window w) {
        Atom typ = 0;
        int format = 0;
        unsigned long n = 0;
        unsigned long rest = 0;
        unsigned char* daten = nullptr;
        const bool hatPid = XGetWindowProperty(anzeige, w, pidAtom, 0, 1, False, XA_CARDINAL, &typ, &format, &n,
                                               &rest, &daten)
                                == Success
                            && daten && n == 1 && format == 32;
        const qint64 pid = hatPid ? qint64(*reinterpret_cast<unsigned long*>(daten)) : 0;
        if (daten)
            XFree(daten);
        return pid;
    };
    // The top-level windows, and below a window manager's frames the windows they hold, placed on
    // the screen.
    const auto durchsuche = [&](Window oben, int tiefe, auto& selbst) -> void {
        Window wurzel = 0;
        Window eltern = 0;
        Window* kinder = nullptr;
        unsigned int anzahl = 0;
        if (!XQueryTree(anzeige, oben, &wurzel, &eltern, &kinder, &anzahl))
            return;
        for (unsigned int i = 0; i < anzahl; ++i) {
            XWindowAttributes attribute;
            if (!XGetWindowAttributes(anzeige, kinder[i], &attribute) || attribute.map_state != IsViewable)
                continue;
            if (pidVon(kinder[i]) == m_prozess.processId()) {
                int x = 0;
                int y = 0;
                Window kind = 0;
                XTranslateCoordinates(anzeige, kinder[i], wurzelFenster, 0, 0, &x, &y, &kind);
                fenster.append({kinder[i], QRect(x, y, attribute.width, attribute.height)});
            } else if (tiefe < 2) {
                selbst(kinder[i], tiefe + 1, selbst);
            }
        }
        if (kinder)
            XFree(kinder);
    };
    durchsuche(wurzelFenster, 0, durchsuche);
    return fenster;
}

QList<QRect> LaufendesVelmora::sichtbareFenster() const
{
    QList<QRect> fenster;
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige)
        return fenster;
    for (const auto& [id, rechteck] : fensterAuf(anzeige))
        fenster.append(rechteck);
    XCloseDisplay(anzeige);
    return fenster;
}

bool LaufendesVelmora::schliesse(const QRect& rechteck) const
{
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige)
        return false;
    bool gefunden = false;
    for (const auto& [id, r] : fensterAuf(anzeige)) {
        if (r != rechteck)
            continue;
        // As a window manager's close button asks.
        XEvent ereignis{};
        ereignis.xclient.type = ClientMessage;
        ereignis.xclient.window = id;
        ereignis.xclient.message_type = XInternAtom(anzeige, "WM_PROTOCOLS", False);
        ereignis.xclient.format = 32;
        ereignis.xclient.data.l[0] = long(XInternAtom(anzeige, "WM_DELETE_WINDOW", False));
        ereignis.xclient.data.l[1] = CurrentTime;
        XSendEvent(anzeige, id, False, NoEventMask, &ereignis);
        gefunden = true;
    }
    XSync(anzeige, False);
    XCloseDisplay(anzeige);
    return gefunden;
}

QImage LaufendesVelmora::bildschirm(const QRect& bereich)
{
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige)
        return {};
    QImage bild(bereich.size(), QImage::Format_RGB32);
    XImage* roh = XGetImage(anzeige, DefaultRootWindow(anzeige), bereich.x(), bereich.y(), unsigned(bereich.width()),
                            unsigned(bereich.height()), AllPlanes, ZPixmap);
    if (!roh) {
        XCloseDisplay(anzeige);
        return {};
    }
    for (int y = 0; y < bereich.height(); ++y)
        for (int x = 0; x < bereich.width(); ++x)
            bild.setPixel(x, y, QRgb(XGetPixel(roh, x, y)) | 0xff000000u);
    XDestroyImage(roh);
    XCloseDisplay(anzeige);
    return bild;
}

QImage LaufendesVelmora::ruhigesBild(const QRect& bereich, const std::function<bool(const QImage&)>& passt)
{
    const auto gezeichnet = [](const QImage& bild) {
        if (bild.isNull())
            return false;
        const QRgb erste = bild.pixel(0, 0);
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixel(x, y) != erste)
                    return true;
        return false;
    };
    const QDeadlineTimer frist(60000);
    QImage jetzt = bildschirm(bereich);
    while (!frist.hasExpired()) {
        // A quarter of a second between the looks, with the event loop turning meanwhile.
        QTest::qWait(250);
        const QImage vorher = std::exchange(jetzt, bildschirm(bereich));
        if (gezeichnet(jetzt) && jetzt == vorher && (!passt || passt(jetzt)))
            return jetzt;
    }
    return {};
}

bool LaufendesVelmora::klicke(const QString& titel)
{
    const QList<Eintrag> menue = trayMenue();
    const auto eintrag = std::find_if(menue.begin(), menue.end(), [&titel](const Eintrag& e) { return e.titel == titel; });
    return eintrag != menue.end() && klicke(eintrag->id);
}

bool LaufendesVelmora::zeigtHub() const
{
    const QList<QRect> alle = sichtbareFenster();
    return std::any_of(alle.cbegin(), alle.cend(), [](const QRect& r) { return r.height() >= 640; });
}

bool LaufendesVelmora::hatFokus() const
{
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige)
        return false;
    const Atom pidAtom = XInternAtom(anzeige, "_NET_WM_PID", False);
    Window fokus = None;
    int zurueck = 0;
    XGetInputFocus(anzeige, &fokus, &zurueck);
    bool unseres = false;
    // The focus may rest on a child of the top-level window that names the process.
    for (int tiefe = 0; fokus != None && fokus != PointerRoot && tiefe < 8 && !unseres; ++tiefe) {
        Atom typ = None;
        int format = 0;
        unsigned long anzahl = 0, rest = 0;
        unsigned char* daten = nullptr;
        if (XGetWindowProperty(anzeige, fokus, pidAtom, 0, 1, False, XA_CARDINAL, &typ, &format, &anzahl, &rest, &daten)
                == Success
            && daten && anzahl == 1)
            unseres = qint64(*reinterpret_cast<unsigned long*>(daten)) == pid();
        if (daten)
            XFree(daten);
        Window wurzel = None, eltern = None;
        Window* kinder = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(anzeige, fokus, &wurzel, &eltern, &kinder, &n))
            break;
        if (kinder)
            XFree(kinder);
        fokus = eltern == wurzel ? None : eltern;
    }
    XCloseDisplay(anzeige);
    return unseres;
}

std::optional<QRect> LaufendesVelmora::aktivesFenster() const
{
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige)
        return std::nullopt;
    Atom typ = None;
    int format = 0;
    unsigned long anzahl = 0, rest = 0;
    unsigned char* daten = nullptr;
    Window aktiv = None;
    if (XGetWindowProperty(anzeige, DefaultRootWindow(anzeige), XInternAtom(anzeige, "_NET_ACTIVE_WINDOW", False), 0, 1,
                           False, XA_WINDOW, &typ, &format, &anzahl, &rest, &daten)
            == Success
        && daten && anzahl == 1)
        aktiv = *reinterpret_cast<Window*>(daten);
    if (daten)
        XFree(daten);
    std::optional<QRect> gefunden;
    for (const auto& [id, rechteck] : fensterAuf(anzeige)) {
        if (aktiv != None && id == aktiv)
            gefunden = rechteck;
    }
    XCloseDisplay(anzeige);
    return gefunden;
}

bool LaufendesVelmora::endetSauber(int ms)
{
    // It may have ended already, while the test's event loop ran (a later start's wait).
    if (!m_beendet && !m_prozess.waitForFinished(ms))
        return false;
    return m_beendet && m_prozess.exitStatus() == QProcess::NormalExit && m_prozess.exitCode() == 0;
}

QString LaufendesVelmora::fehlerausgabe()
{
    // What is waiting in the pipe counts too.
    QCoreApplication::processEvents();
    return QString::fromUtf8(m_fehlerausgabe);
}

LaufendesVelmora::Lauf LaufendesVelmora::weitererStart(const QStringList& argumente) const
{
    QProcess start;
    start.setProcessEnvironment(m_prozess.processEnvironment());
    start.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    start.start(m_programm, argumente);
    // Waits with the event loop running: the tray host on this bus answers meanwhile, as a
    // desktop's does.
    if (!QTest::qWaitFor([&start] { return start.state() == QProcess::NotRunning; }, 60000)) {
        start.kill();
        start.waitForFinished(5000);
        return {-1, QString::fromUtf8(start.readAllStandardError())};
    }
    const int code = start.exitStatus() == QProcess::NormalExit ? start.exitCode() : -1;
    return {code, QString::fromUtf8(start.readAllStandardError())};
}
