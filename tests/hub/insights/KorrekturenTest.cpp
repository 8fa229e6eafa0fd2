// What the history sheet learns from an edit: single-word corrections, punctuation taken off.
#include "hub/insights/Korrekturen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

DictEntry eintrag(const QString& falsch, const QString& richtig)
{
    return DictEntry{.wrong = falsch, .correct = richtig, .isTypo = true};
}

} // namespace

TEST(KorrekturenTest, OnlySingleWordCorrectionsOfThreeCharactersAreLearnt)
{
    using Paare = QList<std::pair<QString, QString>>;
    const struct {
        const char* fall;
        QString alt;
        QString neu;
        QList<DictEntry> woerterbuch;
        Paare gelernt;
    } faelle[] = {
        {"one misspelt word", u"Ich nutze Velmorra heute"_s, u"Ich nutze Velmora heute"_s, {},
         {{u"Velmorra"_s, u"Velmora"_s}}},
        {"two letters", u"Wir sind da gewesen"_s, u"Wir sind du gewesen"_s, {}, {}},
        {"letter case only", u"hallo welt heute"_s, u"hallo Welt heute"_s, {}, {}},
        {"two adjacent words", u"das Haus steht"_s, u"die Villa steht"_s, {}, {}},
        {"already in the dictionary, other case", u"Ich nutze Velmorra heute"_s, u"Ich nutze Velmora heute"_s,
         {eintrag(u"VELMORRA"_s, u"X"_s)}, {}},
        {"the same word twice", u"Velmorra und Velmorra"_s, u"Velmora und Velmora"_s, {},
         {{u"Velmorra"_s, u"Velmora"_s}}},
        {"a removed word", u"ein Wort weg"_s, u"ein weg"_s, {}, {}},
        {"an added word", u"ein weg"_s, u"ein Wort weg"_s, {}, {}},
        {"nothing changed", u"gleich bleibt gleich"_s, u"gleich bleibt gleich"_s, {}, {}},
        // Punctuation: a comma added learns nothing, else every later word would get one.
        {"a comma added", u"Hallo Welt und mehr"_s, u"Hallo Welt, und mehr"_s, {}, {}},
        {"a full stop removed", u"Das ist gut."_s, u"Das ist gut"_s, {}, {}},
        {"a word in punctuation", u"Wir nutzen Velmorra, sagt sie"_s, u"Wir nutzen Velmora, sagt sie"_s, {},
         {{u"Velmorra"_s, u"Velmora"_s}}},
        {"quotes around a short word", u"er sagt „ab“ dazu"_s, u"er sagt „abc“ dazu"_s, {}, {}},
        {"stripped forms compared with the dictionary", u"Ich nutze Velmorra! heute"_s,
         u"Ich nutze Velmora! heute"_s, {eintrag(u"velmorra"_s, u"Velmora"_s)}, {}},
        // Characters as the user sees them: "é" written as e and an accent is one.
        {"two graphemes of four code units", u"ein e\u0301e\u0301 dort"_s, u"ein abc dort"_s, {}, {}},
        {"accented word", u"im Cafe sitzen"_s, u"im Cafe\u0301 sitzen"_s, {}, {{u"Cafe"_s, u"Cafe\u0301"_s}}},
        {"two corrections", u"Velmorra hört Pocketsfinx zu"_s, u"Velmora hört Pocketsphinx zu"_s, {},
         {{u"Velmorra"_s, u"Velmora"_s}, {u"Pocketsfinx"_s, u"Pocketsphinx"_s}}},
    };
    for (const auto& f : faelle) {
        const QList<DictEntry> neu = Korrekturen::lerne(f.alt, f.neu, f.woerterbuch);
        Paare paare;
        for (const DictEntry& e : neu) {
            paare.append({e.wrong, e.correct});
            EXPECT_TRUE(e.isTypo) << f.fall;
            EXPECT_FALSE(e.id.isNull()) << f.fall;
        }
        EXPECT_EQ(paare, f.gelernt) << f.fall;
    }
}

TEST(KorrekturenTest, PunctuationIsTakenOffBothEnds)
{
    EXPECT_EQ(Korrekturen::ohneSatzzeichen(u"„Welt!“"_s), u"Welt"_s);
    EXPECT_EQ(Korrekturen::ohneSatzzeichen(u"z.B."_s), u"z.B"_s);
    EXPECT_EQ(Korrekturen::ohneSatzzeichen(u"..."_s), QString());
    EXPECT_EQ(Korrekturen::ohneSatzzeichen(u"E-Mail"_s), u"E-Mail"_s);
}
