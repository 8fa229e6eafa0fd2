// The hub window in the real program, signed in against the loopback web service: the tray's
// "Velmora öffnen" opens it once, and with the setup done it opens at launch.
#include "LaufendesVelmora.h"

#include "support/TempHome.h"
#include "support/WebPeer.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray konto =
    R"({"email":"anna@example.org","name":"Anna","tier":"pro","allowed":true,"limitWords":5000,"usedWords":12})";

/// The program's windows that are at least as large as the hub's smallest content.
qsizetype hubFenster(const LaufendesVelmora& velmora)
{
    const QList<QRect> alle = velmora.sichtbareFenster();
    return std::count_if(alle.cbegin(), alle.cend(),
                         [](const QRect& r) { return r.width() >= 1000 && r.height() >= 640; });
}

} // namespace

TEST(HubStartTest, VelmoraOeffnenMapsOneHubWindowThatLoadsTheAccountOnce)
{
    const TempHome home;
    WebPeer peer;
    peer.antworteImmer(u"/api/me"_s, PeerAntwort::json(200, konto));
    LaufendesVelmora velmora(LaufendesVelmora::Optionen{.dienst = peer.basis()});
    ASSERT_FALSE(velmora.trayEintrag().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !velmora.sichtbareFenster().isEmpty(); }, 60000));
    // The setup is not done: no hub at launch.
    EXPECT_EQ(hubFenster(velmora), 0);

    const QList<LaufendesVelmora::Eintrag> menue = velmora.trayMenue();
    const auto oeffnen =
        std::find_if(menue.begin(), menue.end(), [](const auto& e) { return e.titel == u"Velmora öffnen"_s; });
    ASSERT_NE(oeffnen, menue.end());
    EXPECT_TRUE(oeffnen->aktiv);

    ASSERT_TRUE(velmora.klicke(oeffnen->id));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hubFenster(velmora) == 1; }, 60000));
    EXPECT_TRUE(peer.warteAufAnfragen(1));
    // A second click brings the same window forward (the program has acted once the click returns).
    ASSERT_TRUE(velmora.klicke(oeffnen->id));
    EXPECT_EQ(hubFenster(velmora), 1);
    const QList<PeerAnfrage> abrufe = peer.anfragen(u"/api/me"_s);
    ASSERT_EQ(abrufe.size(), 1);
    EXPECT_EQ(abrufe.front().methode, QByteArray("GET"));
}

TEST(HubStartTest, WithTheSetupDoneTheHubOpensAtLaunch)
{
    const TempHome home;
    LaufendesVelmora velmora(LaufendesVelmora::Optionen{.einstellungen = {{u"onboardingDone"_s, true}}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return hubFenster(velmora) == 1; }, 60000));
}
