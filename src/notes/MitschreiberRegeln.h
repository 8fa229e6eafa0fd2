#pragma once

#include "core/Notiz.h"
#include "core/RawValue.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <array>

/// The meeting-notes page's rules, without the page: which notes the search keeps, how they group
/// by day, the day headings, a row's summary marker and time.
namespace MitschreiberRegeln {

/// The search as it is compared: spaces and tabs trimmed at both ends (line feeds stay), lower case.
QString suchtext(const QString& frage);

/// Whether the note passes the lower-cased search text: a substring of its title, transcript,
/// summary or own notes, each lower-cased. An empty search keeps every note.
bool passt(const Notiz& notiz, const QString& suchtext);

/// The same over the four fields already lower-cased (title, transcript, summary, own notes).
bool enthaelt(const std::array<QString, 4>& kleineFelder, const QString& suchtext);

/// The meeting notes (kind exactly "mitschrift") that pass the search, in the store's order.
QList<Notiz> meine(const QList<Notiz>& notizen, const QString& frage);

/// The notes of one day, newest first.
struct Tag {
    QDate tag;
    QList<Notiz> eintraege;
};
/// The notes by the day of their date in `zone`: days newest first, and within a day the notes
/// newest first; notes of the same instant keep their order.
QList<Tag> gruppen(const QList<Notiz>& notizen, const QTimeZone& zone);

/// A day's heading: "d. MMM" in German, upper case, after "HEUTE, " or "GESTERN, ".
QString tagName(QDate tag, QDate heute);

/// What a row shows after its time.
enum class Marke {
    zusammenfassung, ///< the green "Zusammenfassung"
    erzeugen,        ///< the link "Zusammenfassung erzeugen"
    keineMitschrift, ///< "noch keine Mitschrift"
};
Marke marke(const Notiz& notiz);

/// A row's time of day in `zone`, as German writes it ("09:05").
QString uhrzeit(const QDateTime& datum, const QTimeZone& zone);

/// The guided tour's note.
extern const QString rundgangTitel;
extern const QString rundgangText;

} // namespace MitschreiberRegeln

/// A row's marker as the views name it.
template <>
struct RawValues<MitschreiberRegeln::Marke> {
    using M = MitschreiberRegeln::Marke;
    static constexpr std::array<std::pair<M, QLatin1StringView>, 3> cases{{
        {M::zusammenfassung, QLatin1StringView("zusammenfassung")},
        {M::erzeugen, QLatin1StringView("erzeugen")},
        {M::keineMitschrift, QLatin1StringView("keineMitschrift")},
    }};
};
