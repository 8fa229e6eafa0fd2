#include "meetings/Halluzination.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Fall {
    const char* warum;
    QString text;
    QString sprache;
    bool erfunden;
};

void pruefe(const std::initializer_list<Fall>& faelle)
{
    for (const Fall& fall : faelle)
        EXPECT_EQ(mitschreiber::istHalluzination(fall.text, fall.sprache), fall.erfunden)
            << fall.warum << ": " << fall.text.toStdString() << " (" << fall.sprache.toStdString() << ')';
}

// `anfang` made `anzahl` characters long with distinct words of varied letters, so that neither the
// word rule nor the character rule applies.
QString aufgefuellt(const QString& anfang, int anzahl, const QString& zeichen = {})
{
    static const QString buchstaben = u"abcdefghijklmnopqrstuvwxyz"_s;
    QString text = anfang + u' ';
    int gesetzt = int(anfang.size()) + 1;
    for (int i = 0; gesetzt < anzahl; ++i, ++gesetzt) {
        if (!zeichen.isEmpty() && i % 7 == 3)
            text += zeichen;
        else
            text += buchstaben.at((i * 5) % buchstaben.size());
    }
    return text;
}

} // namespace

TEST(HalluzinationTest, AnEmptyTextIsInvented)
{
    pruefe({
        {"nothing", u""_s, u"de"_s, true},
        {"blanks and line breaks", u"  \n\t \n"_s, u"de"_s, true},
        {"one real word", u"Ja."_s, u"de"_s, false},
    });
}

TEST(HalluzinationTest, ChineseJapaneseOrKoreanScriptIsInventedForOtherLanguages)
{
    pruefe({
        {"Chinese for German", u"你好世界"_s, u"de"_s, true},
        {"Chinese for Chinese", u"你好世界"_s, u"zh"_s, false},
        {"Hiragana for Japanese", u"こんにちは"_s, u"ja"_s, false},
        {"Katakana for English", u"コンピュータ"_s, u"en"_s, true},
        {"Hangul for Korean", u"안녕하세요"_s, u"ko"_s, false},
        {"Hangul for German", u"안녕하세요"_s, u"de"_s, true},
        {"one of five, exactly a fifth", u"abcd你"_s, u"de"_s, false},
        {"one of four", u"abc你"_s, u"de"_s, true},
        // Scalars, not UTF-16 units: the smiles count once each (one of three, not one of five).
        {"one of three scalars", u"😀😀你"_s, u"de"_s, true},
        {"a fifth after trimming", u"  abcd你  "_s, u"de"_s, false},
    });
    // One of four scalars at each end of the three ranges, and just outside them.
    for (const char16_t innen : {u'\u3040', u'\u30FF', u'\u4E00', u'\u9FFF', u'\uAC00', u'\uD7AF'})
        EXPECT_TRUE(mitschreiber::istHalluzination(QChar(innen) + u"abc"_s, u"de"_s)) << int(innen);
    for (const char16_t aussen : {u'\u303F', u'\u3100', u'\u4DFF', u'\uA000', u'\uABFF', u'\uD7B0'})
        EXPECT_FALSE(mitschreiber::istHalluzination(QChar(aussen) + u"abc"_s, u"de"_s)) << int(aussen);
}

TEST(HalluzinationTest, EveryPhraseInAShortTextIsInventedInAnyCase)
{
    const QString phrasen[] = {
        u"untertitel"_s,          u"amara.org"_s,    u"vielen dank für"_s, u"abonniert"_s,
        u"thanks for watching"_s, u"subtitles by"_s, u"copyright wdr"_s,   u"das war's für heute"_s,
    };
    for (const QString& phrase : phrasen) {
        SCOPED_TRACE(phrase.toStdString());
        EXPECT_TRUE(mitschreiber::istHalluzination(u"Also: "_s + phrase + u" – bis bald"_s, u"de"_s));
        EXPECT_TRUE(mitschreiber::istHalluzination(u"Also: "_s + phrase.toUpper() + u" – bis bald"_s, u"de"_s));
        EXPECT_FALSE(mitschreiber::istHalluzination(aufgefuellt(phrase, 90), u"de"_s));
    }
    pruefe({
        {"a curly apostrophe is another phrase", u"Das war’s für heute"_s, u"de"_s, false},
        {"the words without the phrase", u"Vielen Dank"_s, u"de"_s, false},
    });
}

TEST(HalluzinationTest, ThePhraseRuleEndsAtNinetyCharacters)
{
    const QString danke = u"Vielen Dank für das Gespräch"_s;
    const QString akzent = u"e\u0301"_s; // one character of two UTF-16 units
    ASSERT_EQ(aufgefuellt(danke, 89).size(), 89);
    pruefe({
        {"89 characters", aufgefuellt(danke, 89), u"de"_s, true},
        {"90 characters", aufgefuellt(danke, 90), u"de"_s, false},
        {"200 characters", aufgefuellt(u"Thanks for watching"_s, 200), u"en"_s, false},
        // Characters as the user sees them: more than 90 UTF-16 units, still 89 characters.
        {"89 characters with accents", aufgefuellt(danke, 89, akzent), u"de"_s, true},
        {"90 characters with accents", aufgefuellt(danke, 90, akzent), u"de"_s, false},
        {"89 characters after trimming", u"   "_s + aufgefuellt(danke, 89) + u"\n\n"_s, u"de"_s, true},
    });
    EXPECT_GT(aufgefuellt(danke, 89, akzent).size(), 89);
}

TEST(HalluzinationTest, OneWordRepeatedAllOverIsInvented)
{
    pruefe({
        {"five times the same word, 0.2", u"ja ja ja ja ja"_s, u"de"_s, true},
        {"the same word in any case", u"Ja ja JA ja jA"_s, u"de"_s, true},
        {"four words, one distinct, 0.25", u"okay okay okay okay"_s, u"de"_s, true},
        {"ten words, three distinct, exactly 0.3", u"eins zwei drei eins zwei drei eins zwei drei eins"_s, u"de"_s,
         false},
        {"eleven words, three distinct", u"eins zwei drei eins zwei drei eins zwei drei eins zwei"_s, u"de"_s, true},
        {"three identical words are too few", u"hallo hallo hallo"_s, u"de"_s, false},
        {"line breaks do not separate words", u"hallo\nhallo\nhallo\nhallo\nhallo"_s, u"de"_s, false},
        {"double spaces leave no empty words", u"ja  ja  ja  ja  ja"_s, u"de"_s, true},
    });
}

TEST(HalluzinationTest, OneCharacterMakingUpMoreThanHalfIsInvented)
{
    const QString akzent = u"e\u0301"_s;
    pruefe({
        {"two letters four times each, exactly half", u"abababab"_s, u"de"_s, false},
        {"eight of nine the same", u"aaaaaaaab"_s, u"de"_s, true},
        {"seven identical are too few", u"aaaaaaa"_s, u"de"_s, false},
        {"spaces are removed first", u"aaaa aaaa"_s, u"de"_s, true},
        {"line breaks are characters", u"aaaa\naaaa\n\n\n\n\n\n\nb"_s, u"de"_s, false},
        {"trimmed first", u"ab\n\n\n\n\n\n"_s, u"de"_s, false},
        {"a character as the user sees it: five of eight", akzent.repeated(5) + u"abc"_s, u"de"_s, true},
        {"four of eight accented, exactly half", akzent.repeated(4) + u"wxyz"_s, u"de"_s, false},
        {"an ordinary sentence", u"Wir treffen uns am Montag um zehn Uhr."_s, u"de"_s, false},
    });
}
