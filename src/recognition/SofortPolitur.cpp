#include "recognition/SofortPolitur.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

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

// The code point that ends just before `i` (a surrogate pair read whole).
char32_t zeichenVor(QStringView text, qsizetype i)
{
    const QChar c = text[i - 1];
    if (c.isLowSurrogate() && i >= 2 && text[i - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[i - 2], c);
    return c.unicode();
}

// A lone surrogate becomes the replacement character first: every later step reads valid UTF-16,
// and one broken character cannot switch off the whole clean-up.
QString gueltig(const QString& text)
{
    if (text.isValidUtf16())
        return text;
    const QList<uint> zeichen = text.toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(zeichen.constData()), zeichen.size());
}

/// The literals of one kind of entry (the snippets, the dictionary, the filler sounds), found as
/// whole words in any case, with what replaces each. A literal stands where its characters stand
/// in any case, as Unicode's simple case folding takes them (so "ß" and "ẞ" alike, neither like
/// "ss"; "ſ" like "s"), which is how the regular-expression engine ignores case, and no letter or
/// number stands right before or after it. All literals are looked for in one walk over the text:
/// a tree of their folded characters is followed from every place a word may start.
class Wortsucher
{
public:
    struct Eintrag {
        QString literal;
        QString ersatz;
    };

    explicit Wortsucher(std::vector<Eintrag> eintraege)
        : m_eintraege(std::move(eintraege))
        , m_enden(1)
    {
        for (int nummer = 0; nummer < int(m_eintraege.size()); ++nummer) {
            const QString& literal = m_eintraege[size_t(nummer)].literal;
            if (literal.isEmpty())
                continue;
            int knoten = 0;
            for (qsizetype i = 0; i < literal.size();) {
                const Zeichen z = zeichenAb(literal, i);
                const auto [kante, neu] = m_kanten.try_emplace(schluessel(knoten, z.wert), int(m_enden.size()));
                if (neu)
                    m_enden.emplace_back();
                knoten = kante->second;
                i += z.laenge;
            }
            m_enden[size_t(knoten)].push_back(nummer);
        }
    }

    /// Each entry replaced as if one after the other, each on the text the ones before it left:
    /// usually in one walk, and entry by entry only where a replacement meets what a later entry
    /// looks for.
    QString ersetze(const QString& text) const
    {
        if (m_kanten.empty())
            return text;
        std::vector<Fund> funde = finde(text);
        if (funde.empty())
            return text;
        // An entry before another wins where their places overlap, as it replaced first.
        std::sort(funde.begin(), funde.end(), [](const Fund& a, const Fund& b) {
            return std::tie(a.eintrag, a.anfang) < std::tie(b.eintrag, b.anfang);
        });
        std::map<qsizetype, Fund> angenommen;
        for (const Fund& fund : funde) {
            const auto danach = angenommen.lower_bound(fund.anfang);
            if (danach != angenommen.end() && danach->second.anfang < fund.ende)
                continue;
            if (danach != angenommen.begin() && std::prev(danach)->second.ende > fund.anfang)
                continue;
            angenommen.emplace(fund.anfang, fund);
        }

        QString ergebnis;
        ergebnis.reserve(text.size());
        std::vector<Fund> ersetzt; // the replaced places in the result, in order
        qsizetype bisher = 0;
        const Fund* voriger = nullptr;
        bool einzeln = false;
        for (const auto& [anfang, fund] : angenommen) {
            // Two entries side by side: the later one's word bounds were those the earlier left.
            einzeln = einzeln || (voriger && voriger->ende == fund.anfang && voriger->eintrag != fund.eintrag);
            ergebnis.append(QStringView(text).sliced(bisher, fund.anfang - bisher));
            const QString& ersatz = m_eintraege[size_t(fund.eintrag)].ersatz;
            ersetzt.push_back({fund.eintrag, ergebnis.size(), ergebnis.size() + ersatz.size()});
            ergebnis.append(ersatz);
            bisher = fund.ende;
            voriger = &fund;
        }
        ergebnis.append(QStringView(text).sliced(bisher));

        // A later entry that finds itself in or beside what an earlier one inserted would have
        // replaced it there: those entries go one after the other.
        for (const Fund& neu : einzeln ? std::vector<Fund>() : finde(ergebnis)) {
            auto it = std::lower_bound(ersetzt.begin(), ersetzt.end(), neu.anfang,
                                       [](const Fund& f, qsizetype anfang) { return f.ende < anfang; });
            for (; it != ersetzt.end() && it->anfang <= neu.ende; ++it) {
                if (it->eintrag < neu.eintrag) {
                    einzeln = true;
                    break;
                }
            }
            if (einzeln)
                break;
        }
        return einzeln ? einzelnErsetzt(text) : ergebnis;
    }

private:
    struct Fund {
        int eintrag;
        qsizetype anfang;
        qsizetype ende;
    };

