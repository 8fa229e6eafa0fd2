#include "recognition/SofortPolitur.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <random>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

Snippet snippet(const QString& trigger, const QString& content)
{
    Snippet s;
    s.trigger = trigger;
    s.content = content;
    return s;
}

DictEntry korrektur(const QString& wrong, const QString& correct)
{
    DictEntry e;
    e.wrong = wrong;
    e.correct = correct;
    e.isTypo = true;
    return e;
}

DictEntry begriff(const QString& correct, const QString& wrong = {})
{
    DictEntry e;
    e.wrong = wrong;
    e.correct = correct;
    e.isTypo = false;
    return e;
}

struct Fall {
    QString text;
    QString erwartet;
    QList<DictEntry> woerterbuch = {};
    QList<Snippet> snippets = {};
    bool laute = true;
};

void pruefeFaelle(const std::vector<Fall>& faelle)
{
    for (const Fall& fall : faelle) {
        EXPECT_EQ(SofortPolitur::anwenden(fall.text, fall.woerterbuch, fall.snippets, fall.laute), fall.erwartet)
            << "Eingabe: " << fall.text.toStdString();
    }
}

// The plain way: one guarded case-insensitive regex per entry over the whole text, the replacement
// taken literally. The clean-up must give exactly what this gives.
QString ersetzeNaiv(const QString& text, const QString& literal, const QString& ersatz)
{
    const QRegularExpression muster(u"(?<![\\p{L}\\p{N}])"_s + QRegularExpression::escape(literal)
                                        + u"(?![\\p{L}\\p{N}])"_s,
                                    QRegularExpression::CaseInsensitiveOption);
    if (!muster.isValid())
        return text;
    QString ergebnis;
    qsizetype bisher = 0;
    for (const QRegularExpressionMatch& m : muster.globalMatch(text)) {
        ergebnis += text.mid(bisher, m.capturedStart() - bisher) + ersatz;
        bisher = m.capturedEnd();
    }
    return ergebnis + text.mid(bisher);
}

QString ersetzeAlleNaiv(QString text, const QList<DictEntry>& woerterbuch, const QList<Snippet>& snippets, bool laute)
{
    for (const Snippet& s : snippets) {
        if (!s.trigger.isEmpty() && !s.content.isEmpty())
            text = ersetzeNaiv(text, s.trigger, s.content);
    }
    for (const DictEntry& e : woerterbuch) {
        if (e.correct.isEmpty())
            continue;
        text = ersetzeNaiv(text, e.isTypo && !e.wrong.isEmpty() ? e.wrong : e.correct, e.correct);
    }
    if (laute) {
        for (const QString& laut :
             {u"ähm"_s, u"ähem"_s, u"äh"_s, u"öh"_s, u"öhm"_s, u"hmm"_s, u"mhm"_s, u"ehm"_s, u"em"_s})
            text = ersetzeNaiv(text, laut, {});
    }
    return text;
}

// With nothing to replace, `anwenden` only tidies, capitalises and trims; so the naive replacements
// followed by that must equal the whole clean-up.
QString referenz(const QString& text, const QList<DictEntry>& woerterbuch, const QList<Snippet>& snippets, bool laute)
{
    return SofortPolitur::anwenden(ersetzeAlleNaiv(text, woerterbuch, snippets, laute), {}, {}, false);
}

} // namespace

