// The history sheet against the real store in a test home, the real polish and service client
// against the loopback peer, and the real on-device recogniser: polished again, recognised again on
// the device and in the cloud, failures in the status line, a run outliving its sheet, and the
// close steps.
#include "hub/insights/EintragBlatt.h"

#include "core/DataStore.h"
#include "core/UserDefaults.h"
#include "recognition/Cleaner.h"
#include "service/DienstTest.h"
#include "shell/AppState.h"
#include "support/Wav.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString blattLlmPfad = u"/api/llm"_s;
const QString blattTranscribePfad = u"/api/transcribe"_s;

/// Turns the event loop until `bedingung` holds; on-device recognition takes a while, the more so
/// beside other work, so the 120 s are only a safety net.
bool blattBis(const std::function<bool()>& bedingung)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > 120000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class EintragBlattTest : public DienstTest
{
protected:
    EintragBlattTest()
    {
        anmelden();
        AppConfig config;
        config.polishLevel = PolishLevel::standard;
        config.cleanupEnabled = true;
        config.erkennung = u"lokal"_s;
        config.language = u"de"_s;
        app = std::make_unique<AppState>(config, &store, nullptr);
    }

    /// An entry put into the store, with a recording of `aufnahme` (a name in the audio folder).
    HistoryItem eintragen(HistoryItem item)
    {
        store.setHistory(QList<HistoryItem>{item} + store.history());
        return item;
    }

    /// Debian's "go forward ten meters" as a kept recording; its file name.
    static QString goforwardAufnahme()
    {
        QFile roh(QStringLiteral(VELMORA_TESTAUFNAHME));
        EXPECT_TRUE(roh.open(QIODevice::ReadOnly));
        const QByteArray daten = roh.readAll();
        const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u".wav"_s;
        wav::schreiben(QDir(DataStore::audioDirectory()).filePath(name),
                       {reinterpret_cast<const qint16*>(daten.constData()), size_t(daten.size() / 2)}, 16000);
        return name;
    }

    std::unique_ptr<EintragBlatt> oeffne(const HistoryItem& item)
    {
        auto blatt = std::make_unique<EintragBlatt>();
        blatt->setApp(app.get());
        blatt->setEintrag(item.id.toString(QUuid::WithoutBraces));
        return blatt;
    }

    void setzeConfig(const std::function<void(AppConfig&)>& aenderung)
    {
        AppConfig c = app->config();
        aenderung(c);
        app->setConfig(c);
    }

    QByteArray verlaufsdatei() const { return TempHome::read(m_home.data(u"history.json"_s)); }

    /// The stored entry of this id, as the history file holds it.
    QJsonObject gespeichert(const QUuid& id) const
    {
        for (const QJsonValue& v : QJsonDocument::fromJson(verlaufsdatei()).array()) {
            const QJsonObject o = v.toObject();
            if (QUuid(o.value("id"_L1).toString()) == id)
                return o;
        }
        return {};
    }

    DataStore store;
    std::unique_ptr<AppState> app;
};

HistoryItem diktat(const QString& raw, const QString& cleaned, const QString& audioFile = {})
{
    HistoryItem item;
    item.raw = raw;
    item.cleaned = cleaned;
    item.appName = u"Slack"_s;
    item.bundleId = u"com.slack.Slack"_s;
    item.seconds = 3;
    item.audioFile = audioFile;
    return item;
}

} // namespace

