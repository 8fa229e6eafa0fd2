// The practice dictation through the real program: "Rundgang starten" in the hub opens the setup at
// its practice step, the held dictation key records speech from the microphone, the loopback web
// service recognises it, and the text lands in the practice field of the program's own window; the
// speed page shows the speed of that take, and "Loslegen" ends the setup in the hub. The test finds
// buttons and fields as a screen reader does and clicks them with the pointer.
#include "LaufendesVelmora.h"
#include "Vorleser.h"

#include "core/ConfigStore.h"
#include "core/Records.h"
#include "onboarding/EinrichtungRegeln.h"
#include "support/TempHome.h"
#include "support/WebPeer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QSize einrichtungsGroesse(760, 620);
const QString gesagt = u"Hallo Lena, passt dir Freitag um vier?"_s;

/// Keys from another process, as the user types them.
void sende(const QStringList& schritte)
{
    QProcess::execute(QStringLiteral(VELMORA_XTEST_TASTEN), schritte);
}

QString baum(const Vorleser& vorleser)
{
    QString zeilen;
    for (const Vorleser::Element& e : vorleser.sichtbare())
        zeilen += e.rolle + u" «"_s + e.name + u"» "_s + QString::number(e.ort.x()) + u','
                  + QString::number(e.ort.y()) + u' ' + QString::number(e.ort.width()) + u'x'
                  + QString::number(e.ort.height()) + u'\n';
    return zeilen;
}

class UebungStrasse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        peer.antworteImmer(u"/api/transcribe"_s, PeerAntwort::json(200, QJsonDocument(QJsonObject{{u"text"_s, gesagt}}).toJson()));
        velmora = std::make_unique<LaufendesVelmora>(LaufendesVelmora::Optionen{
            .einstellungen = {{u"onboardingDone"_s, true},
                              {u"language"_s, u"de"_s},
                              {u"polishLevel"_s, u"sofort"_s},
                              {u"clipboardRestore"_s, u"immediate"_s},
                              {u"duckAudio"_s, u"off"_s},
                              {u"playSounds"_s, false},
                              {u"launchAtLogin"_s, false}},
            .dienst = peer.basis(),
            .vorleser = true,
        });
        ASSERT_FALSE(velmora->vorleserbus().isEmpty());
        vorleser = std::make_unique<Vorleser>(velmora->vorleserbus());
        ASSERT_TRUE(QTest::qWaitFor([this] { return velmora->zeigtHub(); }, 60000));
    }

    void TearDown() override { sende({u"loslasse"_s, u"Control_R"_s}); }

    std::optional<QRect> fenster(const std::function<bool(const QRect&)>& passt) const
    {
        const QList<QRect> alle = velmora->sichtbareFenster();
        const auto it = std::find_if(alle.cbegin(), alle.cend(), passt);
        return it == alle.cend() ? std::nullopt : std::optional<QRect>(*it);
    }
    std::optional<QRect> einrichtung() const
    {
        return fenster([](const QRect& r) { return r.size() == einrichtungsGroesse; });
    }

    /// Clicks the shown button of that name. Half a second after the click before, as a user's:
    /// a second press within the double-click time at about the same place is no click.
    void klicke(const QString& name)
    {
        const auto knopf = vorleser->warteAuf(u"push button"_s, name);
        ASSERT_TRUE(knopf) << name.toStdString() << "\n" << baum(*vorleser).toStdString();
        const qint64 warten = 500 - m_letzterKlick.elapsed();
        if (m_letzterKlick.isValid() && warten > 0)
            QTest::qWait(int(warten));
        LaufendesVelmora::zeigerKlick(knopf->ort.center());
        m_letzterKlick.start();
    }

    QList<HistoryItem> verlauf() const
    {
        QList<HistoryItem> eintraege;
        for (const QJsonValue& wert : QJsonDocument::fromJson(TempHome::read(home.data(u"history.json"_s))).array())
            if (const auto eintrag = HistoryItem::fromJson(wert.toObject()))
                eintraege.append(*eintrag);
        return eintraege;
    }

    TempHome home;
    WebPeer peer;
    std::unique_ptr<LaufendesVelmora> velmora;
    std::unique_ptr<Vorleser> vorleser;
    QElapsedTimer m_letzterKlick;
};

} // namespace