TEST(SofortPoliturTest, EverydayDictations)
{
    const Snippet mfg = snippet(u"mfg"_s, u"Mit freundlichen Grüßen"_s);
    pruefeFaelle({
        {u""_s, u""_s},
        {u" \t\n  \n "_s, u""_s},
        {u"ähm also ähm, ich komme"_s, u"Also, ich komme"_s},
        {u"ähm also ähm, ich komme"_s, u"Ähm also ähm, ich komme"_s, {}, {}, false},
        {u"ähmm gut"_s, u"Ähmm gut"_s},
        {u"das äh2 hier"_s, u"Das äh2 hier"_s},
        {u"ja äh, gut"_s, u"Ja, gut"_s},
        {u"äh,"_s, u","_s},
        {u"hallo welt. wie geht's?"_s, u"Hallo welt. Wie geht's?"_s},
        {u"z.b. das"_s, u"Z. B. Das"_s},
        {u"Warte..."_s, u"Warte."_s},
        {u"Ja!!"_s, u"Ja!"_s},
        {u"„hallo"_s, u"„Hallo"_s},
        {u"(hallo"_s, u"(hallo"_s},
        {u"3 äpfel"_s, u"3 äpfel"_s},
        {u"iPhone ist gut. eBay auch."_s, u"iPhone ist gut. eBay auch."_s},
        {u"Danke, MFG"_s, u"Danke, Mit freundlichen Grüßen"_s, {}, {mfg}},
        {u"danke mfgx"_s, u"Danke mfgx"_s, {}, {mfg}},
        {u"danke mfg"_s, u"Danke mfg"_s, {}, {snippet(u"mfg"_s, u""_s)}},
        {u"ich nutze Chat GPT"_s, u"Ich nutze ChatGPT"_s, {korrektur(u"chat gpt"_s, u"ChatGPT"_s)}},
        {u"mit chatgpt und chatgpts"_s, u"Mit ChatGPT und chatgpts"_s, {begriff(u"ChatGPT"_s)}},
        {u"a\n\n\n\nb  \nc"_s, u"A\n\nB\nC"_s},
    });
}

// Addresses, file names and numbers hold marks that end no sentence: they stay as dictated, while a
// real sentence end beside them is still mended.
TEST(SofortPoliturTest, AddressesFileNamesAndNumbersStayWhole)
{
    const Snippet adresse = snippet(u"meine adresse"_s, u"anna@example.org"_s);
    pruefeFaelle({
        {u"anna@example.org"_s, u"anna@example.org"_s},
        {u"meine adresse"_s, u"anna@example.org"_s, {}, {adresse}},
        {u"schreib an meine adresse. danke"_s, u"Schreib an anna@example.org. Danke"_s, {}, {adresse}},
        {u"mail an anna.berg@example.co.uk, bitte"_s, u"Mail an anna.berg@example.co.uk, bitte"_s},
        {u"siehe www.example.org"_s, u"Siehe www.example.org"_s},
        {u"www.example.org ist gut"_s, u"www.example.org ist gut"_s},
        {u"lies https://example.org/a.b?x=1,y. dann gut"_s, u"Lies https://example.org/a.b?x=1,y. Dann gut"_s},
        {u"der bericht.pdf liegt bei"_s, u"Der bericht.pdf liegt bei"_s},
        {u"öffne (bericht.pdf). danach"_s, u"Öffne (bericht.pdf). Danach"_s},
        {u"es sind 3.5 kilo. mehr nicht"_s, u"Es sind 3.5 kilo. Mehr nicht"_s},
        {u"das war gut.Dann kam er"_s, u"Das war gut. Dann kam er"_s},
        {u"z.b. das"_s, u"Z. B. Das"_s},
        {u"ja,klar"_s, u"Ja, klar"_s},
    });
}

TEST(SofortPoliturTest, ReplacementsAreInsertedLiterally)
{
    pruefeFaelle({
        {u"der pfad ist da"_s, u"Der C:\\Nutzer\\$1\\1 ist da"_s, {}, {snippet(u"pfad"_s, u"C:\\Nutzer\\$1\\1"_s)}},
        {u"das kostet geld"_s, u"Das kostet $1,\\1 $0 €"_s, {korrektur(u"geld"_s, u"$1,\\1 $0 €"_s)}},
        {u"nimm A\\B jetzt"_s, u"Nimm a\\b jetzt"_s, {begriff(u"a\\b"_s)}},
        {u"ein x hier"_s, u"Ein \\\\ ${1} hier"_s, {}, {snippet(u"x"_s, u"\\\\ ${1}"_s)}},
        {u"ein x hier"_s, u"Ein \\ hier"_s, {}, {snippet(u"x"_s, u"\\"_s)}},
    });
}

