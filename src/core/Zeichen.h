#pragma once

#include <QString>

/// Text as the user sees it: characters are grapheme clusters ("é" written as e + accent is one).
namespace zeichen {

/// The first `anzahl` characters of `text` as the user sees them; the whole text when it is shorter.
QString anfang(const QString& text, int anzahl);

/// The characters of `text` as the user sees them, each as the text of its grapheme cluster.
QStringList sichtbare(const QString& text);
/// The same as views into `text`, which must outlive them.
QList<QStringView> sichtbareStuecke(QStringView text);

/// The number of characters of `text` as the user sees them.
qsizetype anzahl(const QString& text);

/// `satz` carried on after a dash by `fortsetzung`: "<satz> — <fortsetzung>". A full stop that
/// ends `satz` goes, as the sentence goes on; an ellipsis, a question or exclamation mark stays.
QString fortgesetzt(const QString& satz, const QString& fortsetzung);

/// The words of `text`: its pieces between single spaces (U+0020 only), empty pieces not counted;
/// line breaks and tabs separate nothing.
int wortzahl(const QString& text);

} // namespace zeichen