    static quint64 schluessel(int knoten, char32_t zeichen)
    {
        return (quint64(quint32(knoten)) << 32) | QChar::toCaseFolded(zeichen);
    }

    /// Every place of every literal (or of entry `nur` alone) in `text`.
    std::vector<Fund> finde(QStringView text, int nur = -1) const
    {
        std::vector<Fund> funde;
        for (qsizetype anfang = 0; anfang < text.size(); ++anfang) {
            // Inside a surrogate pair, or right after a letter or number, no word starts.
            if (anfang > 0 && (text[anfang].isLowSurrogate() && text[anfang - 1].isHighSurrogate()))
                continue;
            if (anfang > 0 && istWortzeichen(zeichenVor(text, anfang)))
                continue;
            int knoten = 0;
            for (qsizetype i = anfang; i < text.size();) {
                const Zeichen z = zeichenAb(text, i);
                const auto kante = m_kanten.find(schluessel(knoten, z.wert));
                if (kante == m_kanten.end())
                    break;
                knoten = kante->second;
                i += z.laenge;
                const std::vector<int>& enden = m_enden[size_t(knoten)];
                if (enden.empty() || (i < text.size() && istWortzeichen(zeichenAb(text, i).wert)))
                    continue;
                for (const int eintrag : enden) {
                    if (nur < 0 || eintrag == nur)
                        funde.push_back({eintrag, anfang, i});
                }
            }
        }
        return funde;
    }

    /// Entry after entry, each replacing all its places in the text the ones before it left.
    QString einzelnErsetzt(QString text) const
    {
        for (int nummer = 0; nummer < int(m_eintraege.size()); ++nummer) {
            const std::vector<Fund> funde = finde(text, nummer);
            if (funde.empty())
                continue;
            QString neu;
            qsizetype bisher = 0;
            for (const Fund& fund : funde) {
                if (fund.anfang < bisher)
                    continue;
                neu.append(QStringView(text).sliced(bisher, fund.anfang - bisher));
                neu.append(m_eintraege[size_t(nummer)].ersatz);
                bisher = fund.ende;
            }
            neu.append(QStringView(text).sliced(bisher));
            text = std::move(neu);
        }
        return text;
    }

    std::vector<Eintrag> m_eintraege;
    std::unordered_map<quint64, int> m_kanten;
    /// For each node of the tree, the entries whose literal ends there, in their order.
    std::vector<std::vector<int>> m_enden;
};

const Wortsucher& laute()
{
    static const Wortsucher sucher([] {
        std::vector<Wortsucher::Eintrag> eintraege;
        for (const QString& laut :
             {u"ähm"_s, u"ähem"_s, u"äh"_s, u"öh"_s, u"öhm"_s, u"hmm"_s, u"mhm"_s, u"ehm"_s, u"em"_s})
            eintraege.push_back({laut, QString()});
        return eintraege;
    }());
    return sucher;
}

bool istSatzzeichen(QChar c)
{
    return c == u',' || c == u'.' || c == u';' || c == u':' || c == u'!' || c == u'?';
}

// The tidying rules, each one walk over the text the one before it left, none with a pattern
// engine that could give up on a long run of marks.

// Every run of spaces and tabs becomes one space.
QString einLeerzeichen(QStringView text)
{
    QString neu;
    neu.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u' ' && text[i] != u'\t') {
            neu.append(text[i]);
            continue;
        }
        neu.append(u' ');
        while (i + 1 < text.size() && (text[i + 1] == u' ' || text[i + 1] == u'\t'))
            ++i;
    }
    return neu;
}

