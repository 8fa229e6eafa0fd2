// The main road through the real program: a hotkey held in another application records speech from
// the microphone, the loopback web service recognises it from lossless pieces, and the text lands in
// that application's text field, kept in the history, with the clipboard given back.
#include "LaufendesVelmora.h"

#include "support/FremdesFenster.h"
#include "support/TempHome.h"
#include "support/WebPeer.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class Strasse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velmora = std::make_unique<LaufendesVelmora>(LaufendesVelmora::Optionen{
            .einstellungen = einstellungen(),
            .dienst = peer.basis(),
        });
        // Up once its idle bar and, the setup being done, its hub window show; then the user works
        // in the other application.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !velmora->sichtbareFenster().isEmpty(); }, 60000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return velmora->zeigtHub(); }, 60000));
        // The hub takes the input focus as it opens; the user then clicks into the other window.
        ASSERT_TRUE(QTest::qWaitFor([this] { return velmora->hatFokus(); }, 60000));
        ASSERT_TRUE(fenster.nimmtTasten());
        QGuiApplication::clipboard()->setText(vorher);
    }

    void TearDown() override { sende({u"loslasse"_s, u"Control_R"_s, u"loslasse"_s, u"Super_R"_s}); }

    /// Set up, German, instant clean-up, the clipboard given back at once, quiet.
    static QJsonObject einstellungen()
    {
        return {{u"onboardingDone"_s, true},     {u"language"_s, u"de"_s},
                {u"polishLevel"_s, u"sofort"_s}, {u"clipboardRestore"_s, u"immediate"_s},
                {u"duckAudio"_s, u"off"_s},      {u"playSounds"_s, false},
                {u"launchAtLogin"_s, false}};
    }

    /// Keys from another process, as the user types them.
    static void sende(const QStringList& schritte)
    {
        QProcess::execute(QStringLiteral(VELMORA_XTEST_TASTEN), schritte);
    }

    /// Whether an overlay of the program (a window lower than the hub) at least `breite` wide shows.
    bool zeigtFenster(int breite) const
    {
        const QList<QRect> alle = velmora->sichtbareFenster();
        return std::any_of(alle.cbegin(), alle.cend(),
                           [breite](const QRect& r) { return r.width() >= breite && r.height() < 640; });
    }

    /// Holds `taste` while German test speech plays into the microphone, once the pill shows the take.
    void sprichMit(const QString& taste)
    {
        const QString rede = home.dataHome() + u"/rede.wav"_s;
        ASSERT_EQ(
            QProcess::execute(u"espeak-ng"_s, {u"-v"_s, u"de"_s, u"-w"_s, rede, u"Schönen guten Tag allerseits."_s}),
            0);
        sende({u"druecke"_s, taste});
        // The recording pill is wider than the idle bar.
        ASSERT_TRUE(QTest::qWaitFor([this] { return zeigtFenster(80); }, 60000)) << "no recording pill";
        ASSERT_EQ(QProcess::execute(u"paplay"_s, {u"-d"_s, u"micfeed"_s, rede}), 0);
        sende({u"loslasse"_s, taste});
    }

    QJsonArray verlauf() const { return QJsonDocument::fromJson(TempHome::read(home.data(u"history.json"_s))).array(); }

    bool fensterZeigt(const QString& text)
    {
        return QTest::qWaitFor([&] { return fenster.zeilen().contains(u"text "_s + text); }, 60000);
    }

    TempHome home;
    WebPeer peer;
    const QString vorher = u"Vorher im Zwischenspeicher"_s;
    FremdesFenster fenster;
    std::unique_ptr<LaufendesVelmora> velmora;
};

} // namespace

TEST_F(Strasse, HeldHotkeySpeechBecomesTextInTheOtherApplication)
{
    sprichMit(u"Control_R"_s);
    ASSERT_TRUE(fensterZeigt(u"Hallo Welt"_s)) << fenster.zeilen().join(u'\n').toStdString();

    // The service got valid lossless pieces of the take.
    const auto stuecke = peer.anfragen(u"/api/transcribe"_s);
    ASSERT_FALSE(stuecke.isEmpty());
    for (const PeerAnfrage& a : stuecke) {
        EXPECT_TRUE(a.inhalt.contains("ftyp"));
        EXPECT_TRUE(a.inhalt.contains("alac"));
    }

    // Kept in the history with its recording.
    ASSERT_TRUE(QTest::qWaitFor([this] { return verlauf().size() == 1; }, 60000));
    const QJsonObject eintrag = verlauf().first().toObject();
    EXPECT_EQ(eintrag.value(u"cleaned"_s).toString(), u"Hallo Welt"_s) << QJsonDocument(eintrag).toJson().toStdString();
    const QString wav = home.data(u"audio/"_s + eintrag.value(u"audioFile"_s).toString());
    EXPECT_TRUE(QFileInfo(wav).isFile()) << wav.toStdString();

    // The clipboard holds what it held before.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QGuiApplication::clipboard()->text() == vorher; }, 60000));
}

TEST_F(Strasse, AFailingServiceShowsTheErrorCardAndKeepsTheRecording)
{
    peer.antworteImmer(u"/api/transcribe"_s, PeerAntwort::json(500, R"({"error":"kaputt"})"_ba));
    sprichMit(u"Control_R"_s);

    // The error card is a wide window of its own.
    EXPECT_TRUE(QTest::qWaitFor([this] { return zeigtFenster(400); }, 60000)) << "no error card";
    ASSERT_TRUE(QTest::qWaitFor([this] { return verlauf().size() == 1; }, 60000));
    const QJsonObject eintrag = verlauf().first().toObject();
    EXPECT_TRUE(QFileInfo(home.data(u"audio/"_s + eintrag.value(u"audioFile"_s).toString())).isFile());
    EXPECT_FALSE(fenster.zeilen().join(u'\n').contains(u"Hallo Welt"_s));
}

TEST_F(Strasse, TheAgentsAnswerShowsInItsPanelAndReturnInsertsIt)
{
    sprichMit(u"Super_R"_s);
    // The agent panel stands in for the pill.
    ASSERT_TRUE(QTest::qWaitFor([this] { return zeigtFenster(300); }, 60000)) << "no agent panel";
    ASSERT_FALSE(peer.anfragen(u"/api/llm"_s).isEmpty());

    sende({u"tippe"_s, u"Return"_s});
    EXPECT_TRUE(fensterZeigt(u"Antwort"_s)) << fenster.zeilen().join(u'\n').toStdString();
}
