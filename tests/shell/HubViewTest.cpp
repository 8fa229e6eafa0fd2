// The hub's content on a real window under Xvfb: the sidebar switches the pages, the header buttons
// stay in their corner, the bell's list clears its badge, the account menu opens the settings and
// signs out, and the web rows open the service's pages. The web service is the loopback peer, the
// user defaults are the test home's.
#include "Buehne.h"

#include "core/DataStore.h"
#include "core/UserDefaults.h"
#include "service/DienstTest.h"
#include "shell/Ansichten.h"
#include "shell/AppState.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QPointer>
#include <QQmlProperty>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// Takes the addresses the desktop would open.
class Oeffner : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> geoeffnet;
public Q_SLOTS:
    void oeffne(const QUrl& adresse) { geoeffnet.append(adresse); }
};

const QByteArray proKonto = R"({"email":"anna@example.org","name":"Anna","tier":"pro","allowed":true})";

class HubViewTest : public DienstTest
{
protected:
    QQuickItem* zeigeHub()
    {
        QQuickItem* hub = buehne.zeige(u"HubView"_s, {{u"app"_s, QVariant::fromValue(&app)}}, u"Hub"_s);
        EXPECT_NE(hub, nullptr);
        return hub;
    }

    /// An item of the window with this objectName, also inside an open popup.
    QQuickItem* imFenster(const QString& name) { return Buehne::finde(buehne.fenster().contentItem(), name); }

    /// The page the page area shows now.
    QQuickItem* seite() const
    {
        return qvariant_cast<QQuickItem*>(buehne.teil(u"stapel"_s)->property("currentItem"));
    }

    /// Whether the header's top-right corner lies 16 from the page area's right and 34 below its top.
    ::testing::AssertionResult kopfImEck() const
    {
        QQuickItem* bereich = buehne.teil(u"seitenbereich"_s);
        QQuickItem* kopf = buehne.teil(u"kopf"_s);
        const QPointF eck = kopf->mapToItem(bereich, QPointF(kopf->width(), 0));
        if (eck == QPointF(bereich->width() - 16, 34))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "corner at " << eck.x() << ", " << eck.y();
    }

    DataStore store;
    AppState app{AppConfig{}, &store, nullptr};
    Buehne buehne;
};

} // namespace

TEST_F(HubViewTest, TheSidebarSwitchesPagesWithOneActiveRowAndAFreshPageOnEveryVisit)
{
    ASSERT_NE(zeigeHub(), nullptr);
    const auto aktive = [this] {
        QStringList namen;
        for (const QString& s : {u"diktat"_s, u"mitschreiber"_s, u"notizzettel"_s, u"politur"_s, u"woerterbuch"_s,
                                 u"bausteine"_s, u"stil"_s, u"umformer"_s, u"einblicke"_s}) {
            if (buehne.teil(u"punkt_"_s + s)->property("aktiv").toBool())
                namen.append(s);
        }
        return namen;
    };
    EXPECT_EQ(aktive(), QStringList{u"diktat"_s});
    QPointer<QQuickItem> erste = seite();
    ASSERT_TRUE(erste);
    // The history is built; the pages still to come show their title as the placeholder.
    EXPECT_EQ(erste->property("titel").toString(), u"Diktat"_s);
    EXPECT_TRUE(kopfImEck());

    buehne.klicke(buehne.teil(u"punkt_woerterbuch"_s));
    ASSERT_TRUE(wartet([&] { return seite() && seite()->property("titel") == u"Wörterbuch"_s; }));
    EXPECT_EQ(aktive(), QStringList{u"woerterbuch"_s});
    EXPECT_TRUE(kopfImEck());

    // The page shown chosen again: the same instance, no transition.
    ASSERT_TRUE(wartet([&] { return !buehne.teil(u"stapel"_s)->property("busy").toBool(); }));
    QQuickItem* woerterbuch = seite();
    buehne.klicke(buehne.teil(u"punkt_woerterbuch"_s));
    EXPECT_EQ(seite(), woerterbuch);
    EXPECT_FALSE(buehne.teil(u"stapel"_s)->property("busy").toBool());

    // Back to the first page: a new instance, the old one gone.
    buehne.klicke(buehne.teil(u"punkt_diktat"_s));
    ASSERT_TRUE(wartet([&] { return seite() && seite()->property("titel") == u"Diktat"_s; }));
    EXPECT_TRUE(wartet([&] { return erste.isNull(); }));
    EXPECT_EQ(aktive(), QStringList{u"diktat"_s});
    buehne.klicke(buehne.teil(u"punkt_einblicke"_s));
    ASSERT_TRUE(wartet([&] { return seite() && seite()->property("titel") == u"Einblicke"_s; }));
    EXPECT_TRUE(kopfImEck());
}

