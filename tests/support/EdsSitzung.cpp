#include "support/EdsSitzung.h"

#include "platform/linux/GObjekt.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <libecal/libecal.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

/// Every answer of the bus and every stop has this long; past it the test fails instead of hanging.
constexpr int frist = 60000;

bool benutzt = false;

/// A bus like the session's, but without a folder of services to start.
constexpr char ohneDiensteKonfiguration[] =
    R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

/// Whether the process has ended (a zombie waiting for its parent counts as ended).
bool beendet(pid_t pid)
{
    if (::kill(pid, 0) != 0)
        return true;
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray zeile = stat.readAll();
    const qsizetype klammer = zeile.lastIndexOf(')');
    return klammer >= 0 && zeile.mid(klammer + 2, 1) == "Z";
}

GVariant* frageBus(GDBusConnection* verbindung, const char* methode, GVariant* argumente, const char* antwort)
{
    return g_dbus_connection_call_sync(verbindung, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                       "org.freedesktop.DBus", methode, argumente, G_VARIANT_TYPE(antwort),
                                       G_DBUS_CALL_FLAGS_NONE, frist, nullptr, nullptr);
}

} // namespace

EdsSitzung::EdsSitzung(const QByteArray& kalender, const QString& eigeneAdresse, Bus bus)
{
    benutzt = true;
    TempHome::write(m_heim.dataHome() + u"/evolution/calendar/system/calendar.ics"_s, kalender);
    quelleSchreiben(u"velmora-test-identitaet"_s, u"[Data Source]\nDisplayName=Ich\nEnabled=true\nParent=\n\n"
                                                  "[Mail Identity]\nAddress=%1\nName=Ich\n"_s.arg(eigeneAdresse));
    quelleSchreiben(u"birthdays"_s, u"[Data Source]\nDisplayName=Geburtstage\nEnabled=false\nParent=contacts-stub\n\n"
                                    "[Calendar]\nBackendName=contacts\n"_s);
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        m_alteAdresse = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    busStarten(bus);
}

EdsSitzung::~EdsSitzung()
{
    m_registry.reset();
    if (m_verbindung)
        edsBeenden();
    if (m_bus.state() != QProcess::NotRunning) {
        m_bus.terminate();
        if (!m_bus.waitForFinished(frist))
            m_bus.kill();
        m_bus.waitForFinished(frist);
    }
    if (m_verbindung)
        g_object_unref(m_verbindung);
    if (m_alteAdresse)
        qputenv("DBUS_SESSION_BUS_ADDRESS", *m_alteAdresse);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

bool EdsSitzung::frei()
{
    return !benutzt;
}

void EdsSitzung::busStarten(Bus bus)
{
    if (bus == Bus::keiner) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(QDir::tempPath()) + "/kein-bus");
        return;
    }
    QStringList argumente{u"--nofork"_s, u"--nopidfile"_s, u"--print-address=1"_s};
    if (bus == Bus::ohneDienste) {
        const QString konfiguration = QDir::tempPath() + u"/ohne-dienste.conf"_s;
        TempHome::write(konfiguration, QString::fromLatin1(ohneDiensteKonfiguration).arg(QDir::tempPath()).toUtf8());
        argumente << u"--config-file="_s + konfiguration;
    } else
        argumente << u"--session"_s;
    // The daemons the bus starts inherit its environment: the fresh home, and GSettings in memory
    // (else they would start dconf's service on the bus).
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(u"GSETTINGS_BACKEND"_s, u"memory"_s);
    m_bus.setProcessEnvironment(umgebung);
    m_bus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_bus.start(u"dbus-daemon"_s, argumente);
    while (!m_bus.canReadLine() && m_bus.waitForReadyRead(frist)) {
    }
    const QByteArray adresse = m_bus.readLine().trimmed();
    if (adresse.isEmpty()) {
        ADD_FAILURE() << "dbus-daemon gab keine Adresse an";
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", adresse);
    // The process's one connection to the session bus, made here: when the bus stops at the end it
    // must not end the process (as GDBus does for the session bus it hands out).
    GError* fehler = nullptr;
    m_verbindung = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &fehler);
    if (!m_verbindung) {
        ADD_FAILURE() << "Keine Verbindung zum Bus: " << fehler->message;
        g_error_free(fehler);
        return;
    }
    g_dbus_connection_set_exit_on_close(m_verbindung, false);
}

