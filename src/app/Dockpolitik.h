#pragma once

#include "core/Zeitgeber.h"

#include <QObject>

#include <functional>
#include <memory>

/// Whether the program shows among the running applications (taskbar and window switcher) or lives
/// in the tray alone. It shows while the hub, the file-transcription window or the setup wizard is
/// visible; the settings and note windows alone keep it in the tray. Main thread.
class Dockpolitik
{
public:
    enum class Aktivierung {
        zubehoer, ///< tray only: the program's windows stay out of the taskbar and window switcher
        regulaer, ///< a regular application
    };

    /// What `aktualisieren` reads: whether each counting window exists and is visible now.
    struct Fenster {
        std::function<bool()> hub = [] { return false; };
        std::function<bool()> transkription = [] { return false; };
        std::function<bool()> einrichtung = [] { return false; };
    };

    Dockpolitik(std::shared_ptr<Zeitgeber> zeit, Fenster fenster);

    Aktivierung aktivierung() const { return m_aktivierung; }
    /// Sets the policy; `geaendert` hears of a change only.
    void setzen(Aktivierung aktivierung);
    /// Applies the rule to the windows visible now.
    void aktualisieren();
    /// A counting window is about to close: the rule is applied again 0.1 s later.
    void fensterSchliesst();

    /// Hears of each change of the policy. Nothing needs bringing forward on a change: each window
    /// that makes the program a regular application asks for the keyboard itself as it shows.
    std::function<void(Aktivierung)> geaendert;

    /// The delay after a window closed.
    static constexpr Zeitgeber::Dauer nachSchliessen{100};

private:
    std::shared_ptr<Zeitgeber> m_zeit;
    Fenster m_fenster;
    Aktivierung m_aktivierung = Aktivierung::zubehoer;
    QObject m_kontext;
};