TEST_F(HubViewTest, OpeningTheBellsListClearsItsBadge)
{
    ASSERT_NE(zeigeHub(), nullptr);
    // A new user: the two tips and the announcement, none seen.
    QQuickItem* zahl = buehne.teil(u"glockenZahl"_s);
    EXPECT_TRUE(zahl->isVisible());
    EXPECT_EQ(zahl->childItems().front()->property("text").toString(), u"3"_s);

    buehne.klicke(buehne.teil(u"glocke"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"mitteilungen"_s) != nullptr; }));
    QQuickItem* liste = imFenster(u"mitteilungen"_s);
    ASSERT_TRUE(wartet([&] { return liste->isVisible(); }));
    int zeilen = 0;
    const std::function<void(QQuickItem*)> zaehle = [&](QQuickItem* item) {
        if (item->objectName() == u"meldung"_s)
            ++zeilen;
        for (QQuickItem* kind : item->childItems())
            zaehle(kind);
    };
    zaehle(liste);
    EXPECT_EQ(zeilen, 3);
    EXPECT_FALSE(zahl->isVisible());
    EXPECT_EQ(UserDefaults::geteilt()->zahl(DefaultsKey::glockeGesehen), 3);

    // A press outside closes it.
    buehne.klicke(buehne.teil(u"punkt_stil"_s));
    EXPECT_TRUE(wartet([&] { return !liste->isVisible(); }));
}

TEST_F(HubViewTest, TheAccountMenuOpensTheSettingsAfterClosingAndSignsOut)
{
    anmelden();
    ASSERT_TRUE(angemeldet());
    UserDefaults::geteilt()->setzen(DefaultsKey::kontoEmail, u"anna@example.org"_s);
    QQuickItem* hub = zeigeHub();
    ASSERT_NE(hub, nullptr);

    // The menu's content, while it is on the window (a closed popup leaves the window's items).
    QPointer<QQuickItem> menue;
    const auto oeffneMenue = [&] {
        buehne.klicke(buehne.teil(u"avatar"_s));
        return wartet([&] {
            menue = imFenster(u"konto"_s);
            return menue && menue->isVisible();
        });
    };
    const auto menueOffen = [&] { return menue && menue->isVisible(); };
    ASSERT_TRUE(oeffneMenue());
    EXPECT_EQ(imFenster(u"kontoUntertitel"_s)->property("text").toString(), u"anna@example.org"_s);
    EXPECT_TRUE(imFenster(u"abmelden"_s)->isVisible());

    // "Einstellungen" closes the menu before the settings are asked for.
    QList<bool> menueOffenBeimWunsch;
    Ansichten::beiSignal(hub, SIGNAL(einstellungenGewuenscht()),
                         [&] { menueOffenBeimWunsch.append(menueOffen()); });
    buehne.klicke(imFenster(u"einstellungen"_s));
    EXPECT_EQ(menueOffenBeimWunsch, QList<bool>{false});

    // "Abmelden" signs out and closes the menu; the next opening says so and offers no sign-out.
    ASSERT_TRUE(oeffneMenue());
    buehne.klicke(imFenster(u"abmelden"_s));
    EXPECT_TRUE(wartet([&] { return !menueOffen(); }));
    EXPECT_FALSE(angemeldet());
    ASSERT_TRUE(oeffneMenue());
    EXPECT_EQ(imFenster(u"kontoUntertitel"_s)->property("text").toString(), u"Nicht angemeldet"_s);
    EXPECT_FALSE(imFenster(u"abmelden"_s)->isVisible());
}

