#include "app/Diagnoseschalter.h"

#include "core/BerichtSchreiber.h"
#include "core/DataStore.h"
#include "service/DienstTest.h"
#include "support/TempHome.h"
#include "support/TestZeitgeber.h"
#include "support/Warte.h"
#include "support/Wav.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <vector>

using namespace Qt::StringLiterals;
using diagnoseschalter::Aufnahme;

namespace {

const QDateTime mittag(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);

/// A second of silence as a WAV file, last changed at `geaendert`.
void aufnahme(const QString& pfad, const QDateTime& geaendert)
{
    wav::schreiben(pfad, std::vector<qint16>(16000, 0), 16000);
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    ASSERT_TRUE(datei.setFileTime(geaendert, QFileDevice::FileModificationTime));
}

std::optional<QByteArray> bericht(BerichtSchreiber::Bericht art)
{
    QFile datei(BerichtSchreiber::pfad(art));
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    return datei.readAll();
}

} // namespace

TEST(DiagnoseschalterTest, TheSelfTestPlaysTheNewestWavOrM4aRecording)
{
    const QDateTime frueher = mittag.addSecs(-60);
    const QDateTime spaeter = mittag.addSecs(60);
    const struct {
        const char* warum;
        QList<Aufnahme> liste;
        std::optional<QString> neueste;
    } faelle[] = {
        {"none", {}, std::nullopt},
        {"the newer m4a before the older wav", {{u"a.wav"_s, frueher}, {u"b.m4a"_s, spaeter}}, u"b.m4a"_s},
        {"the newer wav before the older m4a", {{u"a.m4a"_s, frueher}, {u"b.wav"_s, spaeter}}, u"b.wav"_s},
        {"extensions are compared exactly",
         {{u"a.wav"_s, frueher},
          {u"b.WAV"_s, spaeter},
          {u"c.M4A"_s, spaeter},
          {u"d.wav.txt"_s, spaeter},
          {u"wav"_s, spaeter},
          {u"e.mp3"_s, spaeter}},
         u"a.wav"_s},
        {"nothing that is a recording", {{u"a.WAV"_s, mittag}, {u"notiz.txt"_s, mittag}}, std::nullopt},
        {"a file without a date counts as the oldest", {{u"a.wav"_s, std::nullopt}, {u"b.wav"_s, frueher}}, u"b.wav"_s},
        {"only files without a date", {{u"a.wav"_s, std::nullopt}, {u"b.m4a"_s, std::nullopt}}, u"a.wav"_s},
        {"of equal dates the first listed",
         {{u"b.m4a"_s, mittag}, {u"a.wav"_s, mittag}, {u"c.wav"_s, frueher}},
         u"b.m4a"_s},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(diagnoseschalter::neuesteAufnahme(fall.liste), fall.neueste) << fall.warum;
}

TEST(DiagnoseschalterTest, TheAudioFolderIsListedWithTheDatesOfItsFiles)
{
    const TempHome heim;
    const QString ordner = DataStore::audioDirectory();
    aufnahme(ordner + u"/alt.wav"_s, mittag.addSecs(-60));
    aufnahme(ordner + u"/neu.m4a"_s, mittag);
    aufnahme(ordner + u"/GROSS.WAV"_s, mittag.addSecs(60));
    ASSERT_TRUE(QDir(ordner).mkdir(u"ordner.wav"_s));

    const QList<Aufnahme> liste = diagnoseschalter::aufnahmen(ordner);
    ASSERT_EQ(liste.size(), 3) << "files only";
    EXPECT_EQ(liste[1].pfad, ordner + u"/alt.wav"_s);
    EXPECT_EQ(liste[1].geaendert, mittag.addSecs(-60));
    EXPECT_EQ(diagnoseschalter::neuesteAufnahme(liste), ordner + u"/neu.m4a"_s);

    EXPECT_TRUE(diagnoseschalter::aufnahmen(ordner + u"/fehlt"_s).isEmpty());
}

TEST(DiagnoseschalterTest, TheComparisonSwitchReportsTheNamedRecordingsThatExist)
{
    const struct {
        const char* warum;
        QStringList argumente;
        std::optional<QStringList> kopf; ///< the report's first lines; none: no report
    } faelle[] = {
        {"one of them exists",
         {u"velmora"_s, u"--erkennungsvergleich"_s, u"fehlt.wav,,da.wav,../da.wav"_s},
         QStringList{u"Erkennung: auf diesem Rechner gegen Cloud"_s, u"Dateien: 1"_s, QString(), u"── da.wav"_s}},
        {"none exists: the comparison runs all the same",
         {u"velmora"_s, u"--erkennungsvergleich"_s, u"fehlt.wav"_s},
         QStringList{u"Erkennung: auf diesem Rechner gegen Cloud"_s, u"Dateien: 0"_s, QString(),
                     u"── Wörterbuch auf der Mitschrift"_s}},
        {"without a value", {u"velmora"_s, u"--erkennungsvergleich"_s}, std::nullopt},
        {"without the switch", {u"velmora"_s, u"--selbsttest"_s, u"da.wav"_s}, std::nullopt},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.warum);
        const TempHome heim;
        aufnahme(DataStore::audioDirectory() + u"/da.wav"_s, mittag);
        // Beside the audio folder: a name may not lead out of it.
        aufnahme(DataStore::audioDirectory() + u"/../da.wav"_s, mittag);
        const diagnoseschalter::Woerterbuch woerterbuch = [] {
            return QList<DictEntry>{{.wrong = u"slake"_s, .correct = u"Slack"_s, .isTypo = true}};
        };
        ASSERT_TRUE(warte(diagnoseschalter::erkennungsvergleich(Befehlszeile(fall.argumente), woerterbuch)).ok());

        const auto text = bericht(BerichtSchreiber::Bericht::erkennung);
        ASSERT_EQ(text.has_value(), fall.kopf.has_value());
        if (!text)
            continue;
        const QStringList zeilen = QString::fromUtf8(*text).split(u'\n');
        EXPECT_EQ(zeilen.first(fall.kopf->size()), *fall.kopf);
        EXPECT_TRUE(zeilen.contains(u"   Angeschlossene Einträge: 1"_s));
        EXPECT_EQ(TempHome::mode(BerichtSchreiber::pfad(BerichtSchreiber::Bericht::erkennung)), 0600);
        EXPECT_TRUE(
            BerichtSchreiber::pfad(BerichtSchreiber::Bericht::erkennung).startsWith(qEnvironmentVariable("TMPDIR")));
    }
}

