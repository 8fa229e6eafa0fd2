#pragma once

#include <QColor>
#include <QString>

#include <functional>

/// What an offer card to start the note-taker shows.
struct Angebot {
    QString kopf;    ///< the headline ("Meeting erkannt", "Gleich: Quartalsgespräch")
    QString appName; ///< the subject line under it (the meeting application, the time until the start)
    QString symbol;  ///< the symbol of the tile at the left ("video.fill", "calendar")
    QColor punkt;    ///< the status dot before the subject line

    bool operator==(const Angebot&) const = default;
};

/// The place where one watcher shows its offer card: one card at a time, at the top right of the
/// screen, closed after 20 seconds. The shell implements it; until it does, nothing is shown.
/// Main thread.
class Angebotskarte
{
public:
    virtual ~Angebotskarte();
    /// Closes this place's card, then shows `angebot` for 20 seconds. Its start button closes the
    /// card and then calls `starten`; its close button only closes it.
    virtual void zeige(const Angebot& angebot, std::function<void()> starten);
    /// Closes the card; harmless when none shows.
    virtual void schliesse();
};