TEST(SofortPoliturTest, LiteralsMatchOnlyAsWholeWordsIgnoringCase)
{
    const QList<Snippet> mfg{snippet(u"mfg"_s, u"X"_s)};
    const QList<Snippet> anrede{snippet(u"sehr geehrte"_s, u"Liebe"_s)};
    const QList<Snippet> oel{snippet(u"öl"_s, u"Olivenöl"_s)};
    pruefeFaelle({
        {u"mfg"_s, u"X"_s, {}, mfg},
        {u"ja MfG."_s, u"Ja X."_s, {}, mfg},
        {u"ja-mfg-ja"_s, u"Ja-X-ja"_s, {}, mfg},
        {u"ja_mfg_ja"_s, u"Ja_X_ja"_s, {}, mfg},
        {u"mfg's 'mfg'"_s, u"X's 'X'"_s, {}, mfg},
        {u"mfg xmfg mfgx mfg2 2mfg mfgé émfg"_s, u"X xmfg mfgx mfg2 2mfg mfgé émfg"_s, {}, mfg},
        {u"mfg mfg,mfg"_s, u"X X, X"_s, {}, mfg},
        {u"Sehr geehrte Frau"_s, u"Liebe Frau"_s, {}, anrede},
        {u"sehr  geehrte Frau"_s, u"Sehr geehrte Frau"_s, {}, anrede},
        {u"sehr-geehrte Frau"_s, u"Sehr-geehrte Frau"_s, {}, anrede},
        {u"das ÖL und der ölwechsel"_s, u"Das Olivenöl und der ölwechsel"_s, {}, oel},
        // Characters of the pattern language are plain characters of the literal.
        {u"ich mag C++ sehr"_s, u"Ich mag Cpp sehr"_s, {}, {snippet(u"c++"_s, u"Cpp"_s)}},
        {u"abc und .* hier"_s, u"Abc und alles hier"_s, {}, {snippet(u".*"_s, u"alles"_s)}},
        {u"ab (x) und x"_s, u"Ab y und x"_s, {}, {snippet(u"(x)"_s, u"y"_s)}},
    });
}

TEST(SofortPoliturTest, StepsRunInOrderEachOnThePreviousResult)
{
    pruefeFaelle({
        // Later snippets see what earlier ones inserted, not the other way round.
        {u"a1"_s, u"Fertig text"_s, {}, {snippet(u"a1"_s, u"b1 text"_s), snippet(u"b1"_s, u"fertig"_s)}},
        {u"a1"_s, u"B1"_s, {}, {snippet(u"b1"_s, u"fertig"_s), snippet(u"a1"_s, u"b1"_s)}},
        // The dictionary works on the snippets' output, entry after entry.
        {u"sig"_s, u"Gesendet mit Velmora"_s, {begriff(u"Velmora"_s)}, {snippet(u"sig"_s, u"gesendet mit velmora"_s)}},
        {u"eins"_s, u"Drei"_s, {korrektur(u"eins"_s, u"zwei"_s), korrektur(u"zwei"_s, u"drei"_s)}},
        {u"eins"_s, u"Zwei"_s, {korrektur(u"zwei"_s, u"drei"_s), korrektur(u"eins"_s, u"zwei"_s)}},
        // Filler sounds go after the dictionary, so a correction into one is removed as well.
        {u"ok hm ja"_s, u"Ok ja"_s, {korrektur(u"hm"_s, u"ähm"_s)}},
        // Neighbouring replacements can join into one word, which a later snippet matches.
        {u"x --"_s, u"X ok"_s, {}, {snippet(u"-"_s, u"ab"_s), snippet(u"abab"_s, u"ok"_s)}},
        // A snippet that leaves two words side by side is tidied afterwards.
        {u"ja leer , gut"_s, u"Ja, gut"_s, {}, {snippet(u"leer"_s, u" "_s)}},
    });
}