// Spaces go before a mark (`vor`) or a line break; `zeichenPasst` says which follow them.
template <typename Passt>
QString ohneLeerzeichenVor(QStringView text, Passt zeichenPasst)
{
    QString neu;
    neu.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u' ') {
            neu.append(text[i]);
            continue;
        }
        qsizetype ende = i;
        while (ende < text.size() && text[ende] == u' ')
            ++ende;
        if (ende == text.size() || !zeichenPasst(text[ende]))
            neu.append(text.sliced(i, ende - i));
        i = ende - 1;
    }
    return neu;
}

// A mark repeated, with spaces before its repetitions ("! !", ",,"), stands once.
QString marksEinmal(QStringView text)
{
    QString neu;
    neu.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        neu.append(c);
        if (!istSatzzeichen(c)) {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < text.size() && text[j] == u' ')
            ++j;
        qsizetype ende = j;
        while (ende < text.size() && text[ende] == c)
            ++ende;
        i = ende > j ? ende : i + 1;
    }
    return neu;
}

// A mark `erstes`, spaces, then the mark `zweites`: the second alone stays.
QString zweitesZeichenBleibt(QStringView text, QChar erstes, QChar zweites)
{
    QString neu;
    neu.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == erstes) {
            qsizetype j = i + 1;
            while (j < text.size() && text[j] == u' ')
                ++j;
            if (j < text.size() && text[j] == zweites) {
                neu.append(zweites);
                i = j;
                continue;
            }
        }
        neu.append(text[i]);
    }
    return neu;
}

// A mark followed at once by a letter gets a space between them.
QString leerzeichenNachZeichen(QStringView text)
{
    QString neu;
    neu.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        neu.append(text[i]);
        if (istSatzzeichen(text[i]) && i + 1 < text.size() && QChar::isLetter(zeichenAb(text, i + 1).wert))
            neu.append(u' ');
    }
    return neu;
}

// Three line breaks or more in a row become two.
QString hoechstensZweiUmbrueche(QStringView text)
{
    QString neu;
    neu.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        neu.append(text[i]);
        if (text[i] != u'\n')
            continue;
        qsizetype ende = i;
        while (ende < text.size() && text[ende] == u'\n')
            ++ende;
        if (ende - i >= 3) {
            neu.append(u'\n');
            i = ende - 1;
        }
    }
    return neu;
}

