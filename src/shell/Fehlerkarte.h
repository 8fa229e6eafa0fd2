#pragma once

#include "core/Zeitgeber.h"

#include <QString>

#include <functional>
#include <memory>

class FloatingPanel;

/// The card that tells the user a take failed: a small dark card at the bottom centre of the
/// screen, above every application, naming the problem in plain German with a button that leads
/// to the remedy. One card at a time, the last message wins; it closes itself after 12 s. Main
/// thread only.
class Fehlerkarte
{
public:
    /// The kind of a failure, sorted from its message by keywords.
    struct Art {
        enum Fall {
            unbekannt,        ///< anything else; `meldung` holds the message
            keinNetz,         ///< the network or the service was not reachable
            nichtAngemeldet,  ///< the user is not signed in
            keinMikro,        ///< no microphone access
            keineFreigabe,    ///< accessibility permission missing
            keineSprache,     ///< the recording held no speech
            nichtGespeichert, ///< a file could not be saved; `meldung` says why
            nichtGeoeffnet,   ///< what the user asked for could not be opened; `meldung` says why
            nichtLesbar,      ///< a file could not be read and was kept aside; `meldung` says where
        };

        Fall fall = unbekannt;
        /// The message as given, for `unbekannt`, `nichtGespeichert`, `nichtGeoeffnet` and
        /// `nichtLesbar` only.
        QString meldung;

        /// The kind of `text`: the first of the keywords found in it, in their fixed order and
        /// ignoring case, decides; without any it is `unbekannt` with the text unchanged.
        static Art aus(const QString& text);

        bool operator==(const Art&) const = default;
    };

    /// Where the card's action button leads; `keines`: it only closes the card.
    enum class Ziel { verlauf, einstellungen, mikrofon, bedienungshilfen, keines };

    /// What the card shows for a kind, and where its button leads.
    struct Darstellung {
        QString symbol;
        QString titel;
        QString text;
        QString knopf;
        Ziel ziel = Ziel::verlauf;

        bool operator==(const Darstellung&) const = default;
    };

    /// The icon, title, text, button label and action of a kind.
    static Darstellung darstellung(const Art& art);

    /// The most of a message the card takes, in UTF-16 code units: a few sentences.
    static constexpr qsizetype hoechsteLaenge = 400;
    /// `meldung` cut to at most `hoechstens` UTF-16 code units with "…" at its end, after the last
    /// whole character as the user sees it (a grapheme cluster); unchanged when it is not longer.
    /// Reads no further into `meldung` than it keeps, however long it is.
    static QString gekuerzt(QStringView meldung, qsizetype hoechstens = hoechsteLaenge);

    /// Shows the card for `meldung` (cut to `hoechsteLaenge`), replacing one still showing; the close
    /// starts anew.
    static void zeigen(const QString& meldung);
    /// Says on the card that what the user asked for (the sound settings, a web page) could not be
    /// opened, and why (`satz`, cut to `hoechsteLaenge`); it has only "Verstanden". No message is
    /// sorted into this kind.
    static void nichtGeoeffnet(const QString& satz);
    /// Closes the card (as its "Später" button does); nothing happens when none shows.
    static void schliessen();
    /// The card on screen, or null.
    static FloatingPanel* panel();

    /// The clock of the 12 s close; null puts back the real one.
    static void setzeZeitgeber(std::shared_ptr<Zeitgeber> zeitgeber);

    // What the action buttons open; the shell installs them at start. One not installed does
    // nothing (the card still closes).

    /// Opens the hub window at the history.
    static inline std::function<void()> verlaufOeffnen;
    /// Opens the settings window.
    static inline std::function<void()> einstellungenOeffnen;
    /// Opens the desktop's microphone settings.
    static inline std::function<void()> mikrofonEinstellungenOeffnen;
    /// Opens the desktop's accessibility settings.
    static inline std::function<void()> bedienungshilfenOeffnen;

private:
    static void zeigeArt(const Art& art);
    /// The action button: closes the card, then opens what the kind's button names.
    static void tat(Ziel ziel);
};
