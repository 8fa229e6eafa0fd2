#pragma once

#include "core/Zeitgeber.h"

#include <QList>
#include <QString>

#include <memory>

class FloatingPanel;

/// The card that shows, after a polished dictation was pasted, word by word what the polish
/// changed, and offers the verbatim recognised text for the clipboard. One card at a time at the
/// bottom centre of the screen; it closes itself after 8 s. It follows the transformers' switch
/// "umformer.an". Main thread, except `unterschiede`.
class Umformschau
{
public:
    /// One change: words of the recognised text that were removed or replaced (empty for a pure
    /// insertion) and the words that took their place (empty for a pure removal), each joined by
    /// single spaces.
    struct Paar {
        QString alt;
        QString neu;

        bool operator==(const Paar&) const = default;
    };

    /// The most words on either side that are compared.
    static constexpr qsizetype hoechstensWoerter = 400;
    /// The most changes the card lists; the rest it counts.
    static constexpr qsizetype hoechstensPaare = 5;

    /// The word-level difference from `roh` to `fertig`, in text order: the longest common run of
    /// words kept, the rest as changes (words are the pieces between single spaces, compared
    /// under Unicode canonical equivalence, with case and punctuation). Removals at the end stay
    /// one change per word; insertions join the change before them. Empty when either text has
    /// no words or more than 400. Pure; any thread.
    static QList<Paar> unterschiede(const QString& roh, const QString& fertig);

    /// The card's header: "1 Änderung", "7 Änderungen".
    static QString anzahlText(qsizetype anzahl);
    /// The last item for the changes the card does not list: "+2 weitere"; empty when it lists all.
    static QString weitereText(qsizetype anzahl);

    /// Shows the card for a pasted text when the switch is on and the texts differ, replacing the
    /// card showing; otherwise leaves everything as it is.
    static void zeigen(const QString& roh, const QString& fertig);
    /// Closes the card (as its close button does).
    static void schliessen();
    /// The card on screen, or null.
    static FloatingPanel* panel();

    /// The clock of the 8 s close; null puts back the real one.
    static void setzeZeitgeber(std::shared_ptr<Zeitgeber> zeitgeber);
};