TEST_F(EintragBlattTest, RePolishUsesTheOtherCategorysStyleAndUpdatesTheHistoryFile)
{
    UserDefaults::geteilt()->setzen(DefaultsKey::stilSonst, 2);
    const HistoryItem item = eintragen(diktat(u"hallo welt wie gehts"_s, u"Hallo Welt, wie geht's?"_s));
    m_peer.antworte(blattLlmPfad, PeerAntwort::json(200, R"({"text":"Hallo Welt, wie geht es dir?"})"));
    const auto blatt = oeffne(item);
    EXPECT_EQ(blatt->text(), item.cleaned);
    EXPECT_FALSE(blatt->erkennen());
    blatt->regenerate();
    EXPECT_TRUE(blatt->regenerating());
    EXPECT_FALSE(blatt->neuMoeglich());
    ASSERT_TRUE(blattBis([&] { return !blatt->regenerating(); }));
    EXPECT_EQ(blatt->text(), u"Hallo Welt, wie geht es dir?"_s);
    EXPECT_EQ(blatt->meldung(), QString());

    const auto anfragen = m_peer.anfragen(blattLlmPfad);
    ASSERT_EQ(anfragen.size(), 1);
    const QString system = jsonVon(anfragen.front()).value("system"_L1).toString();
    EXPECT_TRUE(system.contains(Cleaner::stilAnweisung(QString()))) << system.toStdString();
    EXPECT_FALSE(system.contains(Cleaner::stilAnweisung(item.bundleId))) << system.toStdString();
    EXPECT_TRUE(m_peer.anfragen(blattTranscribePfad).isEmpty());

    ASSERT_TRUE(blattBis([&] { return gespeichert(item.id).value("cleaned"_L1) == u"Hallo Welt, wie geht es dir?"_s; }));
    EXPECT_EQ(gespeichert(item.id).value("raw"_L1).toString(), item.raw);
    // Closing stores nothing more: the text is what the run stored.
    const QByteArray vorher = verlaufsdatei();
    blatt->schliessen();
    EXPECT_EQ(verlaufsdatei(), vorher);
}

TEST_F(EintragBlattTest, ReRecognitionOnTheDeviceUploadsNothing)
{
    setzeConfig([](AppConfig& c) { c.language = u"en"_s; });
    const HistoryItem item = eintragen(diktat({}, u"(leer)"_s, goforwardAufnahme()));
    m_peer.antworte(blattLlmPfad, PeerAntwort::json(200, R"({"text":"Go forward ten meters."})"));
    const auto blatt = oeffne(item);
    EXPECT_TRUE(blatt->erkennen());
    EXPECT_TRUE(blatt->hatAufnahme());
    blatt->regenerate();
    ASSERT_TRUE(blattBis([&] { return !blatt->regenerating(); }));
    EXPECT_EQ(blatt->meldung(), QString());
    EXPECT_EQ(blatt->text(), u"Go forward ten meters."_s);
    EXPECT_TRUE(m_peer.anfragen(blattTranscribePfad).isEmpty());
    ASSERT_EQ(m_peer.anfragen(blattLlmPfad).size(), 1);
    ASSERT_TRUE(blattBis([&] { return !gespeichert(item.id).value("raw"_L1).toString().isEmpty(); }));
    EXPECT_TRUE(gespeichert(item.id).value("raw"_L1).toString().contains(u"forward"_s))
        << gespeichert(item.id).value("raw"_L1).toString().toStdString();
    // The snapshot decides: still "Erneut erkennen".
    EXPECT_TRUE(blatt->erkennen());
}

TEST_F(EintragBlattTest, WithoutAModelForTheLanguageTheCloudRecognises)
{
    const HistoryItem item = eintragen(diktat({}, u"(leer)"_s, goforwardAufnahme()));
    m_peer.antworte(blattTranscribePfad, PeerAntwort::json(200, R"({"text":" hallo aus der wolke "})"));
    m_peer.antworte(blattLlmPfad, PeerAntwort::json(200, R"({"text":"Hallo aus der Wolke."})"));
    const auto blatt = oeffne(item);
    blatt->regenerate();
    ASSERT_TRUE(blattBis([&] { return !blatt->regenerating(); }));
    EXPECT_EQ(blatt->meldung(), QString());
    EXPECT_EQ(blatt->text(), u"Hallo aus der Wolke."_s);
    const auto hochgeladen = m_peer.anfragen(blattTranscribePfad);
    ASSERT_EQ(hochgeladen.size(), 1);
    EXPECT_TRUE(hochgeladen.front().inhalt.contains("name=\"language\"\r\n\r\nde\r\n")) << hochgeladen.front().inhalt.left(400).toStdString();
    ASSERT_TRUE(blattBis([&] { return gespeichert(item.id).value("cleaned"_L1) == u"Hallo aus der Wolke."_s; }));
    EXPECT_EQ(gespeichert(item.id).value("raw"_L1).toString(), u"hallo aus der wolke"_s);
}

