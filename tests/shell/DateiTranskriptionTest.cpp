// The file-transcription window's rules without a desktop: its texts, which dropped and sent files
// reach the transcriber, the patterns of the open panel.
#include "shell/DateiTranskription.h"
#include "shell/Dateidialoge.h"
#include "app/Transkriptionsdienst.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

TEST(DateiTranskriptionTest, CostLineTruncatesTheMinutesAndChangesRateAboveFiveMinutes)
{
    const struct {
        double sekunden;
        QString zeile;
    } faelle[] = {
        {90, u"1 min Audio · ca. 0.3 Cent"_s},
        {300, u"5 min Audio · ca. 0.9 Cent"_s},
        {301, u"5 min Audio · ca. 0.3 Cent"_s},
        {3600, u"60 min Audio · ca. 4.0 Cent"_s},
        {59.9, u"0 min Audio · ca. 0.2 Cent"_s},
        {0, u"0 min Audio · ca. 0.0 Cent"_s},
        // 37 hours, the longest a conversion holds: still whole minutes, no exponent.
        {133200, u"2220 min Audio · ca. 148.0 Cent"_s},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(dateitranskription::costLine(fall.sekunden), fall.zeile) << fall.sekunden;
}

TEST(DateiTranskriptionTest, CostLineKeepsItsDecimalPointInAGermanLocale)
{
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(dateitranskription::costLine(3600), u"60 min Audio · ca. 4.0 Cent"_s);
    QLocale::setDefault(vorher);
}

TEST(DateiTranskriptionTest, WordsAreSplitAtSpacesOnly)
{
    const struct {
        QString text;
        int woerter;
    } faelle[] = {
        {u"Hallo  Welt\nneu"_s, 2},
        {u""_s, 0},
        {u"   "_s, 0},
        {u" ein Wort "_s, 2},
        {u"Tab\tgetrennt und\u00A0geschützt"_s, 2},
        {u"eins zwei drei"_s, 3},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(dateitranskription::wortzahl(fall.text), fall.woerter) << fall.text.toStdString();
}

TEST(DateiTranskriptionTest, SubLineNamesThePieceBeingRecognised)
{
    const struct {
        int fertig;
        int gesamt;
        QString zeile;
    } faelle[] = {
        {0, 0, u"Einen Moment"_s},      {0, 1, u"Einen Moment"_s},      {1, 1, u"Einen Moment"_s},
        {0, 3, u"Abschnitt 1 von 3"_s}, {1, 3, u"Abschnitt 2 von 3"_s}, {3, 3, u"Abschnitt 3 von 3"_s},
        {0, 2, u"Abschnitt 1 von 2"_s},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(dateitranskription::unterzeile(fall.fertig, fall.gesamt), fall.zeile)
            << fall.fertig << "/" << fall.gesamt;
}

TEST(DateiTranskriptionTest, SummaryTitleAndBar)
{
    EXPECT_EQ(dateitranskription::zusammenfassung(u"Hallo  Welt\nneu"_s, 90),
              u"2 Wörter · 1 min Audio · ca. 0.3 Cent"_s);
    EXPECT_EQ(dateitranskription::zusammenfassung(u""_s, 0), u"0 Wörter · 0 min Audio · ca. 0.0 Cent"_s);
    EXPECT_EQ(dateitranskription::zusammenfassung(u"Hallo"_s, 0), u"1 Wort · 0 min Audio · ca. 0.0 Cent"_s);
    EXPECT_EQ(dateitranskription::vorbereitenTitel(u"Interview.mp3"_s), u"Bereite „Interview.mp3“ vor …"_s);

    const struct {
        QString art;
        int gesamt;
        bool balken;
    } faelle[] = {
        {u"transcribing"_s, 1, false}, {u"transcribing"_s, 2, true}, {u"transcribing"_s, 7, true},
        {u"preparing"_s, 3, false},    {u"polishing"_s, 3, false},   {u"finished"_s, 3, false},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(dateitranskription::balkenSichtbar(fall.art, fall.gesamt), fall.balken)
            << fall.art.toStdString() << " " << fall.gesamt;
}

TEST(DateiTranskriptionTest, ADropHandsOnlyItsFirstItemAndOnlyAFile)
{
    const QUrl a = QUrl::fromLocalFile(u"/tmp/a.wav"_s);
    const QUrl b = QUrl::fromLocalFile(u"/tmp/b.wav"_s);
    EXPECT_EQ(dateitranskription::abgelegteDatei({a, b}), a);
    EXPECT_EQ(dateitranskription::abgelegteDatei({}), std::nullopt);
    EXPECT_EQ(dateitranskription::abgelegteDatei({QUrl(u"https://example.org/a.wav"_s), a}), std::nullopt);
    EXPECT_EQ(dateitranskription::abgelegteDatei({QUrl(u"sftp://host/a.wav"_s)}), std::nullopt);
}

TEST(DateiTranskriptionTest, TheCommandLineNamesItsFilesAsAddresses)
{
    const QString ordner = u"/home/nutzer/Aufnahmen"_s;
    const auto von = [&](const QStringList& argumente) { return Transkriptionsdienst::adressen(argumente, ordner); };

    EXPECT_EQ(von({u"velmora"_s}), std::nullopt);
    EXPECT_EQ(von({u"velmora"_s, u"--einrichtung"_s}), std::nullopt);
    // The program's own name is never the switch.
    EXPECT_EQ(von({u"--transkribieren"_s}), std::nullopt);
    EXPECT_EQ(von({u"velmora"_s, u"--transkribieren"_s}), QStringList{});
    EXPECT_EQ(von({u"velmora"_s, u"--transkribieren"_s, u"/a/b c.wav"_s, u"rel/x #1?.mp3"_s, u"100%.m4a"_s}),
              (QStringList{u"file:///a/b%20c.wav"_s, u"file:///home/nutzer/Aufnahmen/rel/x%20%231%3F.mp3"_s,
                           u"file:///home/nutzer/Aufnahmen/100%25.m4a"_s}));
    // Addresses pass as they are, of any kind; the files end at the next switch.
    EXPECT_EQ(von({u"velmora"_s, u"--transkribieren"_s, u"https://example.org/a.mp3"_s}),
              QStringList{u"https://example.org/a.mp3"_s});
    EXPECT_EQ(von({u"velmora"_s, u"--transkribieren"_s, u"file:///x/y.wav"_s, u"--einrichtung"_s, u"/z.wav"_s}),
              QStringList{u"file:///x/y.wav"_s});
}

TEST(DateiTranskriptionTest, OnlyAnExistingLocalRegularFileIsTaken)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath(u"Gespräch #2 100%.wav"_s);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString leitung = ordner.filePath(u"leitung.wav"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(leitung).constData(), 0600), 0);
    const QString adresse = QUrl::fromLocalFile(datei).toString(QUrl::FullyEncoded);

    const struct {
        QStringList adressen;
        std::optional<QUrl> datei;
    } faelle[] = {
        {{adresse}, QUrl::fromLocalFile(datei)},
        {{QUrl::fromLocalFile(ordner.path()).toString(), adresse}, QUrl::fromLocalFile(datei)},
        {{QUrl::fromLocalFile(ordner.filePath(u"fehlt.wav"_s)).toString()}, std::nullopt},
        {{QUrl::fromLocalFile(leitung).toString()}, std::nullopt},
        {{u"https://example.org/a.wav"_s}, std::nullopt},
        {{u"file://anderer-rechner"_s + QUrl::fromLocalFile(datei).path(QUrl::FullyEncoded)}, std::nullopt},
        {{u"file://localhost"_s + QUrl::fromLocalFile(datei).path(QUrl::FullyEncoded)}, QUrl::fromLocalFile(datei)},
        {{u"Text statt einer Datei"_s}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Transkriptionsdienst::ersteDatei(fall.adressen), fall.datei)
            << fall.adressen.join(u' ').toStdString();
    EXPECT_EQ(Transkriptionsdienst::keineDatei(), u"Keine Datei erhalten."_s);
}

// When no file can be transcribed, the answer says what is wrong with which one: missing, a pipe,
// a folder, a device, not on this machine, or a name that was no UTF-8 on the command line.
TEST(DateiTranskriptionTest, WhenNoFileCanBeTakenTheAnswerSaysWhatIsWrongWithEach)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString leitung = ordner.filePath(u"leitung.wav"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(leitung).constData(), 0600), 0);
    const QString fehlt = ordner.filePath(u"fehlt.wav"_s);
    const QString kaputt = ordner.filePath(u"Gr"_s + QChar::ReplacementCharacter + u"e.wav"_s);
    const auto adresse = [](const QString& pfad) { return QUrl::fromLocalFile(pfad).toString(QUrl::FullyEncoded); };

    const struct {
        QStringList adressen;
        QString antwort;
    } faelle[] = {
        {{}, u"Keine Datei erhalten."_s},
        {{adresse(fehlt)}, u"„"_s + fehlt + u"“ gibt es nicht."_s},
        {{adresse(leitung)}, u"„"_s + leitung + u"“ ist eine Pipe, keine Datei."_s},
        {{adresse(ordner.path())}, u"„"_s + ordner.path() + u"“ ist ein Ordner, keine Datei."_s},
        {{adresse(u"/dev/zero"_s)}, u"„/dev/zero“ ist ein Gerät, keine Datei."_s},
        {{u"https://example.org/a.wav"_s}, u"„https://example.org/a.wav“ ist keine Datei auf diesem Rechner."_s},
        {{adresse(kaputt)},
         u"Der Name „"_s + kaputt + u"“ ist kein gültiges UTF-8; so lässt sich die Datei nicht öffnen."_s},
        {{adresse(fehlt), adresse(leitung)},
         u"„"_s + fehlt + u"“ gibt es nicht.\n„"_s + leitung + u"“ ist eine Pipe, keine Datei."_s},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Transkriptionsdienst::ersteDatei(fall.adressen), std::nullopt);
        EXPECT_EQ(Transkriptionsdienst::abgelehnt(fall.adressen), fall.antwort)
            << fall.adressen.join(u' ').toStdString();
    }
}

