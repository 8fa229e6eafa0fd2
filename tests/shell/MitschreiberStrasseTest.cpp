// A meeting through the real program: Alt+M from another process starts a meeting note, speech in
// the microphone goes up in pieces to the loopback web service, and quitting through the tray menu
// keeps the transcript so far in the notes file, written only then as the user asked.
#include "LaufendesVelmora.h"

#include "core/UserDefaults.h"
#include "recognition/SofortPolitur.h"
#include "support/Rede.h"
#include "support/TempHome.h"
#include "support/Wav.h"
#include "support/WebPeer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString transcribePfad = u"/api/transcribe"_s;

QJsonArray notizen(const TempHome& home)
{
    return QJsonDocument::fromJson(TempHome::read(home.data(u"notizen.json"_s))).array();
}

/// Two stretches of German speech of more than 5 s, each followed by a pause: two pieces.
QString zweiStuecke(const TempHome& home)
{
    std::vector<qint16> rede;
    for (const QString& text :
         {u"Guten Morgen zusammen, wir beginnen mit dem Bericht aus dem Vertrieb. "
          u"Die Zahlen des letzten Quartals liegen über unseren Erwartungen."_s,
          u"Als Nächstes besprechen wir die Planung für das neue Büro. "
          u"Der Umzug soll im Frühjahr stattfinden, sobald die Verträge unterschrieben sind."_s}) {
        const std::vector<qint16> gesprochen = sprich(home.dataHome(), text);
        EXPECT_GT(gesprochen.size(), 6u * 16000);
        rede.insert(rede.end(), gesprochen.begin(), gesprochen.end());
        rede.resize(rede.size() + 16000);
    }
    const QString datei = home.dataHome() + u"/meeting.wav"_s;
    wav::schreiben(datei, rede, 16000);
    return datei;
}

} // namespace

TEST(MitschreiberStrasse, AltMRecordsAMeetingWhoseTranscriptQuittingKeeps)
{
    const TempHome home;
    WebPeer peer;
    // The first piece is recognised; the second stays in recognition until the program quits.
    const QString erkannt = u"Wir beginnen mit dem Bericht aus dem Vertrieb"_s;
    peer.antworte(transcribePfad, PeerAntwort::json(200, QJsonDocument(QJsonObject{{u"text"_s, erkannt}}).toJson()));
    peer.antworteImmer(transcribePfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    // The transcript is written at the stop only.
    UserDefaults(UserDefaults::standardPath()).setzen(DefaultsKey::mitschreiberLive, false);
    const QString rede = zweiStuecke(home);

    LaufendesVelmora velmora(LaufendesVelmora::Optionen{
        .einstellungen = {{u"onboardingDone"_s, true},
                          {u"language"_s, u"de"_s},
                          {u"playSounds"_s, false},
                          {u"duckAudio"_s, u"off"_s},
                          {u"launchAtLogin"_s, false}},
        .dienst = peer.basis(),
    });
    ASSERT_FALSE(velmora.trayEintrag().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !velmora.sichtbareFenster().isEmpty(); }, 60000));

    // Alt+M: a new meeting note, recording.
    QProcess::execute(QStringLiteral(VELMORA_XTEST_TASTEN),
                      {u"druecke"_s, u"Alt_L"_s, u"tippe"_s, u"m"_s, u"loslasse"_s, u"Alt_L"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return notizen(home).size() == 1; }, 60000)) << "no meeting note";
    EXPECT_EQ(notizen(home).first().toObject().value(u"art"_s).toString(), u"mitschrift"_s);

    // The speech plays while the peer answers; the second piece is cut seconds after the first
    // one's text came back.
    QProcess zuspielung;
    zuspielung.start(u"paplay"_s, {u"-d"_s, u"micfeed"_s, rede});
    ASSERT_TRUE(QTest::qWaitFor([&] { return zuspielung.state() == QProcess::NotRunning; }, 60000));
    ASSERT_EQ(zuspielung.exitCode(), 0);
    ASSERT_TRUE(peer.warteAufGehaltene(1)) << peer.anfragen(transcribePfad).size() << " pieces";
    EXPECT_EQ(notizen(home).first().toObject().value(u"mitschrift"_s).toString(), QString());

    ASSERT_TRUE(velmora.klicke(u"Velmora beenden"_s));
    ASSERT_TRUE(velmora.endetSauber());

    const QJsonArray danach = notizen(home);
    ASSERT_EQ(danach.size(), 1);
    const QJsonObject notiz = danach.first().toObject();
    EXPECT_EQ(notiz.value(u"art"_s).toString(), u"mitschrift"_s);
    EXPECT_TRUE(notiz.value(u"titel"_s).toString().startsWith(u"Meeting am "_s))
        << notiz.value(u"titel"_s).toString().toStdString();
    EXPECT_EQ(notiz.value(u"mitschrift"_s).toString(), SofortPolitur::anwenden(erkannt, {}, {}, false));
}
