#include "session/WakeWord.h"

#include "core/Zeichen.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView greetings[] = {
    u"hey",  u"hei",   u"hay", u"he",   u"ey",   u"ay",  u"hi", u"hallo",
    u"halo", u"hello", u"ok",  u"okay", u"okey", u"oke", u"yo", u"hej",
};
static_assert(std::size(greetings) == 16);

// The product's name and its earlier one, as a recogniser writes them; normalised (see `normalisiert`),
// so the lookup compares like with like. Close misspellings are caught by the edit distance.
// Velmora (12): the name, its genitive, and what recognisers make of an unknown word: German "w"/"f" for
// the "v", Spanish "b", doubled consonants, an English "-more" ending.
// Nufo (26), the earlier name: genitive, doubled "f", "oo"/"ew"/"ou"/"ue"/"eu" for the long "u", "v"/"ph"
// for the "f", a heard "h", a trailing vowel sound, and a "k"/"g" the recogniser hears before the "n".
constexpr QStringView names[] = {
    u"velmora",  u"velmoras", u"welmora",  u"welmoras", u"felmora", u"belmora", u"vellmora", u"wellmora",
    u"fellmora", u"velmorra", u"velmorah", u"velmore",  u"nufo",    u"nufos",   u"nuffo",    u"nuffos",
    u"nuffoh",   u"nufoh",    u"nufoe",    u"nufoo",    u"nufow",   u"nufu",    u"nuhfo",    u"nuhfoh",
    u"noofo",    u"noofoh",   u"noufo",    u"nuefo",    u"newfo",   u"nuvo",    u"nuvos",    u"nuvoh",
    u"nupho",    u"nofo",     u"nofoh",    u"knufo",    u"gnufo",   u"neufo"};
static_assert(std::size(names) == 12 + 26);

// Real words a recogniser prefers to an unknown name. They start many ordinary dictations, so they count
// as the name only after a greeting, where "Hey Ufo" is far likelier a misheard name than a topic.
constexpr QStringView weakNames[] = {
    // like Nufo: the "n" swallowed by the greeting, the same vowels around an "f"/"v", the "nu"/"no" onset
    u"ufo",
    u"tofu",
    u"nova",
    u"juno",
    // like Velmora: a "b"/"p"/"m" for the "v", the stressed "mo"/"my" and the ending
    u"belmondo",
    u"palmyra",
    u"memoria",
};
static_assert(std::size(weakNames) == 7);

// Words people put between the name and the command.
constexpr QStringView fillers[] = {u"bitte", u"please", u"mal", u"doch", u"kannst", u"du"};
static_assert(std::size(fillers) == 6);

// Only the first words are ever looked at: greeting, name, fillers.
constexpr qsizetype maxTokens = 6;

template <std::size_t N>
bool enthaelt(const QStringView (&tabelle)[N], QStringView wort)
{
    return std::find(std::begin(tabelle), std::end(tabelle), wort) != std::end(tabelle);
}

/// Lower case, umlauts to their base letter, no hyphens, no other diacritics.
QString normalisiert(const QString& wort)
{
    QString text = wort.toLower();
    text.replace(u'ü', u'u').replace(u'ö', u'o').replace(u'ä', u'a').replace(u"ß"_s, u"ss"_s).remove(u'-');
    text = text.normalized(QString::NormalizationForm_D);
    text.removeIf([](QChar zeichen) { return zeichen.isMark(); });
    return text;
}

struct Token {
    QString text;    ///< normalised
    qsizetype start; ///< in the transcript as given
    qsizetype end;
};

bool istZeichenImWort(char32_t zeichen)
{
    switch (QChar::category(zeichen)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return zeichen == U'-';
    }
}

