// Reading the user's text files: lines, fields, the dictionary's and the snippets' entries, notes
// from Markdown, strict UTF-8 and the size limit.
#include "settings/Importregeln.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

QStringList woerter(const QList<DictEntry>& liste)
{
    QStringList texte;
    for (const DictEntry& e : liste)
        texte.append(e.wrong + u'|' + e.correct + (e.isTypo ? u"|typo"_s : u""_s));
    return texte;
}

} // namespace

TEST(ImportregelnTest, LinesEndAtLineFeedsWithOrWithoutCarriageReturn)
{
    EXPECT_EQ(Importregeln::zeilen(u"a\nb\n\nc"_s), (QStringList{u"a"_s, u"b"_s, u""_s, u"c"_s}));
    EXPECT_EQ(Importregeln::zeilen(u"a\r\nb\r\n\r\nc"_s), Importregeln::zeilen(u"a\nb\n\nc"_s));
    // A carriage return elsewhere stays in the line.
    EXPECT_EQ(Importregeln::zeilen(u"a\rb"_s), QStringList{u"a\rb"_s});
}

TEST(ImportregelnTest, FieldsSplitAtEverySeparatorAndLoseQuotesAndBlanks)
{
    struct Fall {
        QString zeile;
        QStringList felder;
    };
    const Fall faelle[] = {
        {u"a,b;c\td"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
        {u"  eins ,, ;\t zwei  "_s, {u"eins"_s, u"zwei"_s}},
        {u"\"a, b\""_s, {u"a"_s, u"b"_s}},
        {u"\"Zitat\";\" \""_s, {u"Zitat"_s}},
        {u",;\t"_s, {}},
        {u""_s, {}},
        {u"Wort"_s, {u"Wort"_s}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Importregeln::felder(f.zeile), f.felder) << f.zeile.toStdString();
}

TEST(ImportregelnTest, DictionaryLinesGiveTermsAndPairsOnceEach)
{
    DictEntry alt;
    alt.wrong = u"welmora"_s;
    alt.correct = u"Velmora"_s;
    const auto zuwachs = Importregeln::woerterbuch(
        {alt}, u"Kubernetes\nwelmora;Velmora\nteh; the; mehr\n\n\"a, b\"\nteh;the\nKubernetes\n"_s);
    EXPECT_EQ(zuwachs.neu, 3);
    EXPECT_EQ(woerter(zuwachs.liste),
              (QStringList{u"welmora|Velmora|typo"_s, u"|Kubernetes"_s, u"teh|the|typo"_s, u"a|b|typo"_s}));

    const auto nochmal = Importregeln::woerterbuch(zuwachs.liste, u"Kubernetes\nteh;the"_s);
    EXPECT_EQ(nochmal.neu, 0);
    EXPECT_EQ(nochmal.liste, zuwachs.liste);
}

TEST(ImportregelnTest, SnippetLinesNeedATriggerAndContentAndJoinTheRest)
{
    Snippet alt;
    alt.trigger = u"mfg"_s;
    alt.content = u"Mit freundlichen Grüßen"_s;
    const auto zuwachs =
        Importregeln::bausteine({alt}, u"allein\nadr; Hauptstraße 1; Berlin\nmfg;anders\nadr;zweimal\n"_s);
    EXPECT_EQ(zuwachs.neu, 1);
    ASSERT_EQ(zuwachs.liste.size(), 2);
    EXPECT_EQ(zuwachs.liste[1].trigger, u"adr"_s);
    EXPECT_EQ(zuwachs.liste[1].content, u"Hauptstraße 1, Berlin"_s);
    EXPECT_EQ(zuwachs.liste[0], alt);
}

TEST(ImportregelnTest, StatusTexts)
{
    EXPECT_EQ(Importregeln::sammelStand(0), u"nichts Neues gefunden"_s);
    EXPECT_EQ(Importregeln::sammelStand(1), u"1 Eintrag übernommen"_s);
    EXPECT_EQ(Importregeln::sammelStand(12), u"12 Einträge übernommen"_s);
    EXPECT_EQ(Importregeln::notizStand(0, 0), u"nichts übernommen"_s);
    EXPECT_EQ(Importregeln::notizStand(1, 0), u"1 Notiz übernommen"_s);
    EXPECT_EQ(Importregeln::notizStand(2, 1), u"2 Notizen übernommen, 1 Datei nicht lesbar"_s);
    EXPECT_EQ(Importregeln::notizStand(0, 3), u"nichts übernommen, 3 Dateien nicht lesbar"_s);
    EXPECT_EQ(Importregeln::notizStand(1, 1), u"1 Notiz übernommen, 1 Datei nicht lesbar"_s);
}

TEST(ImportregelnTest, NotesTakeAHeadingAsTitleElseTheFileName)
{
    const QDateTime datum = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    struct Fall {
        QString text;
        QString titel;
        QString mitschrift;
    };
    const Fall faelle[] = {
        {u"## Planung Q3\n\nBudget\nLaunch\n\n"_s, u"Planung Q3"_s, u"Budget\nLaunch"_s},
        {u"#\nRest"_s, u""_s, u"Rest"_s},
        {u"#\t# Titel  \r\nText"_s, u"Titel"_s, u"Text"_s},
        {u"  Ohne Überschrift\n# später\n"_s, u"notes.tar"_s, u"  Ohne Überschrift\n# später\n"_s},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        const std::optional<Notiz> notiz = Importregeln::notiz(f.text, u"notes.tar"_s, datum);
        ASSERT_TRUE(notiz);
        EXPECT_EQ(notiz->titel, f.titel);
        EXPECT_EQ(notiz->mitschrift, f.mitschrift);
        EXPECT_EQ(notiz->art, u"mitschrift"_s);
        EXPECT_EQ(notiz->datum, datum);
        EXPECT_TRUE(notiz->gedanken.isEmpty() && notiz->zusammenfassung.isEmpty() && notiz->freigabeToken.isEmpty()
                    && notiz->freigabeLink.isEmpty());
    }
    EXPECT_EQ(Importregeln::notiz(u" \n\r\n\t\n"_s, u"leer"_s, datum), std::nullopt);
}

TEST(ImportregelnTest, OnlyStrictUtf8OfAtMostTenMebibytesIsRead)
{
    QTemporaryDir ordner;
    const auto datei = [&](const QString& name, const QByteArray& inhalt) {
        const QString pfad = ordner.filePath(name);
        TempHome::write(pfad, inhalt);
        return pfad;
    };
    EXPECT_EQ(Importregeln::textLesen(datei(u"bom.csv"_s, "\xEF\xBB\xBFWort;Wörter")), u"Wort;Wörter"_s);
    EXPECT_EQ(Importregeln::textLesen(datei(u"latin1.csv"_s, "Gr\xFC\xDF""e")), std::nullopt);
    EXPECT_EQ(Importregeln::textLesen(datei(u"halb.csv"_s, "ab\xC3")), std::nullopt);
    EXPECT_EQ(Importregeln::textLesen(ordner.filePath(u"fehlt.csv"_s)), std::nullopt);
    EXPECT_EQ(Importregeln::textLesen(ordner.path()), std::nullopt);

    QByteArray grenze(Importregeln::hoechstGroesse, 'a');
    EXPECT_EQ(Importregeln::textLesen(datei(u"genau.txt"_s, grenze))->size(), Importregeln::hoechstGroesse);
    grenze.append('a');
    EXPECT_EQ(Importregeln::textLesen(datei(u"zu-gross.txt"_s, grenze)), std::nullopt);

    const Importregeln::Textdatei nul = Importregeln::textdatei(datei(u"nul.csv"_s, QByteArray("a;b\0c", 5)));
    EXPECT_EQ(nul.text, std::nullopt);
    EXPECT_EQ(nul.grund, u"„nul.csv“ enthält Nullzeichen und ist keine Textdatei."_s);
    EXPECT_EQ(Importregeln::textdatei(ordner.path()).grund,
              u"„"_s + QFileInfo(ordner.path()).fileName() + u"“ ist ein Ordner, keine Datei."_s);

    EXPECT_EQ(Importregeln::unlesbar(u"/irgendwo/x.csv"_s),
              u"„x.csv“ ist keine lesbare UTF-8-Textdatei (höchstens 10 MB)."_s);
}

// The dictionary takes 10,000 entries and the snippets 2,000, counting those there already; a file
// that would go beyond stops at once and says so (lines already there do not count).
TEST(ImportregelnTest, TheListsTakeEntriesUpToWhatTheyAreBuiltFor)
{
    const auto zeilen = [](const QString& vorsatz, int anzahl) {
        QString text;
        for (int i = 0; i < anzahl; ++i)
            text += vorsatz + QString::number(i) + u";Inhalt\n"_s;
        return text;
    };
    QList<DictEntry> woerter;
    for (int i = 0; i < Importregeln::hoechstWoerterbuch - 10; ++i) {
        DictEntry e;
        e.wrong = u"alt"_s + QString::number(i);
        e.correct = u"Inhalt"_s;
        woerter.append(e);
    }
    QList<Snippet> bausteine;
    for (int i = 0; i < Importregeln::hoechstBausteine - 5; ++i) {
        Snippet s;
        s.trigger = u"alt"_s + QString::number(i);
        bausteine.append(s);
    }
    const struct {
        const char* was;
        bool woerterbuch;
        QString text;
        bool zuViele;
        int neu;
    } faelle[] = {
        {"dictionary up to its limit", true, zeilen(u"neu"_s, 10) + zeilen(u"alt"_s, 100), false, 10},
        {"dictionary beyond", true, zeilen(u"neu"_s, 11), true, 10},
        {"snippets up to their limit", false, zeilen(u"neu"_s, 5) + zeilen(u"alt"_s, 100), false, 5},
        {"snippets beyond", false, zeilen(u"neu"_s, 6), true, 5},
    };
    const auto einlesen = [&](bool woerterbuch, const QString& text) {
        if (woerterbuch) {
            const auto z = Importregeln::woerterbuch(woerter, text);
            return std::pair{z.zuViele, z.neu};
        }
        const auto z = Importregeln::bausteine(bausteine, text);
        return std::pair{z.zuViele, z.neu};
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(einlesen(fall.woerterbuch, fall.text), std::pair(fall.zuViele, fall.neu));
    }
    EXPECT_EQ(Importregeln::zuVieleStand(false, u"/x/b.csv"_s),
              u"Es gibt höchstens 2.000 Bausteine, mit „b.csv“ wären es mehr: nichts übernommen."_s);
}
