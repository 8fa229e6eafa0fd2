#include "LaufendesVelmora.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace Qt::StringLiterals;

TEST(StartTest, TheProgramSitsInTheTrayShowsTheIdleBarAndQuitsThroughItsMenu)
{
    const TempHome home;
    LaufendesVelmora velmora;
    ASSERT_FALSE(velmora.trayEintrag().isEmpty()) << "no tray item registered";

    QList<LaufendesVelmora::Eintrag> menue = velmora.trayMenue();
    QStringList titel;
    for (const auto& e : menue)
        titel.append(e.titel);
    const QStringList erwartet{u"Velmora öffnen"_s,
                               u""_s,
                               u"Freihändiges Diktat starten"_s,
                               u"Freihändigen Agent starten"_s,
                               u""_s,
                               u"Datei transkribieren …"_s,
                               u""_s,
                               u"Nach Updates suchen …"_s,
                               u""_s,
                               u"Velmora beenden"_s};
    EXPECT_EQ(titel, erwartet);

    // The idle bar: a small window of the program's own, shown without any action.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !velmora.sichtbareFenster().isEmpty(); }, 20000));
    const QRect leiste = velmora.sichtbareFenster().first();
    EXPECT_LT(leiste.width(), 200);
    EXPECT_LT(leiste.height(), 100);

    const auto beenden =
        std::find_if(menue.begin(), menue.end(), [](const auto& e) { return e.titel == u"Velmora beenden"_s; });
    ASSERT_NE(beenden, menue.end());
    EXPECT_TRUE(beenden->aktiv);
    ASSERT_TRUE(velmora.klicke(beenden->id));
    EXPECT_TRUE(velmora.endetSauber());
}
