#include "onboarding/EinrichtungRegeln.h"

#include "core/Records.h"
#include "core/Zeichen.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

QStringList einrichtung::kapitelNamen()
{
    return {u"Los geht's"_s, u"Konto"_s, u"Du"_s, u"Freigaben"_s, u"Einrichten"_s, u"Üben"_s, u"Fertig"_s};
}

std::optional<int> einrichtung::kapitel(int roh)
{
    static constexpr std::array<int, 10> tabelle{0, 1, 1, 2, 2, 2, 3, 4, 4, 5};
    if (roh < 0 || roh >= schrittZahl)
        return std::nullopt;
    return roh < int(tabelle.size()) ? tabelle[std::size_t(roh)] : 6;
}

std::optional<double> einrichtung::fortschritt(int roh)
{
    if (roh < 0 || roh >= schrittZahl)
        return std::nullopt;
    return double(roh + 1) / schrittZahl;
}

bool einrichtung::dunkel(int roh)
{
    return roh == 10;
}

einrichtung::Balken einrichtung::balken(int nr, float pegel)
{
    const float abstand = float(std::abs(nr - 13));
    const float v = 14.0f * pegel - 0.055f * abstand;
    const float c = std::clamp(v, 0.0f, 1.0f);
    return {10.0f + 46.0f * c, c > 0.05f};
}

bool einrichtung::mikrofonGehoert(float pegelSpitze)
{
    return pegelSpitze > 0.04f;
}

bool einrichtung::probeGelungen(const QString& text)
{
    return zeichen::anzahl(text.trimmed()) >= 3;
}

QStringList einrichtung::sortierteAntworten(const QSet<QString>& gewaehlt)
{
    QStringList liste(gewaehlt.cbegin(), gewaehlt.cend());
    // By code point, not by the locale: QString's own comparison of UTF-16 units orders the
    // characters outside the basic plane after it, so compare as UCS-4.
    std::sort(liste.begin(), liste.end(),
              [](const QString& a, const QString& b) { return a.toUcs4() < b.toUcs4(); });
    return liste;
}

int einrichtung::gemesseneWpm(const QList<HistoryItem>& verlauf)
{
    constexpr int ersatz = 150;
    if (verlauf.isEmpty())
        return ersatz;
    const HistoryItem& neuestes = verlauf.first();
    if (!(neuestes.seconds > 1.0))
        return ersatz;
    const double proMinute = double(zeichen::wortzahl(neuestes.cleaned)) / neuestes.seconds * 60.0;
    const int wpm = proMinute >= 241.0 ? 241 : int(proMinute);
    if (wpm < 41)
        return ersatz;
    return std::min(wpm, 240);
}

int einrichtung::tempoFaktor(int wpm)
{
    return wpm < 150 ? 2 : wpm / 50;
}

double einrichtung::tippBalkenBreite(int wpm)
{
    return 6500.0 / double(std::max(wpm, 51));
}
