#include "meetings/Halluzination.h"

#include "core/Zeichen.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace mitschreiber {

namespace {

// Credit lines and farewells recognisers invent from the subtitled videos they learnt from.
constexpr std::array<QStringView, 8> phrasen{
    u"untertitel",          u"amara.org",    u"vielen dank für", u"abonniert",
    u"thanks for watching", u"subtitles by", u"copyright wdr",   u"das war's für heute",
};

// Languages written in the script the CJK rule counts.
constexpr std::array<QStringView, 3> cjkSprachen{u"zh", u"ja", u"ko"};

// A text this long is real speech even when it thanks someone: the phrase rule skips it.
constexpr qsizetype phrasenGrenze = 90;

bool istCjk(uint wert)
{
    return (wert >= 0xAC00 && wert <= 0xD7AF)     // Hangul syllables
           || (wert >= 0x4E00 && wert <= 0x9FFF)  // CJK unified ideographs
           || (wert >= 0x3040 && wert <= 0x30FF); // Hiragana and Katakana
}

// More than a fifth of the text's scalars are CJK; in whole numbers, so one of five is exactly a fifth.
bool zuVielCjk(const QString& text)
{
    const QList<uint> skalare = text.toUcs4();
    const auto cjk = std::count_if(skalare.cbegin(), skalare.cend(), istCjk);
    return 5 * cjk > std::max<qsizetype>(skalare.size(), 1);
}

bool enthaeltPhrase(const QString& text)
{
    if (zeichen::anzahl(text) >= phrasenGrenze)
        return false;
    const QString klein = text.toLower();
    return std::any_of(phrasen.cbegin(), phrasen.cend(), [&](QStringView phrase) { return klein.contains(phrase); });
}

// Four or more words of which fewer than three in ten are distinct.
bool wortWiederholt(const QString& text)
{
    const QStringList woerter = text.split(u' ', Qt::SkipEmptyParts);
    if (woerter.size() < 4)
        return false;
    QSet<QString> verschiedene;
    for (const QString& wort : woerter)
        verschiedene.insert(wort.toLower());
    return 10 * verschiedene.size() < 3 * woerter.size();
}

// Eight or more characters besides spaces of which one makes up more than half.
bool zeichenWiederholt(const QString& text)
{
    QString ohneLeerzeichen = text;
    ohneLeerzeichen.remove(u' ');
    const QStringList zeichenfolge = zeichen::sichtbare(ohneLeerzeichen);
    if (zeichenfolge.size() < 8)
        return false;
    QHash<QString, qsizetype> haeufigkeit;
    qsizetype meiste = 0;
    for (const QString& z : zeichenfolge)
        meiste = std::max(meiste, ++haeufigkeit[z]);
    return 2 * meiste > zeichenfolge.size();
}

} // namespace

bool istHalluzination(const QString& text, const QString& sprache)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    const bool cjkSprache = std::find(cjkSprachen.cbegin(), cjkSprachen.cend(), sprache) != cjkSprachen.cend();
    if (!cjkSprache && zuVielCjk(t))
        return true;
    return enthaeltPhrase(t) || wortWiederholt(t) || zeichenWiederholt(t);
}

Nachbesserung pruefeNachbesserung(const QString& bisher, const std::optional<QString>& cloud, const QString& sprache)
{
    if (!cloud || cloud->trimmed().isEmpty())
        return Nachbesserung::leer();
    if (istHalluzination(*cloud, sprache))
        return Nachbesserung::halluziniert();
    const int b = zeichen::wortzahl(bisher);
    const int c = zeichen::wortzahl(*cloud);
    // Seven tenths in floating point, truncated: 12 words give the limit 8.
    const int grenze = int(double(b) * 0.7);
    return c < grenze ? Nachbesserung::zuKurz(c, b) : Nachbesserung::ersetzen();
}

} // namespace mitschreiber
