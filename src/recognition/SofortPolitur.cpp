#include "recognition/SofortPolitur.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <array>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace {

// One code point of a UTF-16 text and how many code units it takes (a lone surrogate stands for itself).
struct Zeichen {
    char32_t wert;
    qsizetype laenge;
};

Zeichen zeichenAb(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[i + 1]), 2};
    return {c.unicode(), 1};
}

// The same class as the guards `[\p{L}\p{N}]` around a whole word.
bool istWortzeichen(char32_t c)
{
    return QChar::isLetterOrNumber(c);
}

// A character outside the word classes that still has a case partner (U+0345 matches "ι" when case is
// ignored): around it, a case-insensitive match need not line up with the word runs the index holds.
bool ueberbruecktWortgrenze(char32_t c)
{
    return !istWortzeichen(c)
           && (QChar::toCaseFolded(c) != c || QChar::toLower(c) != c || QChar::toUpper(c) != c
               || QChar::toTitleCase(c) != c);
}

// A word run's key: a 64-bit FNV-1a hash of its simple (one-to-one) case folding per code point. That
// folding groups characters as PCRE2 does when case is ignored ("ß" and "ẞ" alike, neither like "ss",
// "ſ" like "s"); a hash collision merely lets a literal through to its regex.
using Schluessel = quint64;

class SchluesselBauer
{
public:
    void hinzu(char32_t c)
    {
        m_wert ^= QChar::toCaseFolded(c);
        m_wert *= 0x100000001b3ULL;
    }
    Schluessel wert() const { return m_wert; }

private:
    Schluessel m_wert = 0xcbf29ce484222325ULL;
};

// Calls `f(schluessel)` for every run of letters and numbers in `text`; returns false when a character
// there bridges a word boundary.
template <typename F>
bool wortlaeufe(QStringView text, F&& f)
{
    bool sauber = true;
    bool imWort = false;
    SchluesselBauer bauer;
    for (qsizetype i = 0; i < text.size();) {
        const Zeichen z = zeichenAb(text, i);
        if (istWortzeichen(z.wert)) {
            if (!imWort)
                bauer = {};
            imWort = true;
            bauer.hinzu(z.wert);
        } else {
            if (imWort)
                f(bauer.wert());
            imWort = false;
            sauber = sauber && !ueberbruecktWortgrenze(z.wert);
        }
        i += z.laenge;
    }
    if (imWort)
        f(bauer.wert());
    return sauber;
}

// The case-folded word runs of the current text. A whole-word literal can match only where each of its
// own runs stands as a complete run of the text, so a literal with a run missing here is skipped without
// its regex. It is made anew whenever the text changes; colliding keys may let a literal through to its
// regex, never keep it from it.
class Wortindex
{
public:
    explicit Wortindex(QStringView text)
    {
        m_verlaesslich = wortlaeufe(text, [this](Schluessel s) { m_schluessel.insert(s); });
    }

    bool kannPassen(QStringView literal) const
    {
        if (!m_verlaesslich)
            return true;
        // A literal without letters or numbers has no run to look up and always runs its regex.
        bool allesDa = true;
        const bool sauber = wortlaeufe(literal, [&](Schluessel s) { allesDa = allesDa && m_schluessel.contains(s); });
        return !sauber || allesDa;
    }

private:
    std::unordered_set<Schluessel> m_schluessel;
    bool m_verlaesslich = true;
};

// The regular-expression engine matches nothing in text that is not valid UTF-16: a lone surrogate
// becomes the replacement character first, so that it cannot switch off the whole clean-up.
QString gueltig(const QString& text)
{
    if (text.isValidUtf16())
        return text;
    const QList<uint> zeichen = text.toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(zeichen.constData()), zeichen.size());
}

QRegularExpression ganzesWortMuster(const QString& literal)
{
    return QRegularExpression(u"(?<![\\p{L}\\p{N}])"_s + QRegularExpression::escape(literal) + u"(?![\\p{L}\\p{N}])"_s,
                              QRegularExpression::CaseInsensitiveOption);
}