TEST(SofortPoliturTest, DictionaryEntryKinds)
{
    pruefeFaelle({
        {u"ich nutze velmora"_s, u"Ich nutze Velmora"_s, {korrektur(u""_s, u"Velmora"_s)}},
        {u"welmora und VELMORA"_s, u"Welmora und Velmora"_s, {begriff(u"Velmora"_s, u"welmora"_s)}},
        {u"ein x"_s, u"Ein x"_s, {korrektur(u"x"_s, u""_s)}},
        {u"ein iphone"_s, u"Ein iPhone"_s, {begriff(u"iPhone"_s)}},
        {u"ein iphonex"_s, u"Ein iphonex"_s, {begriff(u"iPhone"_s)}},
        {u"ich nutze Chat GPT"_s, u"Ich nutze Chat GPT"_s, {begriff(u"ChatGPT"_s, u"chat gpt"_s)}},
    });
}

TEST(SofortPoliturTest, FillerSoundsAreRemovedAsWholeWordsOnlyWhenAsked)
{
    for (const QString& laut :
         {u"ähm"_s, u"ähem"_s, u"äh"_s, u"öh"_s, u"öhm"_s, u"hmm"_s, u"mhm"_s, u"ehm"_s, u"em"_s}) {
        EXPECT_EQ(SofortPolitur::anwenden(u"ja "_s + laut + u" gut"_s, {}, {}, true), u"Ja gut"_s)
            << laut.toStdString();
        EXPECT_EQ(SofortPolitur::anwenden(u"ja "_s + laut.toUpper() + u" gut"_s, {}, {}, true), u"Ja gut"_s)
            << laut.toStdString();
        EXPECT_EQ(SofortPolitur::anwenden(u"ja "_s + laut + u" gut"_s, {}, {}, false), u"Ja "_s + laut + u" gut"_s)
            << laut.toStdString();
    }
    pruefeFaelle({
        {u"emil hmmm ähemx"_s, u"Emil hmmm ähemx"_s},
        {u"ähm. ähm"_s, u"."_s},
    });
}

TEST(SofortPoliturTest, SpacingAndPunctuationAreTidied)
{
    std::vector<Fall> faelle{
        {u"a  b\t\tc"_s, u"A b c"_s},
        {u"ja , gut ."_s, u"Ja, gut."_s},
        {u"ja , , gut"_s, u"Ja, gut"_s},
        {u"ja; ; ;gut"_s, u"Ja; gut"_s},
        {u"was?!"_s, u"Was?!"_s},
        {u"ende. ,weiter"_s, u"Ende, weiter"_s},
        {u"ja,. gut"_s, u"Ja. Gut"_s},
        {u"ja.,. gut"_s, u"Ja. Gut"_s},
        {u"ja,gut"_s, u"Ja, gut"_s},
        {u"ja:gut"_s, u"Ja: gut"_s},
        {u"3,5 und 2.0"_s, u"3,5 und 2.0"_s},
        {u"a \nb"_s, u"A\nB"_s},
        {u"a\t\n b"_s, u"A\n B"_s},
        {u"a\n\nb"_s, u"A\n\nB"_s},
        {u"a\n\n\nb"_s, u"A\n\nB"_s},
        {u"  a  "_s, u"A"_s},
    };
    for (Fall& fall : faelle)
        fall.laute = false;
    pruefeFaelle(faelle);
}