void EdsSitzung::edsBeenden()
{
    QList<pid_t> prozesse;
    GVariant* namen = frageBus(m_verbindung, "ListNames", nullptr, "(as)");
    if (!namen)
        return;
    GVariantIter* liste = nullptr;
    const char* name = nullptr;
    g_variant_get(namen, "(as)", &liste);
    while (g_variant_iter_next(liste, "&s", &name)) {
        if (!QByteArray(name).startsWith("org.gnome.evolution.dataserver."))
            continue;
        if (GVariant* pid = frageBus(m_verbindung, "GetConnectionUnixProcessID", g_variant_new("(s)", name), "(u)")) {
            guint32 wert = 0;
            g_variant_get(pid, "(u)", &wert);
            prozesse.append(pid_t(wert));
            g_variant_unref(pid);
        }
    }
    g_variant_iter_free(liste);
    g_variant_unref(namen);
    for (const pid_t pid : prozesse)
        ::kill(pid, SIGTERM);
    // They are no children of ours: the wait asks after each until it has gone.
    const QDeadlineTimer bisWann(frist);
    for (const pid_t pid : prozesse) {
        while (!beendet(pid) && !bisWann.hasExpired())
            QThread::msleep(10);
        if (!beendet(pid)) {
            ADD_FAILURE() << "EDS-Prozess " << pid << " endete nicht";
            ::kill(pid, SIGKILL);
        }
    }
}

void EdsSitzung::quelleSchreiben(const QString& uid, const QString& inhalt)
{
    TempHome::write(m_heim.configHome() + u"/evolution/sources/"_s + uid + u".source"_s, inhalt.toUtf8());
}

void EdsSitzung::kalenderAnlegen(const QString& uid, const QString& name, const QByteArray& kalender, bool aktiv)
{
    TempHome::write(m_heim.dataHome() + u"/evolution/calendar/"_s + uid + u"/calendar.ics"_s, kalender);
    quelleSchreiben(uid, u"[Data Source]\nDisplayName=%1\nEnabled=%2\nParent=local-stub\n\n"
                         "[Calendar]\nBackendName=local\n"_s.arg(name, aktiv ? u"true"_s : u"false"_s));
}

ESourceRegistry* EdsSitzung::registry()
{
    if (!m_registry) {
        GError* fehler = nullptr;
        m_registry.reset(e_source_registry_new_sync(nullptr, &fehler));
        if (!m_registry) {
            ADD_FAILURE() << "EDS antwortet nicht: " << fehler->message;
            g_error_free(fehler);
        }
    }
    return m_registry.get();
}

void EdsSitzung::eintragen(const QByteArray& ereignis)
{
    ASSERT_TRUE(registry());
    const GRef<ESource> quelle(e_source_registry_ref_source(registry(), "system-calendar"));
    ASSERT_TRUE(quelle);
    GError* fehler = nullptr;
    const GRef<EClient> client(
        e_cal_client_connect_sync(quelle.get(), E_CAL_CLIENT_SOURCE_TYPE_EVENTS, guint32(-1), nullptr, &fehler));
    ASSERT_TRUE(client) << fehler->message;
    const GRef<ICalComponent> komponente(i_cal_component_new_from_string(ereignis.constData()));
    ASSERT_TRUE(komponente);
    ASSERT_TRUE(e_cal_client_create_object_sync(E_CAL_CLIENT(client.get()), komponente.get(), E_CAL_OPERATION_FLAG_NONE,
                                                nullptr, nullptr, &fehler))
        << fehler->message;
}

void EdsSitzung::kalenderSchalten(const QString& uid, bool an)
{
    ASSERT_TRUE(registry());
    const GRef<ESource> quelle(e_source_registry_ref_source(registry(), uid.toUtf8().constData()));
    ASSERT_TRUE(quelle);
    e_source_set_enabled(quelle.get(), an);
    GError* fehler = nullptr;
    ASSERT_TRUE(e_source_write_sync(quelle.get(), nullptr, &fehler)) << fehler->message;
}
