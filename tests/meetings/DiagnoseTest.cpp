// The note-taker's two diagnostic reports with the real parts: the pocketsphinx engine and its
// installed English model on a real recording of "go forward ten meters" (there is no German
// model, as on every Debian machine), the service client against the loopback peer, the real
// clean-up, and the test clock for the self-test's pace.
#include "meetings/Diagnose.h"
#include "meetings/TestBox.h"

#include "service/DienstTest.h"
#include "support/TestZeitgeber.h"
#include "support/Wav.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const QString cloudPfad = u"/api/transcribe"_s;

/// The end of the comparison report whatever the files: the dictionary without entries and the
/// five safeguards, all passed.
const QString ohneWoerterbuchUndSicherungen = uR"(── Wörterbuch auf der Mitschrift
   Angeschlossene Einträge: 0
   „im CM steht slake und versal" → „Im CM steht slake und versal"

── Die Sicherungen, an erfundenen Fällen geprüft
   ✓  Cloud liefert nichts → verworfen (Cloud lieferte nichts)
   ✓  Cloud liefert Leerzeichen → verworfen (Cloud lieferte nichts)
   ✓  Cloud halluziniert Chinesisch → verworfen (Halluzination)
   ✓  Upload bricht ab (halber Text) → verworfen (nur 5 von 12 Wörtern)
   ✓  Cloud ist gut → ersetzt)"_s;

/// The report with every measured time written as "9.9": the times are the machine's, the rest is not.
QString ohneZeiten(QString bericht)
{
    static const QRegularExpression zeit(uR"(\[\d+\.\ds\])"_s);
    return bericht.replace(zeit, u"[9.9s]"_s);
}

QCoro::Task<void> bisZumEnde(QCoro::Task<QString> task, std::optional<QString>& ergebnis)
{
    ergebnis = co_await task;
}

class DiagnoseTest : public DienstTest
{
protected:
    /// The recording as a 16 kHz mono WAV file in the test's home.
    QString goforward()
    {
        QFile roh(QStringLiteral(VELMORA_TESTAUFNAHME));
        EXPECT_TRUE(roh.open(QIODevice::ReadOnly));
        const QByteArray daten = roh.readAll();
        const QString pfad = m_home.dataHome() + u"/goforward.wav"_s;
        wav::schreiben(pfad, {reinterpret_cast<const qint16*>(daten.constData()), size_t(daten.size() / 2)}, 16000);
        return pfad;
    }

    /// A file of that name that holds no audio.
    QString kaputt()
    {
        const QString pfad = m_home.dataHome() + u"/kaputt.wav"_s;
        TempHome::write(pfad, QByteArray(4096, 'x'));
        return pfad;
    }

    static QString vergleich(const QStringList& dateien, const QString& sprache,
                             const QList<DictEntry>& woerterbuch = {})
    {
        auto ausgang = warte(mitschreiber::erkennungsvergleich(dateien, sprache, woerterbuch));
        EXPECT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();
        return ausgang.wert.value_or(QString());
    }

    /// Runs the self-test to its end, moving the test clock on by each 200 ms the test waits.
    QString selbsttest(const QString& datei, const QString& sprache)
    {
        std::optional<QString> bericht;
        QCoro::Task<QString> test = mitschreiber::selbsttest(datei, sprache, m_zeit);
        const QCoro::Task<void> lauf = bisZumEnde(std::move(test), bericht);
        while (!bericht) {
            if (m_zeit->geplant() > 0)
                m_zeit->vorspulen(0.2);
            else
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return *bericht;
    }

    std::shared_ptr<TestZeitgeber> m_zeit = std::make_shared<TestZeitgeber>();
};

} // namespace

TEST_F(DiagnoseTest, WithoutFilesTheComparisonShowsTheDictionaryAndPassesEverySafeguard)
{
    EXPECT_EQ(vergleich({}, u"de"_s),
              u"Erkennung: auf diesem Rechner gegen Cloud\nDateien: 0\n\n"_s + ohneWoerterbuchUndSicherungen);
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
}

