// The wizard's microphone test through the real capture of the headless session: a tone played
// into "micfeed" is heard, and the test's recording is gone once the step is left or the wizard
// goes while it runs.
#include "Buehne.h"

#include "core/DataStore.h"
#include "core/Files.h"
#include "onboarding/Einrichtung.h"
#include "platform/Aufnahmegeraet.h"
#include "platform/linux/PulseAufnahmegeraet.h"
#include "shell/AppState.h"
#include "support/TempHome.h"
#include "support/TestZeitgeber.h"
#include "support/Wav.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

class Mikrotest : public ::testing::Test
{
protected:
    Mikrotest()
    {
        Aufnahmegeraet::setzeFabrik([] { return std::make_unique<PulseAufnahmegeraet>(); });
        Einrichtung::setZeitgeber(uhr);
    }
    ~Mikrotest() override
    {
        Einrichtung::setZeitgeber(nullptr);
        Aufnahmegeraet::setzeFabrik(nullptr);
    }
    static QStringList wavs() { return QDir(files::temporaryDirectory()).entryList({u"*.wav"_s}, QDir::Files); }

    TempHome home;
    std::shared_ptr<TestZeitgeber> uhr = std::make_shared<TestZeitgeber>();
};

TEST_F(Mikrotest, AToneIsHeardAndLeavingTheStepLeavesNoRecording)
{
    std::vector<qint16> ton(16000);
    for (std::size_t i = 0; i < ton.size(); ++i)
        ton[i] = qint16(12000 * std::sin(2 * M_PI * 440 * double(i) / 16000));
    const QString feed = home.dataHome() + u"/ton.wav"_s;
    wav::schreiben(feed, ton, 16000);

    DataStore store;
    AppState app{AppConfig{}, &store, nullptr};
    Animationsuhr animation;
    Buehne buehne;
    ASSERT_NE(buehne.zeige(u"EinrichtungView"_s, {{u"app"_s, QVariant::fromValue(&app)}, {u"ab"_s, u"mikrofontest"_s}},
                          u"Onboarding"_s),
              nullptr);
    auto* einrichtung = qvariant_cast<Einrichtung*>(buehne.ansicht()->property("einrichtung"));
    ASSERT_TRUE(einrichtung->mikrotestLaeuft());
    EXPECT_FALSE(einrichtung->gehoert());
    ASSERT_EQ(QProcess::execute(u"paplay"_s, {u"-d"_s, u"micfeed"_s, feed}), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return einrichtung->gehoert(); }, 60000));
    animation.vorspulen(1500);
    buehne.ordnen();
    EXPECT_TRUE(buehne.teil(u"gehoert"_s)->isVisible());
    EXPECT_TRUE(buehne.teil(u"mikrofonWeiter"_s)->isVisible());

    buehne.klicke(buehne.teil(u"mikrofonWeiter"_s));
    EXPECT_EQ(einrichtung->schritt(), Einrichtung::Kurzbefehl);
    EXPECT_FALSE(einrichtung->mikrotestLaeuft());
    EXPECT_EQ(wavs(), QStringList());

    // Back on the step: a new test, which has to hear the microphone again.
    einrichtung->zurueck();
    EXPECT_TRUE(einrichtung->mikrotestLaeuft());
    EXPECT_FALSE(einrichtung->gehoert());
}

TEST_F(Mikrotest, AWizardThatGoesWhileTheTestRunsLeavesNoRecording)
{
    {
        Einrichtung einrichtung;
        einrichtung.weiter(Einrichtung::Mikrofontest);
        ASSERT_TRUE(einrichtung.mikrotestLaeuft());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !wavs().isEmpty(); }, 60000));
    }
    EXPECT_EQ(wavs(), QStringList());
}

} // namespace
