#pragma once

#include "meetings/Angebotskarte.h"
#include "shell/Schwebekarte.h"

#include <memory>

class FloatingPanel;

/// A meeting watcher's offer card on the screen: the card "MeetingKarte" in a floating panel at
/// the top right, above every application, closed after 20 seconds. Each watcher has a place of
/// its own, so the two watchers' cards can stand at the same time. Main thread.
class Angebotsplatz : public Angebotskarte
{
public:
    static constexpr Zeitgeber::Dauer anzeigedauer{20'000};

    Angebotsplatz();
    /// A card still showing goes with it.
    ~Angebotsplatz() override;

    void zeige(const Angebot& angebot, std::function<void()> starten) override;
    void schliesse() override;

    /// The card on screen, or null.
    FloatingPanel* panel() const;
    /// The clock of the close; null puts back the real one.
    void setzeZeitgeber(std::shared_ptr<Zeitgeber> zeitgeber);

private:
    Schwebekarte m_karte;
};
