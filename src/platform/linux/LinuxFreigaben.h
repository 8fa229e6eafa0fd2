#pragma once

#include "platform/Freigaben.h"

#include <QByteArray>

#include <memory>

class PulseVerbindung;

/// The desktop's permissions on Linux. The microphone: the sound server's inputs as the shared
/// connection keeps them by its subscription (a server that went away is asked for again in the
/// background; until it answers, the last answer stands). The keys and the paste: the X display
/// must offer XInput 2 (the hotkey tap) and XTEST (the paste), checked once. Switching the
/// accessibility on sets "IsEnabled" of the session's accessibility bus, so that other programs
/// report their text fields.
class LinuxFreigaben : public Freigaben
{
public:
    /// `anzeige`: the X display's name (empty: $DISPLAY); `bus`: the session bus whose accessibility
    /// bus is switched on, as the name of a connection made with `QDBusConnection::connectToBus`
    /// (empty: the process's session bus).
    explicit LinuxFreigaben(std::shared_ptr<PulseVerbindung> verbindung, QByteArray anzeige = {},
                            QString bus = {});
    ~LinuxFreigaben() override;

    Mikrofon mikrofon() override;
    QString mikrofonName() override;
    std::optional<QString> hilfenFehlen() override;
    void hilfenEinschalten() override;

    /// Whether the display `anzeige` offers XInput 2 and XTEST; false without a display.
    static bool anzeigeReicht(const QByteArray& anzeige);

    static inline const QString ohneX11 =
        QStringLiteral("Velmora braucht eine X11-Sitzung (oder XWayland) für Diktiertaste und Einfügen.");

private:
    std::shared_ptr<PulseVerbindung> m_verbindung;
    QByteArray m_anzeige;
    QString m_bus;
    std::optional<bool> m_anzeigeReicht;
    Mikrofon m_letzte = Mikrofon::verweigert;
};