TEST(DiagnoseschalterTest, TheSelfTestSwitchTestsTheNewestRecordingOrWritesNothing)
{
    const auto zeit = std::make_shared<TestZeitgeber>();
    const QStringList mitSchalter{u"velmora"_s, u"--selbsttest"_s};
    {
        const TempHome heim;
        ASSERT_TRUE(warte(diagnoseschalter::selbsttest(Befehlszeile(mitSchalter), zeit)).ok());
        EXPECT_FALSE(bericht(BerichtSchreiber::Bericht::selbsttest)) << "an empty audio folder";
    }
    {
        const TempHome heim;
        aufnahme(DataStore::audioDirectory() + u"/neu.wav"_s, mittag);
        ASSERT_TRUE(warte(diagnoseschalter::selbsttest(Befehlszeile({u"velmora"_s}), zeit)).ok());
        EXPECT_FALSE(bericht(BerichtSchreiber::Bericht::selbsttest)) << "without the switch";
    }
    const TempHome heim;
    aufnahme(DataStore::audioDirectory() + u"/alt.wav"_s, mittag.addSecs(-60));
    aufnahme(DataStore::audioDirectory() + u"/neu.m4a"_s, mittag);
    ASSERT_TRUE(warte(diagnoseschalter::selbsttest(Befehlszeile(mitSchalter), zeit)).ok());
    // German, for which this computer has no model.
    EXPECT_EQ(
        bericht(BerichtSchreiber::Bericht::selbsttest),
        u"FEHLER: Sprachdaten für de fehlen\nSelbsttest der Live-Erkennung\nDatei: neu.m4a\nLänge: 1.0 s"_s.toUtf8());
    EXPECT_EQ(TempHome::mode(BerichtSchreiber::pfad(BerichtSchreiber::Bericht::selbsttest)), 0600);
}