TEST_F(DiagnoseTest, TheComparisonCleansTheSampleSentenceWithTheDictionaryItIsGiven)
{
    const QList<DictEntry> woerterbuch{
        {.wrong = u"slake"_s, .correct = u"Slack"_s, .isTypo = true},
        {.wrong = u"CM"_s, .correct = u"CRM"_s, .isTypo = true},
        {.wrong = QString(), .correct = u"VERSAL"_s, .isTypo = false},
    };
    const QStringList zeilen = vergleich({}, u"de"_s, woerterbuch).split(u'\n');
    ASSERT_GE(zeilen.size(), 6);
    EXPECT_EQ(zeilen[3], u"── Wörterbuch auf der Mitschrift"_s);
    EXPECT_EQ(zeilen[4], u"   Angeschlossene Einträge: 3"_s);
    EXPECT_EQ(zeilen[5], u"   „im CM steht slake und versal\" → „Im CRM steht Slack und VERSAL\""_s);
}

TEST_F(DiagnoseTest, EachFileIsRecognisedHereAndInTheCloudAndJudgedInItsOrder)
{
    anmelden();
    // The cloud hears one word of the four the engine here recognises: too short to replace them.
    m_peer.antworteImmer(cloudPfad, PeerAntwort::json(200, R"({"text":"go"})"));
    QStringList zeilen = ohneZeiten(vergleich({kaputt(), goforward()}, u"en"_s)).split(u'\n');
    ASSERT_GE(zeilen.size(), 6);
    // The broken file's cloud error is the decoder's, in its words.
    const QString cloudFehler = zeilen[5];
    EXPECT_TRUE(cloudFehler.startsWith(u"   CLOUD [9.9s] (Fehler: Audiodatei konnte nicht geöffnet werden"_s)
                && cloudFehler.endsWith(u')'))
        << cloudFehler.toStdString();
    zeilen[5] = u"(the cloud error)"_s;
    EXPECT_EQ(zeilen.join(u'\n'), uR"(Erkennung: auf diesem Rechner gegen Cloud
Dateien: 2

── kaputt.wav
   LOKAL [9.9s] (Fehler)
(the cloud error)
   → Nachbesserung: ersetzt

── goforward.wav
   LOKAL [9.9s] go forward ten meters
   CLOUD [9.9s] go
   → Nachbesserung: verworfen (nur 1 von 4 Wörtern)

)"_s + ohneWoerterbuchUndSicherungen);
    EXPECT_EQ(m_peer.anfragen(cloudPfad).size(), 1) << "the broken file never reaches the cloud";
}

TEST_F(DiagnoseTest, ACloudErrorIsShownInItsOwnWordsAndJudgedLikeAText)
{
    // Nobody is signed in; there is no German model here either.
    const QStringList zeilen = ohneZeiten(vergleich({goforward()}, u"de"_s)).split(u'\n');
    ASSERT_GE(zeilen.size(), 7);
    EXPECT_EQ(zeilen.mid(3, 4), (QStringList{u"── goforward.wav"_s, u"   LOKAL [9.9s] (Fehler)"_s,
                                             u"   CLOUD [9.9s] (Fehler: Nicht angemeldet (Einstellungen → Konto))"_s,
                                             u"   → Nachbesserung: ersetzt"_s}));
}