TEST_F(UebungStrasse, ThePracticeTypesIntoItsFieldShowsTheSpeedAndEndsInTheHub)
{
    // 1. "Rundgang starten" on the hub's history page opens the setup at the practice.
    ASSERT_NO_FATAL_FAILURE(klicke(u"Rundgang starten"_s));
    ASSERT_TRUE(QTest::qWaitFor([this] { return einrichtung().has_value(); }, 60000)) << velmora->fehlerausgabe().toStdString();
    const auto feld = vorleser->warteAuf(u"text"_s, QString());
    ASSERT_TRUE(feld) << baum(*vorleser).toStdString();
    ASSERT_TRUE(einrichtung()->contains(feld->ort)) << baum(*vorleser).toStdString();
    EXPECT_EQ(vorleser->text(*feld), QString());
    EXPECT_TRUE(vorleser->warteAuf(u"push button"_s, u"Weiter"_s, 0) == std::nullopt);

    // 2. A click into the field, then right Control held while the speech plays into the microphone.
    LaufendesVelmora::zeigerKlick(feld->ort.center());
    const QString rede = home.dataHome() + u"/rede.wav"_s;
    ASSERT_EQ(QProcess::execute(u"espeak-ng"_s, {u"-v"_s, u"de"_s, u"-w"_s, rede, gesagt}), 0);
    sende({u"druecke"_s, u"Control_R"_s});
    // The recording pill: wider than the idle bar, lower than any window.
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster([](const QRect& r) { return r.width() >= 80 && r.height() < 100; }).has_value(); }, 60000))
        << "no recording pill";
    ASSERT_EQ(QProcess::execute(u"paplay"_s, {u"-d"_s, u"micfeed"_s, rede}), 0);
    sende({u"loslasse"_s, u"Control_R"_s});

    // 3. The service's text lands in the practice field, kept in the history as well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return vorleser->text(*feld).contains(u"Lena"_s); }, 60000))
        << vorleser->text(*feld).toStdString() << "\n" << velmora->fehlerausgabe().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return verlauf().size() == 1; }, 60000));
    const HistoryItem take = verlauf().constFirst();
    EXPECT_EQ(vorleser->text(*feld).trimmed(), take.cleaned.trimmed());
    EXPECT_EQ(peer.anfragen(u"/api/transcribe"_s).size(), 1);

    // 4. On to the speed of that take against typing.
    ASSERT_NO_FATAL_FAILURE(klicke(u"Weiter"_s));
    const int wpm = einrichtung::gemesseneWpm({take});
    EXPECT_TRUE(vorleser->warteAuf(u"label"_s, QString::number(wpm) + u" Wörter/min"_s))
        << wpm << "\n" << baum(*vorleser).toStdString();
    EXPECT_TRUE(vorleser->warteAuf(u"label"_s, u"50 Wörter/min"_s, 0));
    ASSERT_NO_FATAL_FAILURE(klicke(u"Weiter"_s));

    // 5. With the hub closed meanwhile, "Loslegen" ends the setup, marked done in the settings, and
    //    brings the hub back.
    const auto hub = fenster([](const QRect& r) { return r.width() > einrichtungsGroesse.width(); });
    ASSERT_TRUE(hub);
    ASSERT_TRUE(velmora->schliesse(*hub));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !velmora->zeigtHub(); }, 60000));
    // Without a window manager nobody hands the input focus on when the active window goes, and a
    // click into another window of the program within Qt's delay before it counts the focus as
    // gone is lost; a user's hand takes longer anyway.
    QTest::qWait(1000);
    ASSERT_NO_FATAL_FAILURE(klicke(u"Loslegen"_s));
    ASSERT_TRUE(QTest::qWaitFor([this] { return velmora->zeigtHub(); }, 60000))
        << QDebug::toString(velmora->sichtbareFenster()).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !einrichtung().has_value(); }, 60000));
    EXPECT_TRUE(TempHome::read(ConfigStore::directory() + u"/config.json"_s).contains("\"onboardingDone\": true"));
}
