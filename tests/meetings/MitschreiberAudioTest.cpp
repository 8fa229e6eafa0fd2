// The meeting note-taker with the real microphone of the headless session: German speech from
// espeak-ng played into "micfeed" is cut at its pauses into pieces that the loopback web service
// recognises while the meeting goes on, and their texts land in the notes file in the order spoken.
#include "meetings/Mitschreiber.h"

#include "core/NotizStore.h"
#include "core/UserDefaults.h"
#include "platform/linux/PulseAufnahmegeraet.h"
#include "recognition/SofortPolitur.h"
#include "service/DienstTest.h"
#include "session/AudioRecorder.h"
#include "support/Rede.h"
#include "support/Wav.h"

#include <QJsonArray>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString transcribePfad = u"/api/transcribe"_s;
constexpr int rate = 16000;

/// The audio file an upload carries: the form's last part.
QByteArray hochgeladen(const PeerAnfrage& anfrage)
{
    const QByteArray typ = anfrage.kopfWert("content-type");
    const QByteArray grenze = typ.mid(typ.indexOf("boundary=") + 9);
    const qsizetype anfang = anfrage.inhalt.indexOf("\r\n\r\n", anfrage.inhalt.indexOf("name=\"file\"")) + 4;
    return anfrage.inhalt.mid(anfang, anfrage.inhalt.lastIndexOf("\r\n--" + grenze + "--") - anfang);
}

/// Signed in against the loopback peer.
using MitschreiberAmMikrofon = DienstTest;

} // namespace

TEST_F(MitschreiberAmMikrofon, AMeetingFromTheMicrophoneGoesUpInPiecesOfFiveToFifteenSecondsAndLandsInOrder)
{
    anmelden();
    UserDefaults defaults(m_home.configHome() + u"/velmora.conf"_s);
    defaults.setzen(DefaultsKey::mitschreiberNachbessern, false);
    NotizStore store;
    Mitschreiber schreiber(Mitschreiber::Teile{
        .mikrofon = [] { return std::make_unique<PulseAufnahmegeraet>(); },
        .erkenner = {},
        .notizen = &store,
        .defaults = &defaults,
        .zeit = {},
    });
    schreiber.config = [] {
        AppConfig config;
        config.language = u"de"_s;
        return config;
    };

    // Six sentences, a pause after each: about 25 s.
    const QStringList saetze{
        u"Guten Morgen zusammen, wir beginnen mit dem Bericht aus dem Vertrieb."_s,
        u"Die Zahlen des letzten Quartals liegen über unseren Erwartungen."_s,
        u"Als Nächstes besprechen wir die Planung für das neue Büro."_s,
        u"Der Umzug soll im Frühjahr stattfinden, sobald die Verträge unterschrieben sind."_s,
        u"Zum Schluss sammeln wir noch die offenen Fragen aus der Runde."_s,
        u"Vielen Dank an alle, das nächste Treffen ist am Donnerstag."_s,
    };
    std::vector<qint16> rede;
    for (const QString& satz : saetze) {
        const std::vector<qint16> gesprochen = sprich(m_home.dataHome(), satz);
        rede.insert(rede.end(), gesprochen.begin(), gesprochen.end());
        rede.resize(rede.size() + rate * 8 / 10);
    }
    const double sekunden = double(rede.size()) / rate;
    ASSERT_GE(sekunden, 20.0);
    ASSERT_LE(sekunden, 30.0);
    const QString feed = m_home.dataHome() + u"/feed.wav"_s;
    wav::schreiben(feed, rede, rate);

    // Every piece gets a text of its own, in the order the pieces arrive.
    QStringList texte;
    m_peer.antworteMit(transcribePfad, [&texte](const PeerAnfrage&) {
        texte.append(u"Abschnitt %1"_s.arg(texte.size() + 1));
        return PeerAntwort::json(200, QJsonDocument(QJsonObject{{u"text"_s, texte.last()}}).toJson());
    });

    const Notiz notiz = store.neu(u"mitschrift"_s);
    schreiber.start(notiz);
    ASSERT_TRUE(schreiber.laeuft()) << schreiber.fehler().toStdString();
    QProcess zuspielung;
    zuspielung.start(u"paplay"_s, {u"-d"_s, u"micfeed"_s, feed});
    ASSERT_TRUE(QTest::qWaitFor([&] { return zuspielung.state() == QProcess::NotRunning; }, 60000));
    ASSERT_EQ(zuspielung.exitCode(), 0);
    EXPECT_EQ(schreiber.weg(), u"über die Cloud"_s);
    // Pieces went up while the meeting was still being recorded.
    EXPECT_GE(m_peer.anfragen(transcribePfad).size(), 2);

    schreiber.stopp();
    // The last piece, which the stop reports, is taken up after those the capture thread handed over.
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return schreiber.offeneStuecke() == 0; }, 60000));

    const QList<PeerAnfrage> stuecke = m_peer.anfragen(transcribePfad);
    ASSERT_EQ(stuecke.size(), texte.size());
    // A piece may overrun its maximum by the block that reached it.
    const double block = double(AudioRecorder::abgriffRahmen) / rate;
    double zusammen = 0;
    for (qsizetype i = 0; i < stuecke.size(); ++i) {
        const QString datei = m_home.dataHome() + u"/stueck.m4a"_s;
        TempHome::write(datei, hochgeladen(stuecke[i]));
        qint64 stueckRate = 0;
        const double laenge = double(alleProben(datei, &stueckRate).size()) / rate;
        EXPECT_EQ(stueckRate, rate);
        EXPECT_LE(laenge, 15.0 + block) << "piece " << i;
        if (i + 1 < stuecke.size()) {
            EXPECT_GE(laenge, 5.0) << "piece " << i;
        }
        zusammen += laenge;
    }
    // Together they hold what was played (the server may swallow a little as the feed wakes).
    EXPECT_GE(zusammen, sekunden * 0.9);

    // The notes file holds the pieces' texts in the order they were spoken.
    store.abschliessen();
    const QJsonArray notizen = QJsonDocument::fromJson(TempHome::read(m_home.data(u"notizen.json"_s))).array();
    ASSERT_EQ(notizen.size(), 1);
    const QJsonObject gespeichert = notizen.first().toObject();
    EXPECT_EQ(gespeichert.value(u"mitschrift"_s).toString(), SofortPolitur::anwenden(texte.join(u' '), {}, {}, false));
    EXPECT_TRUE(gespeichert.value(u"titel"_s).toString().startsWith(u"Meeting am "_s));
}