TEST(DiagnoseschalterTest, ThePolishReportNamesWayTimeLevelAndBothTexts)
{
    EXPECT_EQ(diagnoseschalter::politurProbe().toUtf8().size(), 235);
    const struct {
        PolishLevel stufe;
        const char* name;
    } stufen[] = {{PolishLevel::raw, "Wortgetreu"}, {PolishLevel::sofort, "Sofort"}, {PolishLevel::light, "Sanft"},
                  {PolishLevel::standard, "Standard"}, {PolishLevel::strong, "Stark"}};
    for (const auto& fall : stufen)
        EXPECT_EQ(polishLevelName(fall.stufe), QString::fromUtf8(fall.name));
    EXPECT_EQ(diagnoseschalter::politurBericht(1.005, PolishLevel::light, u"roh"_s, u"fertig"_s),
              u"Weg: Velmora-Proxy\nDauer: 1.00 s\nPoliturstufe: Sanft\n\nROH:\nroh\n\nFERTIG:\nfertig"_s);
}

TEST(DiagnoseschalterTest, ThePolishTestWritesItsReportWithTheRealCleaner)
{
    TempHome home;
    DataStore store;
    AppConfig einstellungen;
    einstellungen.polishLevel = PolishLevel::sofort;
    einstellungen.cleanupEnabled = true;
    const auto aktuell = [&] { return einstellungen; };

    const auto ohne = warte(diagnoseschalter::politurtest(Befehlszeile({u"velmora"_s}), aktuell, &store));
    ASSERT_TRUE(ohne.ok());
    EXPECT_FALSE(bericht(BerichtSchreiber::Bericht::politur)) << "no switch, no report";

    const auto mit =
        warte(diagnoseschalter::politurtest(Befehlszeile({u"velmora"_s, u"--politurtest"_s}), aktuell, &store));
    ASSERT_TRUE(mit.ok());
    const std::optional<QByteArray> text = bericht(BerichtSchreiber::Bericht::politur);
    ASSERT_TRUE(text);
    const QStringList zeilen = QString::fromUtf8(*text).split(u'\n');
    ASSERT_EQ(zeilen.size(), 9) << text->toStdString();
    EXPECT_EQ(zeilen[0], u"Weg: Velmora-Proxy"_s);
    EXPECT_TRUE(QRegularExpression(u"^Dauer: \\d+\\.\\d\\d s$"_s).match(zeilen[1]).hasMatch()) << zeilen[1].toStdString();
    EXPECT_EQ(zeilen[2], u"Politurstufe: Sofort"_s);
    EXPECT_EQ(zeilen[4], u"ROH:"_s);
    EXPECT_EQ(zeilen[5], diagnoseschalter::politurProbe());
    EXPECT_EQ(zeilen[7], u"FERTIG:"_s);
    // The instant clean-up took the filler words out, and the file ends with the text.
    EXPECT_FALSE(zeilen[8].isEmpty());
    EXPECT_FALSE(zeilen[8].contains(u"ähm"_s)) << zeilen[8].toStdString();
    EXPECT_FALSE(text->endsWith('\n'));
}

namespace {
class PoliturtestDienst : public DienstTest
{};
} // namespace

// The polish test's report, byte for byte, with the real Cleaner polishing through the loopback peer
// as for an e-mail; only the duration depends on the machine.
TEST_F(PoliturtestDienst, TheReportHoldsWhatTheServiceAnswered)
{
    anmelden();
    DataStore store;
    AppConfig einstellungen;
    einstellungen.polishLevel = PolishLevel::standard;
    einstellungen.cleanupEnabled = true;
    m_peer.antworte(u"/api/llm"_s, PeerAntwort::json(200, R"({"text":"  Wir schicken das Angebot bis Freitag.\n"})"));
    const auto ausgang = warte(diagnoseschalter::politurtest(Befehlszeile({u"velmora"_s, u"--politurtest"_s}),
                                                             [&] { return einstellungen; }, &store));
    ASSERT_TRUE(ausgang.ok());
    const std::optional<QByteArray> text = bericht(BerichtSchreiber::Bericht::politur);
    ASSERT_TRUE(text);
    QString ohneDauer = QString::fromUtf8(*text);
    ohneDauer.replace(QRegularExpression(u"Dauer: \\d+\\.\\d\\d s"_s), u"Dauer: X s"_s);
    EXPECT_EQ(ohneDauer, u"Weg: Velmora-Proxy\nDauer: X s\nPoliturstufe: Standard\n\nROH:\n"_s
                             + diagnoseschalter::politurProbe() + u"\n\nFERTIG:\nWir schicken das Angebot bis Freitag."_s);
    ASSERT_EQ(m_peer.anfragen(u"/api/llm"_s).size(), 1);
}