QList<Token> tokens(const QString& transcript)
{
    QList<Token> liste;
    qsizetype start = -1;
    const auto abschliessen = [&](qsizetype end) {
        if (start >= 0)
            liste.append({normalisiert(transcript.sliced(start, end - start)), start, end});
        start = -1;
    };
    for (qsizetype i = 0; i < transcript.size() && liste.size() < maxTokens;) {
        char32_t zeichen = transcript[i].unicode();
        qsizetype breite = 1;
        if (QChar::isHighSurrogate(zeichen) && i + 1 < transcript.size() && transcript[i + 1].isLowSurrogate()) {
            zeichen = QChar::surrogateToUcs4(transcript[i], transcript[i + 1]);
            breite = 2;
        }
        if (QChar::isLetterOrNumber(zeichen)) {
            if (start < 0)
                start = i;
        } else if (!istZeichenImWort(zeichen)) {
            // A hyphen stays inside a word ("Vel-mora"), a combining accent with its letter (a decomposed
            // "è"); neither starts one. Everything else ends it.
            abschliessen(i);
        }
        i += breite;
    }
    if (liste.size() < maxTokens)
        abschliessen(transcript.size());
    return liste;
}

qsizetype abstand(const QList<QStringView>& a, const QList<QStringView>& b)
{
    std::vector<qsizetype> vorige(b.size() + 1);
    std::iota(vorige.begin(), vorige.end(), 0);
    std::vector<qsizetype> zeile(b.size() + 1);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        zeile[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype ersetzen = vorige[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            zeile[j] = std::min({vorige[j] + 1, zeile[j - 1] + 1, ersetzen});
        }
        std::swap(vorige, zeile);
    }
    return vorige[b.size()];
}

/// Strict: only the listed spellings. Lenient (after a greeting): also the weak names and near misses.
bool istName(const QString& wort, bool strikt)
{
    const QList<QStringView> buchstaben = zeichen::sichtbareStuecke(wort);
    if (buchstaben.size() < 3)
        return false;
    if (enthaelt(names, wort))
        return true;
    if (strikt)
        return false;
    if (enthaelt(weakNames, wort))
        return true;
    // Split once: the entries live as long as the program.
    static const QList<QList<QStringView>> namensZeichen = [] {
        QList<QList<QStringView>> liste;
        for (const QStringView name : names)
            liste.append(zeichen::sichtbareStuecke(name));
        return liste;
    }();
    const qsizetype grenze = buchstaben.size() <= 4 ? 1 : 2;
    // Lengths further apart than the limit are never close enough: no need to compare them.
    return std::any_of(namensZeichen.begin(), namensZeichen.end(), [&](const QList<QStringView>& name) {
        return std::abs(buchstaben.size() - name.size()) <= grenze && abstand(buchstaben, name) <= grenze;
    });
}

bool istRand(QChar zeichen)
{
    static constexpr QStringView rand = u",.:;-–—!?\"'„“";
    return zeichen.isSpace() || rand.contains(zeichen);
}

} // namespace

namespace WakeWord {

std::optional<Match> detect(const QString& transcript)
{
    const QList<Token> woerter = tokens(transcript);
    if (woerter.isEmpty())
        return std::nullopt;

    qsizetype name = 0;
    if (enthaelt(greetings, woerter[0].text)) {
        name = 1;
        if (woerter.size() <= name || !istName(woerter[name].text, false))
            return std::nullopt;
    } else if (!istName(woerter[0].text, true)) {
        return std::nullopt;
    }

    qsizetype anfang = name + 1;
    if (anfang >= woerter.size())
        return std::nullopt;
    // "Velmora bitte" keeps "bitte": the last word is the command, filler or not.
    while (anfang < woerter.size() - 1 && enthaelt(fillers, woerter[anfang].text))
        ++anfang;

    QStringView rest = QStringView(transcript).sliced(woerter[anfang].start);
    while (!rest.isEmpty() && istRand(rest.front()))
        rest = rest.sliced(1);
    while (!rest.isEmpty() && istRand(rest.back()))
        rest.chop(1);

    QString command = rest.toString();
    if (zeichen::sichtbareStuecke(command).size() < 2)
        return std::nullopt;
    const char32_t erstes = QStringView(command).first(std::min<qsizetype>(2, command.size())).toUcs4().value(0);
    if (QChar::isLower(erstes)) {
        const char32_t gross = QChar::toUpper(erstes);
        const qsizetype breite = QChar::requiresSurrogates(erstes) ? 2 : 1;
        command.replace(0, breite, QString::fromUcs4(&gross, 1));
    }
    return Match{command};
}

} // namespace WakeWord
