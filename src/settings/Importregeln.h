#pragma once

#include "core/Notiz.h"
#include "core/Records.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// The rules of reading the user's text files into the dictionary, the snippets and the notes.
/// Pure functions; the controllers `SammelImport` and `NotizImport` read the files and write the stores.
namespace Importregeln {

/// The largest file that is read: 10 MiB.
inline constexpr qint64 hoechstGroesse = 10 * 1024 * 1024;

/// A text file's content: strict UTF-8 (any error makes the file unreadable), a byte-order mark
/// dropped, at most `hoechstGroesse` bytes. None when it cannot be read as such.
std::optional<QString> textLesen(const QString& pfad);
/// The sentence for a file that could not be read.
QString unlesbar(const QString& pfad);

/// The lines of a text: each ends at a line feed; a carriage return right before it belongs to the
/// line end. Empty lines are kept.
QStringList zeilen(const QString& text);
/// The fields of a line: split at every comma, semicolon and tab; each trimmed of white space and
/// double quotes at both ends; empty ones dropped. There is no quoting.
QStringList felder(const QString& zeile);

/// An import's outcome: the whole new list and how many entries came in.
template <typename T>
struct Zuwachs {
    QList<T> liste;
    int neu = 0;
};

/// `bestand` with the entries of `text` appended: one field is a term, two or more a pair (the
/// first two fields); a pair or term already there, also earlier in the same text, is skipped.
Zuwachs<DictEntry> woerterbuch(QList<DictEntry> bestand, const QString& text);
/// `bestand` with the snippets of `text` appended: the first field is the trigger, the others joined
/// by ", " the content; lines of one field and triggers already there are skipped.
Zuwachs<Snippet> bausteine(QList<Snippet> bestand, const QString& text);
/// The status after a dictionary or snippets import of `neu` entries.
QString sammelStand(int neu);

/// The meeting note a file's text gives; none for a blank text. A first line starting with "#" is
/// the title (without its leading "#" and blanks) and the rest, trimmed, the transcript; otherwise
/// `dateiname` is the title and the whole text the transcript.
std::optional<Notiz> notiz(const QString& text, const QString& dateiname, const QDateTime& datum);
/// The status after a notes import: "nichts übernommen", "1 Notiz übernommen", "n Notizen
/// übernommen", followed by how many files could not be read, when any.
QString notizStand(int neu, int unlesbare);

} // namespace Importregeln
