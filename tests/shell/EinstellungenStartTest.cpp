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
    if (!QTest::qWaitFor([&] { return fensterDerGroesse(velmora, QSize(1080, 700)) == 1; }, 60000))
        return std::nullopt;
    const QList<QRect> alle = velmora.sichtbareFenster();
    const QRect hub = *std::find_if(alle.cbegin(), alle.cend(), [](const QRect& r) { return r.width() == 1080; });
    return hub.bottomLeft() + QPoint(60, -(14 + 29 + 15));
}

/// The foot of the hub's sidebar, where its links are: drawn once they take clicks.
QRect hubImBild(const LaufendesVelmora& velmora)
{
    const QList<QRect> alle = velmora.sichtbareFenster();
    const auto hub = std::find_if(alle.cbegin(), alle.cend(), [](const QRect& r) { return r.width() == 1080; });
    return hub == alle.cend() ? QRect() : QRect(hub->bottomLeft() + QPoint(0, -140), QSize(220, 140));
}

} // namespace

TEST(EinstellungenStartTest, TheHubsSettingsEntryMapsOneSettingsWindow)
{
    const TempHome home;
    LaufendesVelmora velmora(LaufendesVelmora::Optionen{.einstellungen = {{u"onboardingDone"_s, true}}});
    const std::optional<QPoint> eintrag = einstellungenImHub(velmora);
    ASSERT_TRUE(eintrag);
    const QPoint einstellungen = *eintrag;
    ASSERT_FALSE(LaufendesVelmora::ruhigesBild(hubImBild(velmora)).isNull()) << "the hub was not drawn";
    LaufendesVelmora::zeigerKlick(einstellungen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fensterDerGroesse(velmora, QSize(900, 640)) == 1; }, 60000))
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
    const auto seitenbild = [](const QRect& fenster, const std::function<bool(const QImage&)>& passt = {}) {
        return LaufendesVelmora::ruhigesBild(fenster.adjusted(221, 0, 0, 0), passt);
    };
    ASSERT_FALSE(LaufendesVelmora::ruhigesBild(hubImBild(velmora)).isNull()) << "the hub was not drawn";
    LaufendesVelmora::zeigerKlick(einstellungen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return einstellungsfenster().isValid(); }, 60000))
        << velmora.fehlerausgabe().toStdString();
    const QRect fenster = einstellungsfenster();
    const QImage allgemein = seitenbild(fenster);
    ASSERT_FALSE(allgemein.isNull());

    // The sidebar's second entry: another page.
    LaufendesVelmora::zeigerKlick(fenster.topLeft() + QPoint(60, 104));
    const QImage zweite = seitenbild(fenster, [&](const QImage& bild) { return bild != allgemein; });
    ASSERT_FALSE(zweite.isNull()) << "the page did not change";

    ASSERT_TRUE(velmora.schliesse(fenster));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !einstellungsfenster().isValid(); }, 60000));
    LaufendesVelmora::zeigerKlick(einstellungen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return einstellungsfenster().isValid(); }, 60000));
    EXPECT_FALSE(seitenbild(einstellungsfenster(), [&](const QImage& bild) { return bild == zweite; }).isNull())
        << "the window came back with another page";
    EXPECT_EQ(fensterDerGroesse(velmora, QSize(900, 640)), 1);
}
