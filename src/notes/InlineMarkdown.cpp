#include "notes/InlineMarkdown.h"

#include "service/Installation.h"

#include <QRegularExpression>
#include <QStringList>

#include <md4c.h>

using namespace Qt::StringLiterals;

namespace {

/// Appends `text` escaped. Styled text folds runs of spaces as HTML does: a space at the start or
/// after another space is written as a non-breaking one, so the model's spacing stays.
void anhaengen(QString& aus, QStringView text)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': aus += u"&amp;"_s; break;
        case u'<': aus += u"&lt;"_s; break;
        case u'>': aus += u"&gt;"_s; break;
        case u'"': aus += u"&quot;"_s; break;
        case u' ': aus += (aus.isEmpty() || aus.endsWith(u' ')) ? u"&nbsp;"_s : u" "_s; break;
        default: aus += c;
        }
    }
}

QString escaped(QStringView text)
{
    QString aus;
    anhaengen(aus, text);
    return aus;
}

/// What the parser's callbacks write for one line.
struct Zeile {
    QString aus;
    /// Open links, each with whether it was written as a link.
    QList<bool> links;
    int bild = 0;
};

Zeile& zeile(void* daten)
{
    return *static_cast<Zeile*>(daten);
}

int spanRein(MD_SPANTYPE art, void* detail, void* daten)
{
    Zeile& z = zeile(daten);
    if (z.bild > 0) {
        // Inside an image only its alt text counts.
        if (art == MD_SPAN_IMG)
            ++z.bild;
        return 0;
    }
    switch (art) {
    case MD_SPAN_STRONG: z.aus += u"<b>"_s; break;
    case MD_SPAN_EM: z.aus += u"<i>"_s; break;
    case MD_SPAN_IMG: ++z.bild; break;
    case MD_SPAN_A: {
        const auto* a = static_cast<const MD_SPAN_A_DETAIL*>(detail);
        const QUrl adresse(QString::fromUtf8(a->href.text, qsizetype(a->href.size)), QUrl::StrictMode);
        const bool sicher = InlineMarkdown::darfOeffnen(adresse);
        if (sicher)
            z.aus += u"<a href=\""_s + escaped(QString::fromUtf8(adresse.toEncoded())) + u"\">"_s;
        z.links.append(sicher);
        break;
    }
    default: break;
    }
    return 0;
}

int spanRaus(MD_SPANTYPE art, void*, void* daten)
{
    Zeile& z = zeile(daten);
    if (z.bild > 0) {
        if (art == MD_SPAN_IMG)
            --z.bild;
        return 0;
    }
    switch (art) {
    case MD_SPAN_STRONG: z.aus += u"</b>"_s; break;
    case MD_SPAN_EM: z.aus += u"</i>"_s; break;
    case MD_SPAN_A:
        if (!z.links.isEmpty() && z.links.takeLast())
            z.aus += u"</a>"_s;
        break;
    default: break;
    }
    return 0;
}

int text(MD_TEXTTYPE art, const MD_CHAR* zeichen, MD_SIZE laenge, void* daten)
{
    Zeile& z = zeile(daten);
    switch (art) {
    case MD_TEXT_NULLCHAR: z.aus += QChar(0xFFFD); break;
    case MD_TEXT_BR:
    case MD_TEXT_SOFTBR: z.aus += u' '; break;
    default: anhaengen(z.aus, QString::fromUtf8(zeichen, qsizetype(laenge))); break;
    }
    return 0;
}

int block(MD_BLOCKTYPE, void*, void*)
{
    return 0;
}

/// A block marker at the start of a line, kept as text: list bullets and numbers, headings, quotes.
const QRegularExpression blockMarke(uR"re(^(\s*(?:[-*+]|\d{1,9}[.)]|#{1,6}|>)(?:\s+|$)))re"_s);

QString inline_(const QString& zeilentext)
{
    QString rest = zeilentext;
    QString marke;
    if (const auto treffer = blockMarke.match(rest); treffer.hasMatch()) {
        marke = treffer.captured(1);
        rest = rest.mid(marke.size());
    }
    Zeile z;
    MD_PARSER parser{};
    parser.abi_version = 0;
    parser.flags = MD_FLAG_NOHTML;
    parser.enter_block = block;
    parser.leave_block = block;
    parser.enter_span = spanRein;
    parser.leave_span = spanRaus;
    parser.text = text;
    const QByteArray utf8 = rest.toUtf8();
    if (md_parse(utf8.constData(), MD_SIZE(utf8.size()), &parser, &z) != 0)
        return escaped(zeilentext);
    // Leading spaces the parser dropped are kept as the line had them.
    qsizetype einzug = 0;
    while (einzug < rest.size() && rest.at(einzug) == u' ')
        ++einzug;
    return escaped(marke) + escaped(QString(einzug, u' ')) + z.aus;
}

} // namespace

QString InlineMarkdown::alsText(const QString& markdown)
{
    QString normal = markdown;
    normal.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    QStringList zeilen;
    for (const QString& z : normal.split(u'\n'))
        zeilen.append(inline_(z));
    return zeilen.join(u"<br>"_s);
}

bool InlineMarkdown::darfOeffnen(const QUrl& adresse)
{
    return adresse.isValid() && Installation::istSicher(adresse);
}
