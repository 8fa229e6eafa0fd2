// The update dialog as the user meets it: an offer from a signed feed, installing it in place of a
// fake AppImage, the restart; a package installation's answer. Pictures of each state.
#include "Bilder.h"
#include "Buehne.h"

#include "app/Aktualisierungsfenster.h"
#include "support/TempHome.h"
#include "support/TestZeitgeber.h"
#include "support/Updatefeed.h"
#include "support/WebPeer.h"
#include "update/Aktualisierung.h"

#include <QCryptographicHash>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QQuickItem* dialogTeil(RegulaeresFenster& fenster, const QString& name)
{
    return Buehne::finde(fenster.contentItem(), name);
}

QString dialogText(RegulaeresFenster& fenster, const QString& name)
{
    QQuickItem* item = dialogTeil(fenster, name);
    return item ? item->property("text").toString() : u"(fehlt: "_s + name + u')';
}

bool sichtbar(RegulaeresFenster& fenster, const QString& name)
{
    QQuickItem* item = dialogTeil(fenster, name);
    return item && item->isVisible();
}

void klickeKnopf(RegulaeresFenster& fenster, const QString& name)
{
    QQuickItem* knopf = dialogTeil(fenster, name);
    ASSERT_TRUE(knopf && knopf->isVisible()) << name.toStdString();
    QMetaObject::invokeMethod(knopf, "clicked");
}

void aufnehmen(RegulaeresFenster& fenster, const QString& name)
{
    ASSERT_TRUE(QDir().mkpath(bilder::ordner()));
    // Taken once the dialog has come to rest: a frame drawn a moment later is the same.
    const QImage bild = bilder::ruhig([&fenster] { return fenster.grabWindow(); });
    ASSERT_FALSE(bild.isNull()) << name.toStdString();
    bilder::speichere(bild, u"aktualisierung-"_s + name);
}

} // namespace

TEST(AktualisierungsBilderTest, TheOfferIsInstalledOnTheUsersClickAndRestarts)
{
    TempHome home;
    WebPeer peer;
    updatefeed::Schluesselpaar schluessel;
    const QString appimage = home.dataHome() + u"/Velmora-1.4.2-x86_64.AppImage"_s;
    TempHome::write(appimage, "alt");
    const QByteArray neu(50000, 'n');
    peer.antworteImmer(u"/velmora.AppImage"_s, PeerAntwort::roh(200, neu));
    peer.antworteImmer(u"/feed.json"_s,
                       PeerAntwort::json(200, updatefeed::json({u"1.5.0"_s, peer.basis().toString() + u"/velmora.AppImage"_s,
                                                                neu.size(),
                                                                QCryptographicHash::hash(neu, QCryptographicHash::Sha256).toHex()},
                                                               schluessel.geheim)));
    Installation installation;
    installation.aktualisierungFeed = QUrl(peer.basis().toString() + u"/feed.json"_s);
    installation.aktualisierungSchluessel = schluessel.oeffentlich;
    Aktualisierung aktualisierung(installation, appimage, u"1.4.2"_s, std::make_shared<TestZeitgeber>());

    const auto fenster = Aktualisierungsfenster::bauen(&aktualisierung);
    ASSERT_TRUE(fenster);
    EXPECT_EQ(fenster->size(), Aktualisierungsfenster::groesse);
    fenster->zeigen();
    aktualisierung.jetztNachsehen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return aktualisierung.zustand() == Aktualisierung::Zustand::Angebot; }, 60000));
    EXPECT_EQ(dialogText(*fenster, u"titel"_s), u"Neue Version verfügbar"_s);
    EXPECT_EQ(dialogText(*fenster, u"text"_s), u"Velmora 1.5.0 ist verfügbar – du hast 1.4.2."_s);
    EXPECT_EQ(dialogText(*fenster, u"spaeter"_s), u"Später"_s);
    EXPECT_FALSE(sichtbar(*fenster, u"neuStarten"_s));
    aufnehmen(*fenster, u"angebot"_s);

    klickeKnopf(*fenster, u"installieren"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return aktualisierung.zustand() == Aktualisierung::Zustand::Bereit; }, 60000))
        << aktualisierung.text().toStdString();
    EXPECT_EQ(TempHome::read(appimage), neu);
    EXPECT_EQ(dialogText(*fenster, u"titel"_s), u"Update installiert"_s);
    EXPECT_FALSE(sichtbar(*fenster, u"installieren"_s));
    aufnehmen(*fenster, u"bereit"_s);

    QSignalSpy neustart(&aktualisierung, &Aktualisierung::neustartGewuenscht);
    klickeKnopf(*fenster, u"neuStarten"_s);
    ASSERT_EQ(neustart.size(), 1);
    EXPECT_EQ(neustart[0][0].toString(), appimage);
}

TEST(AktualisierungsBilderTest, APackageInstallationIsToldWhereItsUpdatesComeFrom)
{
    Aktualisierung aktualisierung(Installation(), QString(), u"1.4.2"_s, std::make_shared<TestZeitgeber>());
    const auto fenster = Aktualisierungsfenster::bauen(&aktualisierung);
    ASSERT_TRUE(fenster);
    fenster->zeigen();
    aktualisierung.jetztNachsehen();
    EXPECT_EQ(dialogText(*fenster, u"titel"_s), u"Update nicht möglich"_s);
    EXPECT_TRUE(dialogText(*fenster, u"text"_s).contains(u"Paketverwaltung"_s));
    EXPECT_EQ(dialogText(*fenster, u"spaeter"_s), u"Schließen"_s);
    aufnehmen(*fenster, u"paket"_s);

    klickeKnopf(*fenster, u"spaeter"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fenster->isVisible(); }, 60000));
}