TEST(SofortPoliturTest, SentenceStartsAreCapitalised)
{
    pruefeFaelle({
        {u"ok. ja! gut? na"_s, u"Ok. Ja! Gut? Na"_s},
        {u"hallo\nwelt"_s, u"Hallo\nWelt"_s},
        {u"ja.\n\nnein"_s, u"Ja.\n\nNein"_s},
        {u"„hallo“ sagte er"_s, u"„Hallo“ sagte er"_s},
        {u"\"hallo\" sagte er"_s, u"\"Hallo\" sagte er"_s},
        {u"ja. „ \"na"_s, u"Ja. „ \"Na"_s},
        {u"»hallo«"_s, u"»hallo«"_s},
        {u"- hallo"_s, u"- hallo"_s},
        {u"👋 hallo"_s, u"👋 hallo"_s},
        {u"1. platz"_s, u"1. Platz"_s},
        {u"über alles"_s, u"Über alles"_s},
        {u"ja2b und"_s, u"Ja2b und"_s},
        {u"a2B und"_s, u"a2B und"_s},
        {u"USA und eBay"_s, u"USA und eBay"_s},
        // A capital of two characters is left out; the word still ends the sentence start.
        {u"ßo. ﬁx. ja"_s, u"ßo. ﬁx. Ja"_s},
        {u"ǉubljana"_s, u"Ǉubljana"_s},
        // A combining accent stays on its letter.
        {u"e\u0301lan"_s, u"E\u0301lan"_s},
        {u"𐐨𐐯 ok"_s, u"𐐀𐐯 ok"_s},
    });
}

// Characters whose case partners are not simply "the other case": the result must be that of the
// naive regex, whatever the index believes.
TEST(SofortPoliturTest, UnusualCasePartnersMatchAsTheRegexDoes)
{
    pruefeFaelle({
        {u"die STRAẞE"_s, u"Die Straße"_s, {begriff(u"Straße"_s)}},
        {u"die STRASSE"_s, u"Die STRASSE"_s, {begriff(u"Straße"_s)}},
        {u"ins \u212Aino"_s, u"Ins Kino"_s, {begriff(u"Kino"_s)}},
        {u"die ſonne"_s, u"Die Sonne"_s, {begriff(u"Sonne"_s)}},
        {u"ein λογος"_s, u"Ein ΛΟΓΟΣ"_s, {begriff(u"ΛΟΓΟΣ"_s)}},
        {u"ein 𐐀𐐇"_s, u"Ein x"_s, {korrektur(u"𐐨𐐯"_s, u"x"_s)}},
        // "ͅ" (U+0345) is no letter, yet matches "ι": inserted by a snippet, it is still found.
        {u"z q"_s, u"Z ok"_s, {korrektur(u"αι"_s, u"ok"_s)}, {snippet(u"q"_s, u"α\u0345"_s)}},
    });

    const QList<std::pair<QString, QString>> paare{
        {u"α\u0345"_s, u"αι"_s},
        {u"αι"_s, u"α\u0345"_s},
        {u"x α\u0345 αι y"_s, u"αι"_s},
        {u"İstanbul"_s, u"istanbul"_s},
        {u"ıi"_s, u"II"_s},
        {u"ⓐb"_s, u"Ⓐb"_s},
        {u"b ⓐ"_s, u"b"_s},
        {u"µ"_s, u"μ"_s},
        {u"ﬁx"_s, u"fix"_s},
        {u"ǅ"_s, u"ǆ"_s},
        {u"ϐ"_s, u"β"_s},
        {u"ẞ"_s, u"ß"_s},
    };
    for (const auto& [text, literal] : paare) {
        for (const QList<DictEntry>& woerterbuch : {QList<DictEntry>{korrektur(literal, u"ok"_s)},
                                                    QList<DictEntry>{korrektur(u"b"_s, u"bb"_s), begriff(literal)}}) {
            EXPECT_EQ(SofortPolitur::anwenden(u"z "_s + text, woerterbuch, {}, false),
                      referenz(u"z "_s + text, woerterbuch, {}, false))
                << text.toStdString() << " / " << literal.toStdString();
        }
    }
}