TEST(DateiTranskriptionTest, TheOpenPanelTakesTheSixteenExtensionsInAnyCase)
{
    const QStringList endungen = Dateidialoge::endungen();
    EXPECT_EQ(endungen, (QStringList{u"mp3"_s, u"m4a"_s, u"wav"_s, u"aiff"_s, u"aif"_s, u"caf"_s, u"aac"_s, u"flac"_s,
                                     u"mp4"_s, u"mov"_s, u"m4v"_s, u"mpeg"_s, u"mpg"_s, u"3gp"_s, u"wma"_s, u"amr"_s}));
    const QStringList muster = Dateidialoge::muster(endungen);
    ASSERT_EQ(muster.size(), 16);
    EXPECT_EQ(muster.first(), u"*.[mM][pP]3"_s);

    // Matched case-sensitively, as the desktop's own dialog may do.
    const auto passt = [&](const QString& name) {
        return std::any_of(muster.cbegin(), muster.cend(), [&](const QString& m) {
            return QRegularExpression(QRegularExpression::wildcardToRegularExpression(m)).match(name).hasMatch();
        });
    };
    for (const QString& endung : endungen) {
        for (const QString& name :
             {u"a."_s + endung, u"a."_s + endung.toUpper(), u"Band.Live."_s + endung.left(1).toUpper() + endung.mid(1)})
            EXPECT_TRUE(passt(name)) << name.toStdString();
    }
    for (const QString& name : {u"a.txt"_s, u"a.mp3.txt"_s, u"a.m3u"_s, u"mp3"_s, u"a.ogg"_s})
        EXPECT_FALSE(passt(name)) << name.toStdString();
}

TEST(DateiTranskriptionTest, TheSavePanelAlwaysEndsInTxt)
{
    EXPECT_EQ(Dateidialoge::mitTxt(u"/a/Interview.txt"_s), u"/a/Interview.txt"_s);
    EXPECT_EQ(Dateidialoge::mitTxt(u"/a/Interview.TXT"_s), u"/a/Interview.TXT"_s);
    EXPECT_EQ(Dateidialoge::mitTxt(u"/a/Interview.md"_s), u"/a/Interview.md.txt"_s);
    EXPECT_EQ(Dateidialoge::mitTxt(u"/a/Interview"_s), u"/a/Interview.txt"_s);
}
