// The change preview's rules without a desktop: the word-level difference and the card's counts.
#include "shell/Umformschau.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using Paar = Umformschau::Paar;

void PrintTo(const Umformschau::Paar& paar, std::ostream* out)
{
    *out << "(\"" << paar.alt.toStdString() << "\", \"" << paar.neu.toStdString() << "\")";
}

namespace {

struct UmformFall {
    QString roh;
    QString fertig;
    QList<Paar> paare;
};

/// "w1 w2 … wN"
QString woerter(int anzahl)
{
    QStringList liste;
    for (int i = 1; i <= anzahl; ++i)
        liste.append(u"w"_s + QString::number(i));
    return liste.join(u' ');
}

} // namespace

TEST(UmformschauTest, TheDifferenceWordByWord)
{
    const std::vector<UmformFall> faelle{
        // Case and punctuation count.
        {u"hallo welt"_s, u"Hallo Welt."_s, {{u"hallo welt"_s, u"Hallo Welt."_s}}},
        {u"a b c"_s, u"a b c"_s, {}},
        {u"  a  b   c "_s, u"a b c"_s, {}},
        {u"a b c"_s, u"a c"_s, {{u"b"_s, {}}}},
        {u"a b"_s, u"a b c d"_s, {{{}, u"c d"_s}}},
        // Removals at the end stay one change per word.
        {u"a b c d"_s, u"a b"_s, {{u"c"_s, {}}, {u"d"_s, {}}}},
        {u"x a"_s, u"a"_s, {{u"x"_s, {}}}},
        // The insertion at the end joins the one at the start.
        {u"a"_s, u"x a y"_s, {{{}, u"x y"_s}}},
        // The removal comes first; the insertion after it joins it.
        {u"a"_s, u"b"_s, {{u"a"_s, u"b"_s}}},
        {u"a b c"_s, u"a x c"_s, {{u"b"_s, u"x"_s}}},
        {u"ähm also wir treffen uns morgen"_s,
         u"Also, wir treffen uns morgen."_s,
         {{u"ähm also"_s, u"Also,"_s}, {u"morgen"_s, u"morgen."_s}}},
        {u"a b c d e"_s, u"a X c Y e Z"_s, {{u"b"_s, u"X"_s}, {u"d"_s, u"Y Z"_s}}},
        // Only spaces separate: a tab or a line break stays inside its word.
        {u"a\tb"_s, u"a b"_s, {{u"a\tb"_s, u"a b"_s}}},
        {u"a\nb c"_s, u"a\nb c"_s, {}},
        // An accent written composed or decomposed is the same word.
        {u"Caf\u00e9 au lait"_s, u"Cafe\u0301 au lait"_s, {}},
        // Nothing to compare.
        {QString(), u"a"_s, {}},
        {u"a"_s, u"   "_s, {}},
    };
    for (const auto& [roh, fertig, paare] : faelle)
        EXPECT_EQ(Umformschau::unterschiede(roh, fertig), paare) << roh.toStdString() << " → " << fertig.toStdString();
}

TEST(UmformschauTest, FourHundredWordsAreComparedFourHundredAndOneAreNot)
{
    const QList<Paar> eine{{u"w400"_s, u"Ende"_s}};
    QString anders = woerter(399) + u" Ende"_s;
    EXPECT_EQ(Umformschau::unterschiede(woerter(400), anders), eine);
    EXPECT_EQ(Umformschau::unterschiede(anders, woerter(400)), (QList<Paar>{{u"Ende"_s, u"w400"_s}}));

    EXPECT_TRUE(Umformschau::unterschiede(woerter(401), anders).isEmpty());
    EXPECT_TRUE(Umformschau::unterschiede(anders, woerter(401)).isEmpty());
    // Spaces do not count as words.
    EXPECT_EQ(Umformschau::unterschiede(woerter(400) + u"    "_s, anders), eine);
}

TEST(UmformschauTest, TheCountAndTheRest)
{
    EXPECT_EQ(Umformschau::anzahlText(1), u"1 Änderung"_s);
    EXPECT_EQ(Umformschau::anzahlText(2), u"2 Änderungen"_s);
    EXPECT_EQ(Umformschau::anzahlText(7), u"7 Änderungen"_s);
    EXPECT_EQ(Umformschau::weitereText(1), QString());
    EXPECT_EQ(Umformschau::weitereText(5), QString());
    EXPECT_EQ(Umformschau::weitereText(6), u"+1 weitere"_s);
    EXPECT_EQ(Umformschau::weitereText(7), u"+2 weitere"_s);
}