TEST_F(EintragBlattTest, FailuresGoToTheStatusLineAndNothingIsStored)
{
    const struct {
        const char* fall;
        PeerAntwort antwort;
        QString meldung; // empty: the sentence of the session's error text, whatever it is
    } faelle[] = {
        {"server error", PeerAntwort::json(500, "kaputt"), {}},
        {"nothing recognised", PeerAntwort::json(200, R"({"text":"   "})"),
         u"Auch im zweiten Anlauf war keine Sprache zu erkennen."_s},
    };
    for (const auto& f : faelle) {
        m_peer.vergiss();
        const HistoryItem item = eintragen(diktat({}, u"Wie es war."_s, goforwardAufnahme()));
        m_peer.antworteImmer(blattTranscribePfad, f.antwort);
        const QByteArray vorher = verlaufsdatei();
        {
            const auto blatt = oeffne(item);
            blatt->regenerate();
            ASSERT_TRUE(blattBis([&] { return !blatt->regenerating(); })) << f.fall;
            EXPECT_FALSE(blatt->meldung().isEmpty()) << f.fall;
            if (!f.meldung.isEmpty()) {
                EXPECT_EQ(blatt->meldung(), f.meldung) << f.fall;
            }
            EXPECT_EQ(blatt->text(), u"Wie es war."_s) << f.fall;
            EXPECT_TRUE(blatt->neuMoeglich()) << f.fall;
            EXPECT_TRUE(m_peer.anfragen(blattLlmPfad).isEmpty()) << f.fall;
        } // closed
        QCoreApplication::processEvents();
        EXPECT_EQ(verlaufsdatei(), vorher) << f.fall;
    }
}

TEST_F(EintragBlattTest, ARecordingOutsideTheAudioFolderIsNoRecording)
{
    QDir().mkpath(m_home.data(u"x"_s));
    TempHome::write(m_home.data(u"x/x.wav"_s), "RIFF");
    const HistoryItem item = eintragen(diktat({}, u"Text"_s, u"../x"_s));
    const auto blatt = oeffne(item);
    EXPECT_FALSE(blatt->hatAufnahme());
    blatt->togglePlayback();
    EXPECT_FALSE(blatt->playing());
    blatt->regenerate();
    ASSERT_TRUE(blattBis([&] { return !blatt->regenerating(); }));
    EXPECT_EQ(blatt->meldung(), u"Zu dieser Aufnahme gibt es keine Tondatei mehr."_s);
    EXPECT_EQ(blatt->text(), u"Text"_s);
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
}

// A failed take's sheet says at once what failed, as the entry keeps it; without the recording
// also that it cannot be recognised again, and the button is off. A recognition that succeeds ends
// the failure: the entry gets its texts, and what failed goes from the history file.
TEST_F(EintragBlattTest, AFailedTakeSaysWhatFailedUntilItIsRecognised)
{
    const QString ursache = u"Die Adresse des Dienstes ist nicht eingerichtet oder ungültig."_s;
    const auto fehlgeschlagen = [&](const QString& aufnahme) {
        QJsonObject json = diktat({}, {}, aufnahme).toJson();
        json.insert(u"error"_s, ursache);
        return eintragen(HistoryItem::fromJson(json).value());
    };
    {
        const auto blatt = oeffne(fehlgeschlagen({}));
        EXPECT_EQ(blatt->meldung(), ursache + u" Zu dieser Aufnahme gibt es keine Tondatei mehr."_s);
        EXPECT_FALSE(blatt->neuMoeglich());
        blatt->regenerate();
        EXPECT_FALSE(blatt->regenerating());
        EXPECT_TRUE(m_peer.anfragen().isEmpty());
    }

    const HistoryItem item = fehlgeschlagen(goforwardAufnahme());
    ASSERT_TRUE(blattBis([&] { return gespeichert(item.id).value("error"_L1) == ursache; }));
    const auto blatt = oeffne(item);
    EXPECT_EQ(blatt->meldung(), ursache);
    EXPECT_TRUE(blatt->neuMoeglich());
    m_peer.antworte(blattTranscribePfad, PeerAntwort::json(200, R"({"text":"hallo aus der wolke"})"));
    m_peer.antworte(blattLlmPfad, PeerAntwort::json(200, R"({"text":"Hallo aus der Wolke."})"));
    blatt->regenerate();
    ASSERT_TRUE(blattBis([&] { return !blatt->regenerating(); }));
    EXPECT_EQ(blatt->meldung(), QString());
    EXPECT_EQ(blatt->text(), u"Hallo aus der Wolke."_s);
    ASSERT_TRUE(blattBis([&] { return gespeichert(item.id).value("cleaned"_L1) == u"Hallo aus der Wolke."_s; }));
    EXPECT_FALSE(gespeichert(item.id).contains("error"_L1));
}

