#pragma once

#include "core/Notiz.h"

#include <QString>

#include <optional>

/// A meeting note taken out of the program: as Markdown, as a standalone web page, its proposed
/// file name and the short chat message. Dates in German, in the local time zone. Pure.
namespace NotizExport {

/// The note's date as the exports show it ("d. MMMM yyyy, HH:mm", or the chat's "d. MMMM, HH:mm").
QString datum(const Notiz& notiz, const QString& muster);

/// Title, date, own notes, summary and transcript as Markdown; the texts stand as they are, the
/// title on one line ("Notiz" when empty) with what would be markup there escaped: a title comes
/// from a calendar or another program's window, and must not become a link or HTML.
QString alsMarkdown(const Notiz& notiz);

/// The note as one HTML page in the light look (dark when the reader's system is dark), every text
/// escaped. `host`: the web site the footer names; none when empty.
QString alsWebseite(const Notiz& notiz, const QString& host);

/// The proposed file name, which every file system takes: the title with a colon between digits
/// replaced by "." (a time), the other characters FAT refuses (\ / : * ? " < > |) by "-", line
/// breaks and other control characters by a blank, trimmed and cut to 200 bytes ("notiz" when
/// nothing is left), then `endung` (".md", ".html").
QString dateiname(const Notiz& notiz, const QString& endung);

/// "*title* — date" and the summary, else the transcript; none when both are empty.
std::optional<QString> chatNachricht(const Notiz& notiz);

} // namespace NotizExport