// Every match of `muster` in `text` replaced at once by `ersatz` as it stands: user text like "$1" or "\1"
// must never be read as a back-reference. The index is made anew when the text changed: one pass over
// the text for each entry that really changes it.
void ersetzeWortlich(QString& text, const QRegularExpression& muster, const QString& ersatz, Wortindex& index)
{
    if (!muster.isValid())
        return;
    QRegularExpressionMatchIterator treffer = muster.globalMatch(text);
    if (!treffer.hasNext())
        return;
    QString neu;
    neu.reserve(text.size() + ersatz.size());
    qsizetype bisher = 0;
    while (treffer.hasNext()) {
        const QRegularExpressionMatch m = treffer.next();
        neu.append(QStringView(text).sliced(bisher, m.capturedStart() - bisher));
        neu.append(ersatz);
        bisher = m.capturedEnd();
    }
    neu.append(QStringView(text).sliced(bisher));
    if (neu == text)
        return;
    index = Wortindex(neu);
    text = std::move(neu);
}

void ersetzeGanzesWort(QString& text, const QString& literal, const QString& ersatz, Wortindex& index)
{
    if (index.kannPassen(literal))
        ersetzeWortlich(text, ganzesWortMuster(literal), ersatz, index);
}

void entferneLaute(QString& text, Wortindex& index)
{
    static const std::array<QString, 9> laute{u"ähm"_s, u"ähem"_s, u"äh"_s,  u"öh"_s, u"öhm"_s,
                                              u"hmm"_s, u"mhm"_s,  u"ehm"_s, u"em"_s};
    static const std::array<QRegularExpression, 9> muster = [] {
        std::array<QRegularExpression, 9> m;
        for (std::size_t i = 0; i < laute.size(); ++i)
            m[i] = ganzesWortMuster(laute[i]);
        return m;
    }();
    for (std::size_t i = 0; i < laute.size(); ++i) {
        if (index.kannPassen(laute[i]))
            ersetzeWortlich(text, muster[i], QString(), index);
    }
}

// "$1" in `vorlage` stands for the first group; the templates are ours, never user text.
QString ausVorlage(const QRegularExpressionMatch& m, QStringView vorlage)
{
    QString ergebnis;
    for (qsizetype i = 0; i < vorlage.size(); ++i) {
        if (vorlage[i] == u'$' && i + 1 < vorlage.size() && vorlage[i + 1].isDigit()) {
            ergebnis += m.capturedView(vorlage[i + 1].digitValue());
            ++i;
        } else {
            ergebnis += vorlage[i];
        }
    }
    return ergebnis;
}

QString ersetzeNachVorlage(const QString& text, const QRegularExpression& muster, QStringView vorlage)
{
    QRegularExpressionMatchIterator treffer = muster.globalMatch(text);
    if (!treffer.hasNext())
        return text;
    QString neu;
    neu.reserve(text.size());
    qsizetype bisher = 0;
    while (treffer.hasNext()) {
        const QRegularExpressionMatch m = treffer.next();
        neu.append(QStringView(text).sliced(bisher, m.capturedStart() - bisher));
        neu.append(ausVorlage(m, vorlage));
        bisher = m.capturedEnd();
    }
    neu.append(QStringView(text).sliced(bisher));
    return neu;
}

QString raeumeAuf(QString text)
{
    struct Regel {
        QRegularExpression muster;
        QString vorlage;
    };
    static const std::array<Regel, 8> regeln{{
        {QRegularExpression(u"[ \\t]+"_s), u" "_s},
        {QRegularExpression(u" +([,.;:!?])"_s), u"$1"_s},
        {QRegularExpression(u"([,.;:!?]) *\\1+"_s), u"$1"_s},
        {QRegularExpression(u"\\. *,"_s), u","_s},
        {QRegularExpression(u", *\\."_s), u"."_s},
        {QRegularExpression(u"([,.;:!?])(?=[\\p{L}])"_s), u"$1 "_s},
        {QRegularExpression(u" +\\n"_s), u"\n"_s},
        {QRegularExpression(u"\\n{3,}"_s), u"\n\n"_s},
    }};
    for (const Regel& regel : regeln) {
        if (regel.muster.isValid())
            text = ersetzeNachVorlage(text, regel.muster, regel.vorlage);
    }
    return text;
}