QString raeumeAuf(const QString& text)
{
    QString t = einLeerzeichen(text);
    t = ohneLeerzeichenVor(t, istSatzzeichen);
    t = marksEinmal(t);
    t = zweitesZeichenBleibt(t, u'.', u',');
    t = zweitesZeichenBleibt(t, u',', u'.');
    t = leerzeichenNachZeichen(t);
    t = ohneLeerzeichenVor(t, [](QChar c) { return c == u'\n'; });
    return hoechstensZweiUmbrueche(t);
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

// An e-mail or web address, or a file name: marks inside it end no sentence.
bool istVerbund(QStringView kern)
{
    if (kern.contains(u"://"))
        return true;
    if (kern.startsWith(u"www.", Qt::CaseInsensitive) && kern.size() > 4)
        return true;
    for (qsizetype i = kern.indexOf(u'@'); i > 0 && i + 1 < kern.size(); i = kern.indexOf(u'@', i + 1)) {
        if (istWortzeichen(zeichenVor(kern, i)) && istWortzeichen(zeichenAb(kern, i + 1).wert))
            return true;
    }
    // A name with an ending ("bericht.pdf", "example.org"): the ending is short, in small letters or
    // digits, and not a single letter as in "z.b."; a capital after the point starts a sentence.
    const qsizetype punkt = kern.lastIndexOf(u'.');
    if (punkt <= 0 || !istWortzeichen(zeichenVor(kern, punkt)))
        return false;
    const QStringView endung = kern.sliced(punkt + 1);
    if (endung.size() < 2 || endung.size() > 5)
        return false;
    bool buchstabe = false;
    for (const QChar c : endung) {
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return false;
        buchstabe = buchstabe || c.isLetter();
    }
    if (!buchstabe)
        return false;
    for (const QChar c : kern.first(punkt)) {
        if (!(c.isLetterOrNumber() || c.isMark() || c == u'.' || c == u'-' || c == u'_'))
            return false;
    }
    return true;
}

bool istRandzeichen(QChar c)
{
    return istSatzzeichen(c) || c == u'(' || c == u')' || c == u'"' || c == u'\'' || c == u'\u201E'
        || c == u'\u201C' || c == u'\u201D';
}

/// The addresses and file names of a text, each stood in for by one character the text does not
/// hold while the tidying rules run, and put back afterwards.
class Verbunde
{
public:
    QString herausnehmen(const QString& text)
    {
        m_teile.clear();
        m_platzhalter = QChar();
        for (char16_t c = 0xE000; c <= 0xF8FF; ++c) {
            if (!text.contains(QChar(c))) {
                m_platzhalter = QChar(c);
                break;
            }
        }
        if (m_platzhalter.isNull())
            return text;
        QString neu;
        neu.reserve(text.size());
        for (qsizetype i = 0; i < text.size();) {
            if (text[i].isSpace()) {
                neu.append(text[i++]);
                continue;
            }
            qsizetype ende = i;
            while (ende < text.size() && !text[ende].isSpace())
                ++ende;
            qsizetype anfang = i;
            while (anfang < ende && istRandzeichen(text[anfang]))
                ++anfang;
            qsizetype kernEnde = ende;
            while (kernEnde > anfang && istRandzeichen(text[kernEnde - 1]))
                --kernEnde;
            const QStringView kern = QStringView(text).sliced(anfang, kernEnde - anfang);
            if (!kern.isEmpty() && istVerbund(kern)) {
                neu.append(QStringView(text).sliced(i, anfang - i));
                neu.append(m_platzhalter);
                m_teile.append(kern.toString());
                neu.append(QStringView(text).sliced(kernEnde, ende - kernEnde));
            } else {
                neu.append(QStringView(text).sliced(i, ende - i));
            }
            i = ende;
        }
        return neu;
    }

    QString zuruecklegen(const QString& text) const
    {
        if (m_teile.isEmpty())
            return text;
        QString neu;
        qsizetype naechster = 0;
        for (const QChar c : text) {
            if (c == m_platzhalter && naechster < m_teile.size())
                neu.append(m_teile[naechster++]);
            else
                neu.append(c);
        }
        return neu;
    }

private:
    QChar m_platzhalter;
    QStringList m_teile;
};

} // namespace

namespace SofortPolitur {

QString anwenden(const QString& text, const QList<DictEntry>& woerterbuch, const QList<Snippet>& snippets,
                 bool lauteEntfernen)
{
    // The snippets first, then the dictionary on what they left, then the filler sounds.
    std::vector<Wortsucher::Eintrag> bausteine;
    for (const Snippet& snippet : snippets) {
        if (!snippet.trigger.isEmpty() && !snippet.content.isEmpty())
            bausteine.push_back({gueltig(snippet.trigger), gueltig(snippet.content)});
    }
    std::vector<Wortsucher::Eintrag> eintraege;
    for (const DictEntry& eintrag : woerterbuch) {
        if (eintrag.correct.isEmpty())
            continue;
        // A bare term replaces itself: only its capitalisation is enforced.
        const QString& gesucht = eintrag.isTypo && !eintrag.wrong.isEmpty() ? eintrag.wrong : eintrag.correct;
        eintraege.push_back({gueltig(gesucht), gueltig(eintrag.correct)});
    }

    QString ergebnis = Wortsucher(std::move(bausteine)).ersetze(gueltig(text));
    ergebnis = Wortsucher(std::move(eintraege)).ersetze(ergebnis);
    if (lauteEntfernen)
        ergebnis = laute().ersetze(ergebnis);

    // The stand-in is neither a letter nor a space: no rule splits it, and it starts no sentence.
    Verbunde verbunde;
    ergebnis = verbunde.herausnehmen(ergebnis);
    return verbunde.zuruecklegen(satzanfaengeGross(raeumeAuf(ergebnis))).trimmed();
}

} // namespace SofortPolitur