TEST_F(HubViewTest, ASignOutTheKeychainRefusesKeepsTheMenuOpenWithItsSentenceInRed)
{
    anmelden();
    umgebungAendern(
        [this](Dienstumgebung& u) { u.schluesselbund = std::make_shared<LoeschVerweigerer>(m_schluesselbund); });
    ASSERT_TRUE(angemeldet());
    UserDefaults::geteilt()->setzen(DefaultsKey::kontoEmail, u"anna@example.org"_s);
    ASSERT_NE(zeigeHub(), nullptr);
    buehne.klicke(buehne.teil(u"avatar"_s));
    QPointer<QQuickItem> menue;
    ASSERT_TRUE(wartet([&] {
        menue = imFenster(u"konto"_s);
        return menue && menue->isVisible();
    }));

    buehne.klicke(imFenster(u"abmelden"_s));
    QPointer<QQuickItem> satz = imFenster(u"abmeldeFehler"_s);
    ASSERT_TRUE(wartet([&] { return satz && satz->isVisible(); }));
    buehne.ordnen();
    EXPECT_EQ(satz->property("text").toString(), u"Der Schlüsselbund hat das Löschen verweigert."_s);
    EXPECT_EQ(satz->property("color").value<QColor>(), QColor(0xD6, 0x5B, 0x4F));
    EXPECT_TRUE(menue && menue->isVisible());
    // The tokens are still stored: the menu still names the account and offers the sign-out again.
    EXPECT_EQ(imFenster(u"kontoUntertitel"_s)->property("text").toString(), u"anna@example.org"_s);
    EXPECT_TRUE(imFenster(u"abmelden"_s)->isVisible());
    EXPECT_TRUE(imSchluesselbund(Sitzung::refreshToken).has_value());
}

TEST_F(HubViewTest, TheWebRowsOpenTheServicesPagesAndTheSettingsRowAsksForTheSettings)
{
    QQuickItem* hub = zeigeHub();
    ASSERT_NE(hub, nullptr);
    Oeffner oeffner;
    QDesktopServices::setUrlHandler(u"http"_s, &oeffner, "oeffne");
    const auto aufraeumen = qScopeGuard([] { QDesktopServices::unsetUrlHandler(u"http"_s); });
    QSignalSpy einstellungen(hub, SIGNAL(einstellungenGewuenscht()));

    for (const QString& zeile : {u"link_team"_s, u"link_gratis"_s, u"link_einstellungen"_s, u"link_hilfe"_s})
        buehne.klicke(buehne.teil(zeile));
    const QString basis = m_peer.basis().toString();
    EXPECT_EQ(oeffner.geoeffnet,
              (QList<QUrl>{QUrl(basis + u"/team"_s), QUrl(basis + u"/affiliate"_s), m_peer.basis()}));
    EXPECT_EQ(einstellungen.size(), 1);
    // The page shown stays.
    EXPECT_EQ(seite()->property("titel").toString(), u"Diktat"_s);
}

TEST_F(HubViewTest, TheBadgeShowsThePlanOnceTheAccountIsLoaded)
{
    anmelden();
    m_peer.antworteImmer(u"/api/me"_s, PeerAntwort::json(200, proKonto));
    ASSERT_NE(zeigeHub(), nullptr);
    QQuickItem* abzeichen = buehne.teil(u"abzeichen"_s);
    EXPECT_TRUE(wartet([&] { return abzeichen->childItems().front()->property("text") == u"Pro"_s; }));
}

#include "HubViewTest.moc"
