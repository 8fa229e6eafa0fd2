// The settings window in the real program: the hub's "Einstellungen" opens one window of the
// settings' size, and a second click brings the same one forward; closed and opened again, it shows
// the page it showed.
#include "LaufendesVelmora.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

qsizetype fensterDerGroesse(const LaufendesVelmora& velmora, const QSize& groesse)
{
    const QList<QRect> alle = velmora.sichtbareFenster();
    return std::count_if(alle.cbegin(), alle.cend(), [&](const QRect& r) { return r.size() == groesse; });
}

/// Where the hub's "Einstellungen" is once the hub shows: the third of the four links at the foot of
/// its sidebar, 29 points each, 14 above the bottom edge.
std::optional<QPoint> einstellungenImHub(const LaufendesVelmora& velmora)
{
    if (!QTest::qWaitFor([&] { return fensterDerGroesse(velmora, QSize(1080, 700)) == 1; }, 20000))
        return std::nullopt;
    const QList<QRect> alle = velmora.sichtbareFenster();
    const QRect hub = *std::find_if(alle.cbegin(), alle.cend(), [](const QRect& r) { return r.width() == 1080; });
    return hub.bottomLeft() + QPoint(60, -(14 + 29 + 15));
}

} // namespace

TEST(EinstellungenStartTest, TheHubsSettingsEntryMapsOneSettingsWindow)
{
    const TempHome home;
    LaufendesVelmora velmora(LaufendesVelmora::Optionen{.einstellungen = {{u"onboardingDone"_s, true}}});
    const std::optional<QPoint> eintrag = einstellungenImHub(velmora);
    ASSERT_TRUE(eintrag);
    const QPoint einstellungen = *eintrag;
    QTest::qWait(300);
    LaufendesVelmora::zeigerKlick(einstellungen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fensterDerGroesse(velmora, QSize(900, 640)) == 1; }, 20000))
        << velmora.fehlerausgabe().toStdString();
    LaufendesVelmora::zeigerKlick(einstellungen);
    QTest::qWait(500);
    EXPECT_EQ(fensterDerGroesse(velmora, QSize(900, 640)), 1);
}

TEST(EinstellungenStartTest, ReopenedAfterClosingTheSettingsWindowShowsTheLastPage)
{
    const TempHome home;
    LaufendesVelmora velmora(LaufendesVelmora::Optionen{.einstellungen = {{u"onboardingDone"_s, true}}});
    const std::optional<QPoint> eintrag = einstellungenImHub(velmora);
    ASSERT_TRUE(eintrag);
    const QPoint einstellungen = *eintrag;
    const auto einstellungsfenster = [&] {
        const QList<QRect> jetzt = velmora.sichtbareFenster();
        const auto f = std::find_if(jetzt.cbegin(), jetzt.cend(), [](const QRect& r) { return r.size() == QSize(900, 640); });
        return f == jetzt.cend() ? QRect() : *f;
    };
    // The page beside the sidebar (the pointer's hover in the sidebar left out).
    const auto seitenbild = [](const QRect& fenster) {
        return LaufendesVelmora::bildschirm(fenster.adjusted(221, 0, 0, 0));
    };
    QTest::qWait(300);
    LaufendesVelmora::zeigerKlick(einstellungen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return einstellungsfenster().isValid(); }, 20000))
        << velmora.fehlerausgabe().toStdString();
    const QRect fenster = einstellungsfenster();
    QTest::qWait(500);
    const QImage allgemein = seitenbild(fenster);
    ASSERT_FALSE(allgemein.isNull());

    // The sidebar's second entry.
    LaufendesVelmora::zeigerKlick(fenster.topLeft() + QPoint(60, 104));
    QTest::qWait(500);
    const QImage zweite = seitenbild(fenster);
    ASSERT_NE(zweite, allgemein);

    ASSERT_TRUE(velmora.schliesse(fenster));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !einstellungsfenster().isValid(); }, 5000));
    LaufendesVelmora::zeigerKlick(einstellungen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return einstellungsfenster().isValid(); }, 20000));
    QTest::qWait(500);
    EXPECT_EQ(seitenbild(einstellungsfenster()), zweite);
    EXPECT_EQ(fensterDerGroesse(velmora, QSize(900, 640)), 1);
}
