// The sheet's playback on the real sound server of the headless session: a kept tone plays on the
// default output "speakers" (read from its monitor) through a short buffer, "playing" ends when the
// server has played it, "Stopp" stops, "Anhören" again starts from the beginning, and a file that
// is no recording says so.
#include "hub/insights/EintragBlatt.h"

#include "core/DataStore.h"
#include "shell/AppState.h"
#include "support/Mitschnitt.h"
#include "support/TempHome.h"
#include "support/Wav.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <memory>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

class WiedergabeTest : public ::testing::Test
{
protected:
    /// A kept recording of a 440 Hz tone of `sekunden` and its entry; the sheet opened on it.
    std::unique_ptr<EintragBlatt> tonBlatt(double sekunden)
    {
        std::vector<qint16> ton(std::size_t(sekunden * 16000));
        for (std::size_t i = 0; i < ton.size(); ++i)
            ton[i] = qint16(12000 * std::sin(2 * std::numbers::pi * 440 * double(i) / 16000));
        return blattMit([&](const QString& pfad) { wav::schreiben(pfad, ton, 16000); });
    }

    std::unique_ptr<EintragBlatt> blattMit(const std::function<void(const QString&)>& schreiben)
    {
        HistoryItem item;
        item.raw = u"ton"_s;
        item.cleaned = u"Ton"_s;
        item.audioFile = item.id.toString(QUuid::WithoutBraces).toUpper() + u".wav"_s;
        schreiben(QDir(DataStore::audioDirectory()).filePath(item.audioFile));
        store.setHistory({item});
        auto blatt = std::make_unique<EintragBlatt>();
        blatt->setApp(&app);
        blatt->setEintrag(item.id.toString(QUuid::WithoutBraces));
        return blatt;
    }

    /// The first and the last index of sound in what was recorded.
    static std::pair<std::size_t, std::size_t> klang(std::span<const qint16> samples)
    {
        std::size_t erster = samples.size();
        std::size_t letzter = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (std::abs(int(samples[i])) > 100) {
                erster = std::min(erster, i);
                letzter = i;
            }
        }
        return {erster, letzter};
    }

    const TempHome home;
    DataStore store;
    AppState app{AppConfig{}, &store, nullptr};
};

} // namespace

TEST_F(WiedergabeTest, AToneIsPlayedWholeAndPlayingEndsAfterIt)
{
    const auto blatt = tonBlatt(0.5);
    ASSERT_TRUE(blatt->hatAufnahme());
    Mitschnitt mitschnitt(u"speakers"_s);
    ASSERT_TRUE(mitschnitt.laeuft());
    blatt->togglePlayback();
    EXPECT_TRUE(blatt->playing());
    EXPECT_EQ(blatt->meldung(), QString());
    ASSERT_TRUE(mitschnitt.warteAufBeginn(0.1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !blatt->playing(); }, 60000));
    // "playing" ends with the tone's end as the output gives it (the sheet's rule: within 0.2 s),
    // counted in what the output gave after it.
    const std::optional<double> danach = mitschnitt.stilleDanach();
    ASSERT_TRUE(danach.has_value());
    EXPECT_LT(*danach, 0.5);
    ASSERT_TRUE(mitschnitt.warteAufEnde());
    const auto [erster, letzter] = klang(mitschnitt.samples());
    const double gehoert = double(letzter - erster) / Mitschnitt::rate;
    EXPECT_NEAR(gehoert, 0.5, 0.05);
}

TEST_F(WiedergabeTest, ThePlaybackKeepsAShortBufferAtTheOutput)
{
    const auto blatt = tonBlatt(1.5);
    blatt->togglePlayback();
    ASSERT_TRUE(blatt->playing());
    // What the sound server lists for this program's playback.
    const QByteArray kennung =
        "application.process.id = \"" + QByteArray::number(QCoreApplication::applicationPid()) + '"';
    QByteArray eintrag;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QProcess pactl;
            pactl.start(u"pactl"_s, {u"list"_s, u"sink-inputs"_s});
            if (!pactl.waitForFinished())
                return false;
            for (const QByteArray& block : pactl.readAllStandardOutput().split('#')) {
                if (block.contains(kennung))
                    eintrag = block;
            }
            return !eintrag.isEmpty();
        },
        60000));
    // A buffer of about 2 s (the server's default) lets the output run that far behind, and the
    // end of the playback be told that far off what is heard.
    static const QRegularExpression puffer(u"Buffer Latency: (\\d+) usec"_s);
    const QRegularExpressionMatch treffer = puffer.match(QString::fromUtf8(eintrag));
    ASSERT_TRUE(treffer.hasMatch()) << eintrag.toStdString();
    EXPECT_LE(treffer.captured(1).toLongLong(), 100'000) << eintrag.toStdString();
    blatt->togglePlayback();
}

TEST_F(WiedergabeTest, StoppStopsAndAnhoerenStartsFromTheBeginning)
{
    const auto blatt = tonBlatt(1.5);
    Mitschnitt mitschnitt(u"speakers"_s);
    ASSERT_TRUE(mitschnitt.laeuft());
    blatt->togglePlayback();
    ASSERT_TRUE(mitschnitt.warteAufBeginn(0.2));
    blatt->togglePlayback(); // "Stopp"
    EXPECT_FALSE(blatt->playing());
    ASSERT_TRUE(mitschnitt.warteAufEnde());
    const auto [erster, letzter] = klang(mitschnitt.samples());
    EXPECT_LT(double(letzter - erster) / Mitschnitt::rate, 1.0);

    // Again: the whole tone, from its beginning.
    QElapsedTimer uhr;
    uhr.start();
    blatt->togglePlayback();
    EXPECT_TRUE(blatt->playing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !blatt->playing(); }, 60000));
    EXPECT_GE(uhr.elapsed(), 1400);

    // Closing the sheet stops a playback that runs.
    blatt->togglePlayback();
    EXPECT_TRUE(blatt->playing());
    blatt->schliessen();
    EXPECT_FALSE(blatt->playing());
}

TEST_F(WiedergabeTest, AFileThatIsNoRecordingSaysSoInTheStatusLine)
{
    const auto blatt = blattMit([](const QString& pfad) { TempHome::write(pfad, QByteArray(4096, 'x')); });
    ASSERT_TRUE(blatt->hatAufnahme());
    blatt->togglePlayback();
    EXPECT_FALSE(blatt->playing());
    EXPECT_EQ(blatt->meldung(), u"Die Aufnahme lässt sich nicht abspielen."_s);
    EXPECT_EQ(blatt->text(), u"Ton"_s);
}
