// The settings window in the real program: the hub's "Einstellungen" opens one window of the
// settings' size, and a second click brings the same one forward.
#include "LaufendesVelmora.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

qsizetype fensterDerGroesse(const LaufendesVelmora& velmora, const QSize& groesse)
{
    const QList<QRect> alle = velmora.sichtbareFenster();
    return std::count_if(alle.cbegin(), alle.cend(), [&](const QRect& r) { return r.size() == groesse; });
}

} // namespace

TEST(EinstellungenStartTest, TheHubsSettingsEntryMapsOneSettingsWindow)
{
    const TempHome home;
    LaufendesVelmora velmora(LaufendesVelmora::Optionen{.einstellungen = {{u"onboardingDone"_s, true}}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return fensterDerGroesse(velmora, QSize(1080, 700)) == 1; }, 20000));
    const QList<QRect> alle = velmora.sichtbareFenster();
    const QRect hub = *std::find_if(alle.cbegin(), alle.cend(), [](const QRect& r) { return r.width() == 1080; });
    // "Einstellungen" is the third of the four links at the foot of the sidebar, 29 points each,
    // 14 above the bottom edge.
    const QPoint einstellungen = hub.bottomLeft() + QPoint(60, -(14 + 29 + 15));
    QTest::qWait(300);
    LaufendesVelmora::zeigerKlick(einstellungen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fensterDerGroesse(velmora, QSize(900, 640)) == 1; }, 20000))
        << velmora.fehlerausgabe().toStdString();
    LaufendesVelmora::zeigerKlick(einstellungen);
    QTest::qWait(500);
    EXPECT_EQ(fensterDerGroesse(velmora, QSize(900, 640)), 1);
}
