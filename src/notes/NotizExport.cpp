#include "notes/NotizExport.h"

#include "core/Gebiet.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString titelOderNotiz(const Notiz& notiz)
{
    return notiz.titel.isEmpty() ? u"Notiz"_s : notiz.titel;
}

bool istSteuerzeichen(QChar zeichen)
{
    return zeichen.category() == QChar::Other_Control || zeichen == QChar(0x2028) || zeichen == QChar(0x2029);
}

/// `text` with every run of control characters and line breaks as one blank.
QString ohneSteuerzeichen(const QString& text)
{
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (const QChar zeichen : text) {
        if (!istSteuerzeichen(zeichen))
            ergebnis.append(zeichen);
        else if (!ergebnis.endsWith(u' '))
            ergebnis.append(u' ');
    }
    return ergebnis;
}

/// `name` as every file system takes it: FAT (USB sticks), exFAT and NTFS refuse \ / : * ? " < > |.
/// A colon between digits is a time ("10:05" reads "10.05"); the others become "-".
QString fuerJedesDateisystem(QString name)
{
    static const QString verboten = uR"(\/:*?"<>|)"_s;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!verboten.contains(name.at(i)))
            continue;
        const bool uhrzeit =
            name.at(i) == u':' && i > 0 && i + 1 < name.size() && name.at(i - 1).isDigit() && name.at(i + 1).isDigit();
        name[i] = uhrzeit ? u'.' : u'-';
    }
    return name;
}

/// The characters that start inline markup in a Markdown heading (emphasis, code, links, raw
/// HTML, entities, a closing "#"), each behind a backslash: the title then shows as it is written.
QString markdownWoertlich(const QString& text)
{
    static const QString markup = u"\\`*_[]<>&~#"_s;
    QString ergebnis;
    ergebnis.reserve(text.size() + 8);
    for (const QChar zeichen : text) {
        if (markup.contains(zeichen))
            ergebnis.append(u'\\');
        ergebnis.append(zeichen);
    }
    return ergebnis;
}

QString html(QString text)
{
    return text.replace(u'&', u"&amp;"_s).replace(u'<', u"&lt;"_s).replace(u'>', u"&gt;"_s);
}

/// Every line of `text` that is not empty as one paragraph.
QString absaetze(const QString& text)
{
    QStringList teile;
    for (const QString& zeile : text.split(u'\n', Qt::SkipEmptyParts))
        teile.append(u"<p>"_s + html(zeile) + u"</p>"_s);
    return teile.join(u'\n');
}

const QString stil = uR"(  :root { color-scheme: light dark; }
  body { margin:0; background:#FAF9F4; color:#161616; font:16px/1.6 -apple-system,BlinkMacSystemFont,"Segoe UI",sans-serif; }
  main { max-width:44rem; margin:0 auto; padding:3rem 1.5rem 5rem; }
  h1 { font-family:Georgia,"Times New Roman",serif; font-weight:500; font-size:2.1rem; line-height:1.2; margin:0 0 .4rem; }
  .datum { color:rgba(22,22,22,.45); font-size:.9rem; margin-bottom:2.5rem; }
  h2 { font-family:Georgia,serif; font-weight:500; font-size:1.3rem; margin:2.5rem 0 .8rem; }
  p { margin:0 0 .9rem; }
  .mit p { color:rgba(22,22,22,.72); }
  footer { margin-top:3.5rem; padding-top:1.2rem; border-top:1px solid #E7E4DB; color:rgba(22,22,22,.4); font-size:.82rem; }
  @media (prefers-color-scheme: dark) {
    body { background:#141416; color:rgba(255,255,255,.92); }
    .datum,.mit p { color:rgba(255,255,255,.6); }
    footer { border-color:rgba(255,255,255,.12); color:rgba(255,255,255,.4); }
  }
)"_s;

} // namespace

QString NotizExport::datum(const Notiz& notiz, const QString& muster)
{
    return gebiet::deutsch().toString(notiz.datum.toLocalTime(), muster);
}

QString NotizExport::alsMarkdown(const Notiz& notiz)
{
    // A line break in the title would end the heading.
    const QString titel = markdownWoertlich(ohneSteuerzeichen(titelOderNotiz(notiz)));
    QString text = u"# "_s + titel + u"\n\n_"_s + datum(notiz, u"d. MMMM yyyy, HH:mm"_s) + u"_\n"_s;
    const auto abschnitt = [&text](const QString& kopf, const QString& inhalt) {
        if (!inhalt.isEmpty())
            text += u"\n## "_s + kopf + u"\n\n"_s + inhalt + u"\n"_s;
    };
    abschnitt(u"Meine Gedanken"_s, notiz.gedanken);
    abschnitt(u"Zusammenfassung"_s, notiz.zusammenfassung);
    abschnitt(u"Mitschrift"_s, notiz.mitschrift);
    return text;
}

QString NotizExport::alsWebseite(const Notiz& notiz, const QString& host)
{
    QString abschnitte;
    if (!notiz.zusammenfassung.isEmpty())
        abschnitte += u"<h2>Zusammenfassung</h2>\n"_s + absaetze(notiz.zusammenfassung);
    if (!notiz.gedanken.isEmpty())
        abschnitte += u"<h2>Notizen</h2>\n"_s + absaetze(notiz.gedanken);
    if (!notiz.mitschrift.isEmpty())
        abschnitte += u"<h2>Mitschrift</h2>\n<div class=\"mit\">"_s + absaetze(notiz.mitschrift) + u"</div>"_s;
    const QString titel = html(titelOderNotiz(notiz));
    const QString fuss = host.isEmpty() ? u"Mitgeschrieben mit Velmora"_s : u"Mitgeschrieben mit Velmora · "_s + html(host);
    return u"<!doctype html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">\n"
           u"<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">\n<title>"_s +
           titel + u"</title>\n<style>\n"_s + stil + u"</style></head><body><main>\n<h1>"_s + titel +
           u"</h1>\n<div class=\"datum\">"_s + datum(notiz, u"d. MMMM yyyy, HH:mm"_s) + u"</div>\n"_s + abschnitte +
           u"\n<footer>"_s + fuss + u"</footer>\n</main></body></html>"_s;
}

QString NotizExport::dateiname(const Notiz& notiz, const QString& endung)
{
    // A name holds no separator and no NUL, and a line break in it troubles every program that lists it.
    QString name = fuerJedesDateisystem(ohneSteuerzeichen(notiz.titel)).trimmed();
    // File systems take 255 bytes a name; a character is one byte at least.
    constexpr qsizetype hoechstBytes = 200;
    if (name.size() > hoechstBytes)
        name.truncate(name.at(hoechstBytes - 1).isHighSurrogate() ? hoechstBytes - 1 : hoechstBytes);
    while (name.toUtf8().size() > hoechstBytes) {
        name.chop(name.size() >= 2 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
        name = name.trimmed();
    }
    return (name.isEmpty() ? u"notiz"_s : name) + endung;
}

std::optional<QString> NotizExport::chatNachricht(const Notiz& notiz)
{
    const QString& inhalt = notiz.zusammenfassung.isEmpty() ? notiz.mitschrift : notiz.zusammenfassung;
    if (inhalt.isEmpty())
        return std::nullopt;
    const QString titel = notiz.titel.isEmpty() ? u"Meeting"_s : notiz.titel;
    return u"*"_s + titel + u"* — "_s + datum(notiz, u"d. MMMM, HH:mm"_s) + u"\n\n"_s + inhalt;
}