TEST(SofortPoliturTest, BrokenTextOrLiteralsNeverFail)
{
    const QString einsam(QChar(0xD800));
    EXPECT_EQ(SofortPolitur::anwenden(u"ja mfg"_s, {begriff(einsam)}, {snippet(einsam, u"x"_s)}, true), u"Ja mfg"_s);
    // A lone surrogate becomes the replacement character and no longer switches the clean-up off.
    EXPECT_EQ(SofortPolitur::anwenden(u"ja  ,  mfg ähm "_s + einsam, {}, {snippet(u"mfg"_s, u"X"_s)}, true),
              u"Ja, X \uFFFD"_s);
    EXPECT_EQ(SofortPolitur::anwenden(u"a mfg"_s, {}, {snippet(u"mfg"_s, u"X"_s + einsam)}, false), u"A X\uFFFD"_s);
}

// The strongest guard for the word index: random dictations, snippets and dictionaries with overlapping
// literals, case variants and awkward characters, against the naive algorithm.
TEST(SofortPoliturTest, SameResultAsTheNaiveAlgorithmOnRandomInput)
{
    const QStringList haeufig{
        u"straße"_s,  u"strasse"_s, u"öl"_s,  u"über"_s, u"ähm"_s,    u"äh"_s,    u"em"_s,    u"chat"_s, u"gpt"_s,
        u"chatgpt"_s, u"iPhone"_s,  u"mfg"_s, u"z.b."_s, u"e-mail"_s, u"mail"_s,  u"café"_s,  u"ja"_s,   u"nein"_s,
        u"gut"_s,     u"2"_s,       u"x2"_s,  u"ich"_s,  u"du"_s,     u"Grüße"_s, u"ärger"_s, u"$1"_s,   u"\\1"_s,
    };
    const QStringList selten{
        u"STRAẞE"_s,   u"ſonne"_s,   u"sonne"_s, u"\u212Aino"_s, u"kino"_s,    u"λογος"_s, u"ΛΟΓΟΣ"_s,
        u"İstanbul"_s, u"ı"_s,       u"c++"_s,   u"\\"_s,        u"-"_s,       u"'s"_s,    u"𐐀𐐇"_s,
        u"𐐨𐐯"_s,       u"α\u0345"_s, u"αι"_s,    u"ⓐ"_s,         u"e\u0301"_s, u"ﬁx"_s,
    };
    std::mt19937 zufall(20240611);
    const auto bis = [&](int n) { return int(zufall() % unsigned(n + 1)); };
    const auto wort = [&] {
        QString w = bis(9) == 0 ? selten[bis(selten.size() - 1)] : haeufig[bis(haeufig.size() - 1)];
        switch (bis(4)) {
        case 0:
            return w.toUpper();
        case 1:
            return w.toLower();
        case 2:
            return w.left(1).toUpper() + w.mid(1);
        default:
            return w;
        }
    };
    const auto woerter = [&](int von, int hoechstens, const QStringList& trenner) {
        const int anzahl = von + bis(hoechstens - von);
        QString text;
        for (int i = 0; i < anzahl; ++i)
            text += (i > 0 ? trenner[bis(trenner.size() - 1)] : QString()) + wort();
        return text;
    };
    const QStringList textTrenner{u" "_s, u" "_s, u" "_s, u" "_s, u", "_s, u"-"_s, u". "_s, u"\n"_s, u"  "_s};
    const QStringList literalTrenner{u" "_s, u" "_s, u"-"_s, u"_"_s};

    int mitErsetzung = 0;
    for (int runde = 0; runde < 1500; ++runde) {
        const QString text = woerter(0, 30, textTrenner);
        QList<Snippet> snippets;
        for (int i = bis(8); i > 0; --i)
            snippets.append(snippet(woerter(0, 2, literalTrenner), woerter(0, 3, literalTrenner)));
        QList<DictEntry> woerterbuch;
        for (int i = bis(10); i > 0; --i) {
            DictEntry e = korrektur(woerter(0, 2, literalTrenner), woerter(0, 2, literalTrenner));
            e.isTypo = bis(2) > 0;
            woerterbuch.append(e);
        }
        const bool laute = bis(1) == 1;

        const QString erwartet = referenz(text, woerterbuch, snippets, laute);
        ASSERT_EQ(SofortPolitur::anwenden(text, woerterbuch, snippets, laute), erwartet)
            << "Runde " << runde << ", Text: " << text.toStdString();
        if (ersetzeAlleNaiv(text, woerterbuch, snippets, laute) != text)
            ++mitErsetzung;
    }
    // The inputs must really exercise replacements, or the comparison proves nothing.
    EXPECT_GT(mitErsetzung, 300);
}

