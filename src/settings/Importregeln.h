#pragma once

#include "core/Notiz.h"
#include "core/Records.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// The rules of reading the user's text files into the dictionary, the snippets and the notes.
/// Pure functions; the controllers `SammelImport` and `NotizImport` read the files and write the stores.
namespace Importregeln {

/// The largest file that is read: 10 MiB.
inline constexpr qint64 hoechstGroesse = 10 * 1024 * 1024;
/// The most entries the dictionary and the snippets are built for: their pages list every entry,
/// and the clean-up looks for each of them in every dictation.
inline constexpr int hoechstWoerterbuch = 10'000;
inline constexpr int hoechstBausteine = 2'000;
/// The largest notes file an import may make: twice what the program is built and measured for
/// (a thousand two-hour meetings, 123 MB), so an import never holds more in memory than that.
inline constexpr qint64 hoechstNotizen = 256 * 1024 * 1024;

/// Told now and then while a text is worked through: the characters done, and all of them.
using Fortschritt = std::function<void(qsizetype erledigt, qsizetype gesamt)>;

/// A text file as an import reads it: its text, or the German sentence why it cannot be read.
struct Textdatei {
    std::optional<QString> text;
    QString grund;
    /// The bytes read.
    qint64 groesse = 0;
};

/// A text file's content: a regular file, strict UTF-8 (any error makes the file unreadable)
/// without NUL characters, a byte-order mark dropped, at most `hoechstGroesse` bytes.
Textdatei textdatei(const QString& pfad);
/// The content alone; none when the file cannot be read as such.
std::optional<QString> textLesen(const QString& pfad);
/// The sentence for a file that is no UTF-8 text or is too large.
QString unlesbar(const QString& pfad);
/// The sentence for a file that holds NUL characters.
QString nullzeichen(const QString& pfad);

/// The lines of a text: each ends at a line feed; a carriage return right before it belongs to the
/// line end. Empty lines are kept.
QStringList zeilen(const QString& text);
/// The fields of a line: split at every comma, semicolon and tab; each trimmed of white space and
/// double quotes at both ends; empty ones dropped. There is no quoting.
QStringList felder(const QString& zeile);

/// An import's outcome: the whole new list and how many entries came in; or, when the list would
/// grow beyond what it is built for, `zuViele` (and the list is not complete).
template <typename T>
struct Zuwachs {
    QList<T> liste;
    int neu = 0;
    bool zuViele = false;
};

/// `bestand` with the entries of `text` appended: one field is a term, two or more a pair (the
/// first two fields); a pair or term already there, also earlier in the same text, is skipped.
/// Stops as soon as the list would hold more than `hoechstWoerterbuch`.
Zuwachs<DictEntry> woerterbuch(QList<DictEntry> bestand, const QString& text, const Fortschritt& fortschritt = {});
/// `bestand` with the snippets of `text` appended: the first field is the trigger, the others joined
/// by ", " the content; lines of one field and triggers already there are skipped. Stops as soon
/// as the list would hold more than `hoechstBausteine`.
Zuwachs<Snippet> bausteine(QList<Snippet> bestand, const QString& text, const Fortschritt& fortschritt = {});
/// The status after a dictionary or snippets import of `neu` entries.
QString sammelStand(int neu);
/// The status while a file is read, `prozent` of it done.
QString liestStand(int prozent);
/// The status when the file would make the dictionary (or the snippets) larger than it is built for.
QString zuVieleStand(bool woerterbuch, const QString& pfad);

/// The meeting note a file's text gives; none for a blank text. A first line starting with "#" is
/// the title (without its leading "#" and blanks) and the rest, trimmed, the transcript; otherwise
/// `dateiname` is the title and the whole text the transcript.
std::optional<Notiz> notiz(const QString& text, const QString& dateiname, const QDateTime& datum);
/// The status after a notes import: "nichts übernommen", "1 Notiz übernommen", "n Notizen
/// übernommen", followed by how many files could not be read, when any.
QString notizStand(int neu, int unlesbare);
/// The status while the notes import reads file `datei` of `dateien`.
QString notizLiestStand(int datei, int dateien);
/// The status when the notes file would be larger than `grenze` with the chosen files.
QString notizenZuGrossStand(qint64 grenze = hoechstNotizen);

} // namespace Importregeln