bool istZeilenumbruch(char32_t c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Walks user-perceived characters, so "e" with a combining accent is one letter and an emoji one symbol.
class Graphemschritte
{
public:
    explicit Graphemschritte(const QString& text)
        : m_finder(QTextBoundaryFinder::Grapheme, text)
        , m_laenge(text.size())
    {}

    // End of the character that starts at `von` (the finder moves forward only, as the walk does).
    qsizetype endeAb(qsizetype von)
    {
        if (m_finder.position() != von)
            m_finder.setPosition(von);
        const qsizetype ende = m_finder.toNextBoundary();
        return ende < 0 ? m_laenge : ende;
    }

private:
    QTextBoundaryFinder m_finder;
    qsizetype m_laenge;
};

bool enthaeltGrossbuchstaben(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        const Zeichen z = zeichenAb(text, i);
        if (QChar::isUpper(z.wert))
            return true;
        i += z.laenge;
    }
    return false;
}

bool istEinGraphem(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    return !text.isEmpty() && finder.toNextBoundary() == text.size();
}

QString satzanfaengeGross(const QString& text)
{
    Graphemschritte schritte(text);
    QString ergebnis;
    qsizetype kopiertBis = 0;
    bool satzanfang = true;
    for (qsizetype pos = 0; pos < text.size();) {
        const qsizetype ende = schritte.endeAb(pos);
        const char32_t erstes = zeichenAb(text, pos).wert;
        if (satzanfang && QChar::isLetter(erstes)) {
            qsizetype wortEnde = ende;
            while (wortEnde < text.size() && istWortzeichen(zeichenAb(text, wortEnde).wert))
                wortEnde = schritte.endeAb(wortEnde);
            if (!enthaeltGrossbuchstaben(QStringView(text).sliced(pos, wortEnde - pos))) {
                // "ß" would become "SS": a capital of two characters is left out.
                const QString gross = text.sliced(pos, ende - pos).toUpper();
                if (istEinGraphem(gross)) {
                    ergebnis.append(QStringView(text).sliced(kopiertBis, pos - kopiertBis));
                    ergebnis.append(gross);
                    kopiertBis = ende;
                }
            }
            satzanfang = false;
            pos = wortEnde;
            continue;
        }
        if (erstes == u'.' || erstes == u'!' || erstes == u'?' || istZeilenumbruch(erstes))
            satzanfang = true;
        else if (!(QChar::isSpace(erstes) || erstes == u'"' || erstes == U'\u201E'))
            satzanfang = false;
        pos = ende;
    }
    if (kopiertBis == 0)
        return text;
    ergebnis.append(QStringView(text).sliced(kopiertBis));
    return ergebnis;
}

} // namespace

namespace SofortPolitur {

QString anwenden(const QString& text, const QList<DictEntry>& woerterbuch, const QList<Snippet>& snippets,
                 bool lauteEntfernen)
{
    QString ergebnis = gueltig(text);
    Wortindex index(ergebnis);

    for (const Snippet& snippet : snippets) {
        if (!snippet.trigger.isEmpty() && !snippet.content.isEmpty())
            ersetzeGanzesWort(ergebnis, gueltig(snippet.trigger), gueltig(snippet.content), index);
    }
    for (const DictEntry& eintrag : woerterbuch) {
        if (eintrag.correct.isEmpty())
            continue;
        // A bare term replaces itself: only its capitalisation is enforced.
        const QString& gesucht = eintrag.isTypo && !eintrag.wrong.isEmpty() ? eintrag.wrong : eintrag.correct;
        ersetzeGanzesWort(ergebnis, gueltig(gesucht), gueltig(eintrag.correct), index);
    }
    if (lauteEntfernen)
        entferneLaute(ergebnis, index);

    return satzanfaengeGross(raeumeAuf(ergebnis)).trimmed();
}

} // namespace SofortPolitur
