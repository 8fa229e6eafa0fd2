#include "platform/linux/LinuxFreigaben.h"

#include "platform/linux/PulseVerbindung.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>

#define KeyCode XKeyCode
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#undef KeyCode

LinuxFreigaben::LinuxFreigaben(std::shared_ptr<PulseVerbindung> verbindung, QByteArray anzeige, QString bus)
    : m_verbindung(std::move(verbindung))
    , m_anzeige(std::move(anzeige))
    , m_bus(std::move(bus))
{
    // Connected in the background, so the first question finds an answer soon.
    const PulseVerbindung::Sperre sperre(*m_verbindung);
    m_verbindung->sobaldBereit([](pa_context*) {});
}

LinuxFreigaben::~LinuxFreigaben() = default;

QString LinuxFreigaben::mikrofonName()
{
    const PulseVerbindung::Sperre sperre(*m_verbindung);
    const std::optional<PulseVerbindung::Mikrofon> geraet = m_verbindung->imGebrauch();
    return geraet ? QString::fromUtf8(geraet->beschreibung.isEmpty() ? geraet->name : geraet->beschreibung)
                  : QString();
}

Freigaben::Mikrofon LinuxFreigaben::mikrofon()
{
    PulseVerbindung::Stand stand;
    {
        const PulseVerbindung::Sperre sperre(*m_verbindung);
        stand = m_verbindung->stand();
    }
    switch (stand) {
    case PulseVerbindung::Stand::keinServer:
        m_letzte = Mikrofon::verweigert;
        break;
    case PulseVerbindung::Stand::keinMikrofon:
        m_letzte = Mikrofon::eingeschraenkt;
        break;
    case PulseVerbindung::Stand::mikrofon:
        m_letzte = Mikrofon::erlaubt;
        break;
    case PulseVerbindung::Stand::verbindet:
        break;
    }
    return m_letzte;
}

bool LinuxFreigaben::anzeigeReicht(const QByteArray& anzeige)
{
    Display* verbindung = XOpenDisplay(anzeige.isEmpty() ? nullptr : anzeige.constData());
    if (!verbindung)
        return false;
    int opcode = 0;
    int ereignis = 0;
    int fehler = 0;
    bool reicht = XQueryExtension(verbindung, "XInputExtension", &opcode, &ereignis, &fehler);
    if (reicht) {
        int major = 2;
        int minor = 0;
        reicht = XIQueryVersion(verbindung, &major, &minor) == Success && major >= 2;
    }
    int basis = 0;
    int fehlerBasis = 0;
    int hauptversion = 0;
    int nebenversion = 0;
    reicht = reicht && XTestQueryExtension(verbindung, &basis, &fehlerBasis, &hauptversion, &nebenversion);
    XCloseDisplay(verbindung);
    return reicht;
}

std::optional<QString> LinuxFreigaben::hilfenFehlen()
{
    // A display does not gain or lose its extensions: asked once.
    if (!m_anzeigeReicht)
        m_anzeigeReicht = anzeigeReicht(m_anzeige);
    return *m_anzeigeReicht ? std::nullopt : std::optional<QString>(ohneX11);
}

void LinuxFreigaben::hilfenEinschalten()
{
    QDBusMessage setzen = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                         QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
    setzen << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled") << QVariant::fromValue(QDBusVariant(true));
    // Not awaited: the wizard's poll sees what follows.
    (m_bus.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(m_bus)).asyncCall(setzen);
}
