#pragma once

#include "core/Notiz.h"

#include <QDateTime>
#include <QList>
#include <QTimeZone>
#include <QString>
#include <QStringView>

#include <optional>

/// The meeting-note window's rules, without the window: what saving writes, the status line under
/// the transcript, the recording badge, what a stop leads to and the entries of the share menu.
namespace NotizRegeln {

/// What saving does with the note.
struct Sicherung {
    /// The note is removed from the store (a new note left untouched).
    bool loeschen = false;
    /// The note to write (or to remove).
    Notiz notiz;
};

/// Saving: `aktuell` (the store's version) with the window's title and own notes. `titel` is none
/// while the user never touched the title field, so a title the note-taker gave stays. An empty
/// title removes a note without own notes, transcript or a transcript still on its way (`inArbeit`:
/// recording, or the note-taker still writing into it), else becomes "Ohne Titel"; a title of
/// spaces counts as a title.
Sicherung sichern(Notiz aktuell, const std::optional<QString>& titel, const QString& gedanken, bool inArbeit);
/// The scratch-note editor's saving of its working copy `kopie`: title and text both without any
/// character remove the note; an empty title stays empty ("Ohne Titel" is only the field's and the
/// list's placeholder); spaces and line feeds count as text.
Sicherung zettelSichern(const Notiz& kopie);
/// What a scratch note's row in the list shows in its title's place, and whether that is the title.
struct ZettelZeile {
    QString text;
    bool ohneTitel = false;
    bool operator==(const ZettelZeile&) const = default;
};
/// The title; without one (or with the "Ohne Titel" older versions stored in its place) the first
/// line of the text that holds a character other than white space, so two untitled notes can be
/// told apart; "Ohne Titel" when there is none.
ZettelZeile zettelZeile(const Notiz& notiz);
/// A scratch note's date in the list: day, abbreviated month, hour and minute in German
/// ("17. Dez., 11:41"), in `zone`; no year, no seconds.
QString zettelDatum(const QDateTime& datum, const QTimeZone& zone);
/// Saving before a recording starts: as `sichern`, but the note always stays.
Notiz vorDemStart(Notiz aktuell, const std::optional<QString>& titel, const QString& gedanken);

/// The line under the transcript; empty while it is not shown (neither this note recording, nor
/// pieces awaiting recognition, nor the re-recognition running).
QString statusZeile(bool nimmtDieseAuf, bool live, const QString& weg, bool bessertNach, int offeneStuecke);

/// What the transcript's text field shows: "…" for an empty transcript, else the transcript with
/// a paragraph that has run on for `absatz` characters broken after its next sentence (the space
/// after ".", "!" or "?" becomes a line feed). The text keeps its length and every earlier break
/// stays where it is as the transcript grows, so a field that is only extended at its end lays out
/// only its last paragraph, not a two-hour meeting's one paragraph for every piece.
QString mitschriftFeld(const QString& mitschrift, qsizetype absatz = 1200);

/// The recording badge: whole minutes and seconds ("75:03"), no hour part.
QString abzeichen(int sekunden);

/// What follows a stop, judged by the words recognised up to it.
enum class NachDemStopp {
    Mitschrift, ///< more than 11 words: the transcript tab
    Nachfragen, ///< 11 words or fewer: the accidental-start question
};
NachDemStopp nachDemStopp(QStringView zusammengesetzt);

/// One entry of the share menu; an empty `aktion` is a separator.
struct Eintrag {
    QString aktion;
    QString text;
    bool an = true;
    friend bool operator==(const Eintrag&, const Eintrag&) = default;
};
/// The share menu for a note with or without a link, while a link is created or not, for a user
/// signed in or not. Actions: "linkKopieren", "linkOeffnen", "zurueckziehen", "erstellen",
/// "markdown", "webseite", "slack".
QList<Eintrag> menue(bool hatLink, bool teiltGerade, bool angemeldet);

} // namespace NotizRegeln