TEST_F(DiagnoseTest, ASelfTestThatCannotRunPutsItsErrorFirst)
{
    const struct {
        const char* warum;
        QString datei;
        QString sprache;
        QString bericht;
    } faelle[] = {
        {"no German model", goforward(), u"de"_s,
         u"FEHLER: Sprachdaten für de fehlen\nSelbsttest der Live-Erkennung\nDatei: goforward.wav\nLänge: 2.8 s"_s},
        {"no audio in the file", kaputt(), u"en"_s,
         u"FEHLER: Datei nicht lesbar\nSelbsttest der Live-Erkennung\nDatei: kaputt.wav"_s},
        {"no file", m_home.dataHome() + u"/fehlt.m4a"_s, u"en"_s,
         u"FEHLER: Datei nicht lesbar\nSelbsttest der Live-Erkennung\nDatei: fehlt.m4a"_s},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(selbsttest(fall.datei, fall.sprache), fall.bericht) << fall.warum;
}

TEST_F(DiagnoseTest, TheSelfTestPlaysTheFileAtItsPaceAndReportsThePartialResults)
{
    const QStringList zeilen = selbsttest(goforward(), u"en"_s).split(u'\n');
    ASSERT_EQ(zeilen.size(), 7) << zeilen.join(u'\n').toStdString();
    EXPECT_EQ(zeilen.first(3),
              (QStringList{u"Selbsttest der Live-Erkennung"_s, u"Datei: goforward.wav"_s, u"Länge: 2.8 s"_s}));

    static const QRegularExpression teilergebnisse(
        uR"(^Erstes Teilergebnis nach: (\d+\.\d) s · insgesamt (\d+) Zwischenstände, letzter nach (\d+\.\d) s$)"_s);
    const auto treffer = teilergebnisse.match(zeilen[3]);
    ASSERT_TRUE(treffer.hasMatch()) << zeilen[3].toStdString();
    EXPECT_GT(treffer.captured(2).toInt(), 0);
    EXPECT_LE(treffer.captured(1).toDouble(), treffer.captured(3).toDouble());

    // Fourteen blocks of 0.2 s, each followed by its pause on the test clock.
    EXPECT_EQ(zeilen[4], u"Gesamt bis Abschluss: 2.8 s (Aufnahme war 2.8 s)"_s);
    EXPECT_EQ(zeilen.mid(5), (QStringList{u"Erkannt (4 Wörter):"_s, u"go forward ten meters"_s}));
}

TEST(TestBoxTest, CountsEveryPartialResultAndTimesTheFirstWithText)
{
    const struct {
        const char* warum;
        QList<std::pair<double, QString>> ergebnisse; ///< seconds after the start, text
        QString bericht;
    } faelle[] = {
        {"none", {}, u"Erstes Teilergebnis nach: nie · insgesamt 0 Zwischenstände, letzter nach 0.0 s"_s},
        {"one", {{0.3, u"go"_s}}, u"Erstes Teilergebnis nach: 0.3 s · insgesamt 1 Zwischenstand, letzter nach 0.3 s"_s},
        {"only empty ones",
         {{0.4, QString()}, {1.04, QString()}},
         u"Erstes Teilergebnis nach: nie · insgesamt 2 Zwischenstände, letzter nach 1.0 s"_s},
        {"the first with text counts",
         {{0.2, QString()}, {0.6, u"go"_s}, {1.2, u"go forward"_s}, {1.46, QString()}},
         u"Erstes Teilergebnis nach: 0.6 s · insgesamt 4 Zwischenstände, letzter nach 1.5 s"_s},
    };
    for (const auto& fall : faelle) {
        const auto zeit = std::make_shared<TestZeitgeber>();
        // The test starts later than the clock: times are taken from its start.
        zeit->vorspulen(7.0);
        const Zeitgeber::Dauer start = zeit->jetzt();
        mitschreiber::TestBox box(zeit);
        double bisher = 0;
        for (const auto& [sekunden, text] : fall.ergebnisse) {
            zeit->vorspulen(sekunden - bisher);
            bisher = sekunden;
            box.melde(text, start);
        }
        EXPECT_EQ(box.bericht(), fall.bericht) << fall.warum;
    }
}

TEST(DiagnoseTextTest, TheRecognisedTextIsCutAfter400CharactersAndCountedWhole)
{
    const QString lang = u"wort "_s.repeated(90).trimmed();      // 449 characters
    const QString akzent = u"a"_s.repeated(399) + u"e\u0301b"_s; // the 400th character is two code points
    const struct {
        const char* warum;
        QString text;
        QString zeilen;
    } faelle[] = {
        {"short", u"go forward ten meters"_s, u"Erkannt (4 Wörter):\ngo forward ten meters"_s},
        {"nothing", QString(), u"Erkannt (0 Wörter):\n"_s},
        {"long", lang, u"Erkannt (90 Wörter):\n"_s + lang.left(400)},
        {"cut between characters, never inside one", akzent, u"Erkannt (1 Wort):\n"_s + akzent.left(401)},
        {"only single spaces part words", u"eins\nzwei\tdrei  vier "_s,
         u"Erkannt (2 Wörter):\neins\nzwei\tdrei  vier "_s},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(mitschreiber::erkanntZeilen(fall.text), fall.zeilen) << fall.warum;
}