// The tidying rules as patterns, applied one after the other: the clean-up's own walks must give what
// they give, on marks, spaces and line breaks in any mix.
QString raeumeAufMitMustern(QString text)
{
    const std::pair<const char16_t*, const char16_t*> regeln[] = {
        {u"[ \\t]+", u" "},       {u" +([,.;:!?])", u"\\1"}, {u"([,.;:!?]) *\\1+", u"\\1"},
        {u"\\. *,", u","},        {u", *\\.", u"."},         {u"([,.;:!?])(?=[\\p{L}])", u"\\1 "},
        {u" +\\n", u"\n"},        {u"\\n{3,}", u"\n\n"},
    };
    for (const auto& [muster, ersatz] : regeln)
        text.replace(QRegularExpression(QString::fromUtf16(muster)), QString::fromUtf16(ersatz));
    return text;
}

TEST(SofortPoliturTest, TidyingGivesWhatThePatternsGiveOnRandomInput)
{
    // Capitals and digits only, which no sentence start changes.
    const QStringList teile{u" "_s, u" "_s, u"\t"_s, u"\n"_s, u","_s, u"."_s, u";"_s, u":"_s,
                            u"!"_s, u"?"_s, u"B"_s, u"Ä"_s, u"1"_s, u"𐐀"_s};
    std::mt19937 zufall(4711);
    for (int runde = 0; runde < 3000; ++runde) {
        QString text;
        for (int i = int(zufall() % 25); i > 0; --i)
            text += teile[int(zufall() % unsigned(teile.size()))];
        ASSERT_EQ(SofortPolitur::anwenden(text, {}, {}, false), raeumeAufMitMustern(text).trimmed())
            << "Runde " << runde << ": " << text.toStdString();
    }
}

TEST(SofortPoliturTest, LongRunsOfMarksAreTidiedToo)
{
    // The pattern engine gives up on such runs and reads that as "no match"; the clean-up never does.
    for (const qsizetype anzahl : {qsizetype(3), qsizetype(70'000), qsizetype(200'000)}) {
        EXPECT_EQ(SofortPolitur::anwenden(u"ja"_s + QString(anzahl, u'!'), {}, {}, false), u"Ja!"_s) << anzahl;
        EXPECT_EQ(SofortPolitur::anwenden(u"ja"_s + QString(anzahl, u'.') + u"gut"_s, {}, {}, false), u"Ja. Gut"_s)
            << anzahl;
    }
}

TEST(SofortPoliturTest, RunsOnManyThreadsAtOnce)
{
    const QList<DictEntry> woerterbuch{begriff(u"ChatGPT"_s), korrektur(u"velmoa"_s, u"Velmora"_s)};
    const QList<Snippet> snippets{snippet(u"mfg"_s, u"Mit freundlichen Grüßen"_s)};
    const auto eingabe = [](int n) { return u"ähm chatgpt und velmoa, mfg %1"_s.arg(n); };
    const auto erwartet = [](int n) { return u"ChatGPT und Velmora, Mit freundlichen Grüßen %1"_s.arg(n); };

    std::vector<int> fehler(8, 0);
    std::vector<std::thread> threads;
    threads.reserve(fehler.size());
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                const int n = t * 1000 + i;
                if (SofortPolitur::anwenden(eingabe(n), woerterbuch, snippets, true) != erwartet(n))
                    ++fehler[t];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(fehler, std::vector<int>(8, 0));
}