TEST_F(EintragBlattTest, ARunOutlivesItsSheetAndStillReachesTheStore)
{
    const HistoryItem item = eintragen(diktat(u"roh gesagt"_s, u"Roh gesagt."_s));
    m_peer.antworteImmer(blattLlmPfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    auto blatt = oeffne(item);
    blatt->regenerate();
    ASSERT_TRUE(blattBis([&] { return m_peer.zurueckgehaltene().size() == 1; }));
    blatt->setText(u"Von Hand."_s);
    blatt.reset(); // the page went away: the close steps store the edit
    EXPECT_EQ(gespeichert(item.id).value("cleaned"_L1).toString(), u"Von Hand."_s);

    m_peer.freigeben(0, PeerAntwort::json(200, R"({"text":"Neu formuliert."})"));
    ASSERT_TRUE(blattBis([&] { return gespeichert(item.id).value("cleaned"_L1) == u"Neu formuliert."_s; }));
    EXPECT_EQ(gespeichert(item.id).value("raw"_L1).toString(), u"roh gesagt"_s);
}

TEST_F(EintragBlattTest, AnAgentAnswerIsNotRunAgain)
{
    HistoryItem antwort = diktat(u"schreib eine mail an anna"_s, u"Liebe Anna, ..."_s);
    antwort.mode = u"agent"_s;
    eintragen(antwort);
    const auto blatt = oeffne(antwort);
    EXPECT_TRUE(blatt->agent());
    EXPECT_FALSE(blatt->neuMoeglich());
    blatt->regenerate();
    EXPECT_FALSE(blatt->regenerating());
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
    EXPECT_EQ(blatt->text(), antwort.cleaned);
}

TEST_F(EintragBlattTest, TheCloseStepsRunOnceAndLearnInOneWrite)
{
    const HistoryItem item = eintragen(diktat({}, u"Ich nutze Velmorra und Pocketsfinx heute"_s));
    QSignalSpy woerterbuch(&store, &DataStore::dictionaryChanged);
    QSignalSpy verlauf(&store, &DataStore::historyChanged);

    // Switched off: the edit is stored, nothing is learnt.
    {
        const auto blatt = oeffne(item);
        blatt->setText(u"Ich nutze Velmora und Pocketsfinx heute"_s);
        blatt->schliessen();
        blatt->schliessen();
    }
    EXPECT_EQ(verlauf.size(), 1);
    EXPECT_EQ(woerterbuch.size(), 0);
    EXPECT_EQ(gespeichert(item.id).value("cleaned"_L1).toString(), u"Ich nutze Velmora und Pocketsfinx heute"_s);

    UserDefaults::geteilt()->setzen(DefaultsKey::extraAutowoerterbuch, true);
    const HistoryItem zweites = eintragen(diktat({}, u"Ich nutze Velmorra und Pocketsfinx heute"_s));
    verlauf.clear();
    {
        const auto blatt = oeffne(zweites);
        blatt->setText(u"Ich nutze Velmora, und Pocketsphinx heute"_s);
        blatt->schliessen();
    }
    EXPECT_EQ(verlauf.size(), 1);
    EXPECT_EQ(woerterbuch.size(), 1); // two entries, one assignment
    ASSERT_EQ(store.dictionary().size(), 2);
    EXPECT_EQ(store.dictionary().at(0).wrong, u"Velmorra"_s);
    EXPECT_EQ(store.dictionary().at(0).correct, u"Velmora"_s); // without the comma
    EXPECT_EQ(store.dictionary().at(1).correct, u"Pocketsphinx"_s);
    EXPECT_EQ(QJsonDocument::fromJson(TempHome::read(m_home.data(u"dictionary.json"_s))).array().size(), 2);

    // An emptied field, or no change: nothing is stored.
    verlauf.clear();
    {
        const auto geleert = oeffne(zweites);
        geleert->setText(QString());
        const auto unveraendert = oeffne(zweites);
    }
    EXPECT_EQ(verlauf.size(), 0);
}
