#pragma once

#include <QString>
#include <QUrl>

/// Summaries and answers of the language model: strong and emphasised text and links shown as
/// such, everything else as the text it is. Pure.
namespace InlineMarkdown {

/// `markdown` as Qt's styled text: only <b>, <i>, <a href> of safe addresses and <br> are written,
/// all text escaped. Images become their alt text, raw HTML stays visible text, and line breaks
/// and block markers ("- ", "1. ", "## ", "> ") stand as written.
QString alsText(const QString& markdown);

/// Whether a clicked link may be opened: https, or http on a loopback address.
bool darfOeffnen(const QUrl& adresse);

} // namespace InlineMarkdown
