// The hub's C++ as its views meet it: created and read through the QML engine.
#include "core/DataStore.h"
#include "core/NotizStore.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Velmora_HubPlugin)

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<QObject> erzeuge(QQmlEngine& engine, const QByteArray& qml, const QVariantMap& eigenschaften = {})
{
    QQmlComponent komponente(&engine);
    komponente.setData(qml, QUrl(u"qrc:/HubQmlTest.qml"_s));
    std::unique_ptr<QObject> objekt(komponente.createWithInitialProperties(eigenschaften));
    if (!objekt)
        ADD_FAILURE() << komponente.errorString().toStdString();
    return objekt;
}

} // namespace

TEST(HubQml, TheViewsReadTheCatalogueAndMakeTheHeaderAndAccountObjects)
{
    const TempHome home;
    DataStore store;
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s);

    const auto katalog = erzeuge(engine, R"(import QtQml
import Velmora.Hub
QtObject {
    property string titel: HubSeiten.titel("woerterbuch")
    property string ersteGruppe: HubSeiten.gruppen[0].titel
    property var seiten: HubSeiten.gruppen[0].seiten
    property url ansicht: HubSeiten.ansicht("stil")
    property bool gebaut: HubSeiten.ansichtVorhanden("stil")
    property var argumente: HubSeiten.argumente("mitschreiber")
    property HubKonto konto: HubKonto {}
    property string abzeichen: konto.abzeichen
})");
    ASSERT_TRUE(katalog);
    EXPECT_EQ(katalog->property("titel").toString(), u"Wörterbuch"_s);
    EXPECT_EQ(katalog->property("ersteGruppe").toString(), u"Festhalten"_s);
    EXPECT_EQ(katalog->property("seiten").toStringList(),
              (QStringList{u"diktat"_s, u"mitschreiber"_s, u"notizzettel"_s}));
    EXPECT_EQ(katalog->property("ansicht").toUrl(), QUrl(u"qrc:/Velmora/Personalisation/StilSeite.qml"_s));
    EXPECT_FALSE(katalog->property("gebaut").toBool());
    EXPECT_EQ(katalog->property("argumente").toStringList(),
              (QStringList{u"app"_s, u"ablage"_s, u"schreiber"_s, u"kalender"_s}));
    EXPECT_EQ(katalog->property("abzeichen").toString(), u"Frei"_s);

    // The header's object needs the store.
    QQmlComponent ohneStore(&engine);
    ohneStore.setData("import Velmora.Hub\nHubKopf {}", QUrl(u"qrc:/HubQmlTest.qml"_s));
    EXPECT_EQ(std::unique_ptr<QObject>(ohneStore.create()), nullptr);
    EXPECT_TRUE(ohneStore.errorString().contains(u"store"_s)) << ohneStore.errorString().toStdString();

    const auto kopf = erzeuge(engine, R"(import QtQml
import Velmora.Hub
HubKopf {
    property int zeilen: meldungen.length
    property string ersteZeile: meldungen[0].symbol
})",
                              {{u"store"_s, QVariant::fromValue(&store)}});
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->property("zeilen").toInt(), 3);
    EXPECT_EQ(kopf->property("ersteZeile").toString(), u"book.closed"_s);
    EXPECT_EQ(kopf->property("initialen").toString(), u"V"_s);
    // The list follows the store through the binding.
    store.setDictionary({DictEntry{.wrong = u"welmora"_s, .correct = u"Velmora"_s}});
    EXPECT_EQ(kopf->property("zeilen").toInt(), 2);
    EXPECT_EQ(kopf->property("ersteZeile").toString(), u"scissors"_s);
}

TEST(HubQml, TheNotesStoreHandedToThePagesOutlivesTheScriptsGarbage)
{
    const TempHome home;
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    const QPointer<NotizStore> ablage = NotizStore::geteilt();
    {
        const auto seite = erzeuge(engine, R"(import QtQml
import Velmora.Hub
QtObject {
    property var ablage: HubSeiten.notizAblage()
})");
        ASSERT_TRUE(seite);
        EXPECT_EQ(seite->property("ablage").value<QObject*>(), ablage.data());
    }
    // The page is gone; the script no longer holds the store.
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ablage.isNull());
}
