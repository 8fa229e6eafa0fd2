#include "meetings/Nachbesserung.h"
#include "meetings/Halluzination.h"
#include "meetings/Zusammenfassung.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <ostream>

using namespace Qt::StringLiterals;
using mitschreiber::Nachbesserung;

namespace mitschreiber {
void PrintTo(const Nachbesserung& verdikt, std::ostream* out)
{
    *out << verdikt.wort().toStdString();
}
} // namespace mitschreiber

namespace {

const QString zwoelfWoerter = u"wir haben heute das budget für das nächste quartal sehr gründlich besprochen"_s;

// The first `anzahl` words of `text`.
QString woerter(const QString& text, int anzahl)
{
    return text.split(u' ').mid(0, anzahl).join(u' ');
}

} // namespace

TEST(NachbesserungTest, VerdictsFollowTheirChecksInOrder)
{
    ASSERT_EQ(zwoelfWoerter.split(u' ').size(), 12);
    const struct {
        const char* warum;
        QString bisher;
        std::optional<QString> cloud;
        QString sprache;
        Nachbesserung verdikt;
    } faelle[] = {
        {"no cloud text", zwoelfWoerter, std::nullopt, u"de"_s, Nachbesserung::leer()},
        {"three spaces", zwoelfWoerter, u"   "_s, u"de"_s, Nachbesserung::leer()},
        {"only line breaks and tabs", u""_s, u"\n\t\n"_s, u"de"_s, Nachbesserung::leer()},
        {"Chinese for German", u""_s, u"你好世界"_s, u"de"_s, Nachbesserung::halluziniert()},
        {"Chinese for Chinese", u""_s, u"你好世界"_s, u"zh"_s, Nachbesserung::ersetzen()},
        {"invented before too short", zwoelfWoerter, u"Untertitel"_s, u"de"_s, Nachbesserung::halluziniert()},
        {"5 of 12 words, limit 8", zwoelfWoerter, woerter(zwoelfWoerter, 5), u"de"_s, Nachbesserung::zuKurz(5, 12)},
        {"7 of 12 words", zwoelfWoerter, woerter(zwoelfWoerter, 7), u"de"_s, Nachbesserung::zuKurz(7, 12)},
        {"8 of 12 words", zwoelfWoerter, woerter(zwoelfWoerter, 8), u"de"_s, Nachbesserung::ersetzen()},
        {"more words than before", woerter(zwoelfWoerter, 4), zwoelfWoerter, u"de"_s, Nachbesserung::ersetzen()},
        // 3 × 0.7 is 2.0999… in floating point: the limit is 2.
        {"1 of 3 words", u"eins zwei drei"_s, u"eins"_s, u"de"_s, Nachbesserung::zuKurz(1, 3)},
        {"2 of 3 words", u"eins zwei drei"_s, u"eins zwei"_s, u"de"_s, Nachbesserung::ersetzen()},
        {"an empty transcript has the limit 0", u""_s, u"Hallo"_s, u"de"_s, Nachbesserung::ersetzen()},
        {"one word has the limit 0", u"Hallo"_s, u"Guten Morgen"_s, u"de"_s, Nachbesserung::ersetzen()},
        // Words are pieces between single spaces: the line breaks join 12 words into 2.
        {"line breaks and tabs join words", u"wir\nhaben\nheute das\tbudget\nbesprochen"_s, u"zwei Wörter"_s, u"de"_s,
         Nachbesserung::ersetzen()},
        {"and in the cloud text too", zwoelfWoerter, zwoelfWoerter.split(u' ').join(u'\n'), u"de"_s,
         Nachbesserung::zuKurz(1, 12)},
        {"double spaces count no empty words", u"a b c d e f g h i j"_s, u"eins  zwei  drei  vier  fünf  sechs"_s,
         u"de"_s, Nachbesserung::zuKurz(6, 10)},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(mitschreiber::pruefeNachbesserung(fall.bisher, fall.cloud, fall.sprache), fall.verdikt) << fall.warum;
}

TEST(NachbesserungTest, VerdictsAreEqualByCaseAndCounts)
{
    EXPECT_EQ(Nachbesserung::zuKurz(5, 12), Nachbesserung::zuKurz(5, 12));
    EXPECT_NE(Nachbesserung::zuKurz(5, 12), Nachbesserung::zuKurz(5, 11));
    EXPECT_NE(Nachbesserung::zuKurz(5, 12), Nachbesserung::zuKurz(4, 12));
    EXPECT_NE(Nachbesserung::zuKurz(0, 0), Nachbesserung::ersetzen());
    EXPECT_EQ(Nachbesserung::leer(), Nachbesserung::leer());
    EXPECT_NE(Nachbesserung::leer(), Nachbesserung::halluziniert());
    EXPECT_EQ(Nachbesserung::zuKurz(5, 12).art(), Nachbesserung::Art::zuKurz);
    EXPECT_EQ(Nachbesserung::zuKurz(5, 12).cloud(), 5);
    EXPECT_EQ(Nachbesserung::zuKurz(5, 12).bisher(), 12);
}

TEST(NachbesserungTest, EveryVerdictHasItsLabel)
{
    const struct {
        Nachbesserung verdikt;
        QString wort;
    } faelle[] = {
        {Nachbesserung::zuKurz(5, 12), u"verworfen (nur 5 von 12 Wörtern)"_s},
        {Nachbesserung::zuKurz(0, 1234), u"verworfen (nur 0 von 1234 Wörtern)"_s},
        {Nachbesserung::zuKurz(0, 1), u"verworfen (nur 0 von 1 Wort)"_s},
        {Nachbesserung::ersetzen(), u"ersetzt"_s},
        {Nachbesserung::leer(), u"verworfen (Cloud lieferte nichts)"_s},
        {Nachbesserung::halluziniert(), u"verworfen (Halluzination)"_s},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(fall.verdikt.wort(), fall.wort);
}

TEST(NachbesserungTest, TheSummaryPromptHasItsEightLines)
{
    const QString prompt = mitschreiber::zusammenfassungsPrompt.toString();
    EXPECT_EQ(prompt.size(), 416);
    EXPECT_EQ(prompt.toUcs4().size(), 416);
    const QStringList zeilen = prompt.split(u'\n');
    ASSERT_EQ(zeilen.size(), 8);
    EXPECT_EQ(zeilen[0],
              u"Du fasst die Mitschrift eines Meetings zusammen. Antworte auf Deutsch, knapp und brauchbar, in genau "
              u"dieser Gliederung:"_s);
    EXPECT_EQ(zeilen[1], u""_s);
    EXPECT_EQ(zeilen[2], u"**Worum es ging** — zwei, drei Sätze."_s);
    EXPECT_EQ(zeilen[3], u"**Entschieden** — jede Entscheidung als eigener Punkt; keine, dann „—\"."_s);
    EXPECT_EQ(zeilen[4], u"**Zu tun** — Aufgaben mit Zuständigem, falls genannt; keine, dann „—\"."_s);
    EXPECT_EQ(zeilen[5], u"**Offen** — unbeantwortete Fragen; keine, dann „—\"."_s);
    EXPECT_EQ(zeilen[6], u""_s);
    EXPECT_EQ(zeilen[7], u"Erfinde nichts. Was die Mitschrift nicht hergibt, bleibt weg."_s);
}
