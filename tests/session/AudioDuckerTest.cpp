// Ducking on the real sound server of the headless session: "speakers" is the default output,
// "micfeed" the other one (its monitor is the microphone; it is never lowered here).
#include "session/AudioDucker.h"
#include "platform/linux/PulseAusgabe.h"

#include <gtest/gtest.h>

#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

/// Makes another output the default, as plugging in headphones does.
bool standardAusgabe(const QString& geraet)
{
    return QProcess::execute(u"pactl"_s, {u"set-default-sink"_s, geraet}) == 0;
}

const QString lautsprecher = u"speakers"_s;
const QString zuspielung = u"micfeed"_s;

class AudioDuckerTest : public ::testing::Test
{
protected:
    AudioDuckerTest()
    {
        ausgabe->setzeStumm(lautsprecher, false);
        ausgabe->setzeLautstaerke(lautsprecher, {1.0, 1.0});
    }
    ~AudioDuckerTest() override
    {
        ausgabe->setzeStumm(lautsprecher, false);
        ausgabe->setzeLautstaerke(lautsprecher, {1.0, 1.0});
        standardAusgabe(lautsprecher);
    }

    Ausgabe::Kanaele lautstaerke(const QString& geraet = lautsprecher) const
    {
        return ausgabe->lautstaerke(geraet).value_or(Ausgabe::Kanaele());
    }

    std::shared_ptr<PulseAusgabe> ausgabe = std::make_shared<PulseAusgabe>();
};

void erwarteNahe(const Ausgabe::Kanaele& ist, const Ausgabe::Kanaele& soll)
{
    ASSERT_EQ(ist.size(), soll.size());
    for (qsizetype i = 0; i < ist.size(); ++i)
        EXPECT_NEAR(ist[i], soll[i], 0.001) << "channel " << i;
}

} // namespace

TEST_F(AudioDuckerTest, TheServerIsThere)
{
    EXPECT_EQ(ausgabe->standardAusgabe(), lautsprecher);
    EXPECT_EQ(lautstaerke().size(), 2);
}

TEST_F(AudioDuckerTest, LoweringKeepsTheBalanceHasAFloorAndNeverRaises)
{
    const struct {
        Ausgabe::Kanaele vorher;
        Ausgabe::Kanaele geduckt;
    } faelle[] = {
        {{0.5, 0.5}, {0.09, 0.09}},
        {{0.3, 0.3}, {0.08, 0.08}},
        {{0.6, 0.3}, {0.108, 0.054}},
        {{0.05, 0.05}, {0.05, 0.05}},
    };
    for (const auto& fall : faelle) {
        ASSERT_TRUE(ausgabe->setzeLautstaerke(lautsprecher, fall.vorher));
        AudioDucker ducker(ausgabe);
        ducker.duck(AudioDucker::Mode::lower);
        erwarteNahe(lautstaerke(), fall.geduckt);
        ducker.restore();
        erwarteNahe(lautstaerke(), fall.vorher);
        EXPECT_FALSE(ducker.geduckt());
    }
}

TEST_F(AudioDuckerTest, MutingPutsBackTheMuteItFound)
{
    for (const bool vorher : {false, true}) {
        ASSERT_TRUE(ausgabe->setzeStumm(lautsprecher, vorher));
        AudioDucker ducker(ausgabe);
        ducker.duck(AudioDucker::Mode::mute);
        EXPECT_EQ(ausgabe->stumm(lautsprecher), true);
        ducker.restore();
        EXPECT_EQ(ausgabe->stumm(lautsprecher), vorher);
    }
}

TEST_F(AudioDuckerTest, ASecondDuckOffAndAStrayRestoreChangeNothing)
{
    ASSERT_TRUE(ausgabe->setzeLautstaerke(lautsprecher, {0.5, 0.5}));
    AudioDucker ducker(ausgabe);
    ducker.restore();
    ducker.duck(AudioDucker::Mode::off);
    erwarteNahe(lautstaerke(), {0.5, 0.5});
    EXPECT_FALSE(ducker.geduckt());

    ducker.duck(AudioDucker::Mode::lower);
    ducker.duck(AudioDucker::Mode::lower);
    ducker.duck(AudioDucker::Mode::mute);
    erwarteNahe(lautstaerke(), {0.09, 0.09});
    EXPECT_EQ(ausgabe->stumm(lautsprecher), false);
    ducker.restore();
    erwarteNahe(lautstaerke(), {0.5, 0.5});
}

TEST_F(AudioDuckerTest, RestoreReachesTheDeviceItLoweredNotTheNewDefault)
{
    ASSERT_TRUE(ausgabe->setzeLautstaerke(lautsprecher, {0.5, 0.5}));
    const Ausgabe::Kanaele zuspielungVorher = lautstaerke(zuspielung);
    AudioDucker ducker(ausgabe);
    ducker.duck(AudioDucker::Mode::lower);
    // Headphones plugged in during the take: another output becomes the default.
    ASSERT_TRUE(standardAusgabe(zuspielung));
    ASSERT_EQ(ausgabe->standardAusgabe(), zuspielung);
    ducker.restore();
    erwarteNahe(lautstaerke(), {0.5, 0.5});
    erwarteNahe(lautstaerke(zuspielung), zuspielungVorher);
}
