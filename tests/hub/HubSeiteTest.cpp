// The hub's page catalogue: pages, groups, views and what each view is given.
#include "hub/HubSeite.h"

#include <gtest/gtest.h>

#include <QVariantMap>

using namespace Qt::StringLiterals;
using HubSeite::Seite;

TEST(HubSeite, TheGroupsTogetherListEveryPageOnceInDeclarationOrder)
{
    QList<Seite> zusammen;
    QStringList titel;
    for (const HubSeite::Gruppe& gruppe : HubSeite::gruppen()) {
        titel.append(gruppe.titel);
        zusammen.append(gruppe.seiten);
    }
    EXPECT_EQ(titel, (QStringList{u"Festhalten"_s, u"Anpassen"_s, u"Auswerten"_s}));
    EXPECT_EQ(zusammen, HubSeite::alle());
    EXPECT_EQ(HubSeite::alle().size(), 9);
    EXPECT_EQ(HubSeite::gruppen().at(2).seiten, QList<Seite>{Seite::einblicke});

    // The views see the same groups by raw value.
    const HubSeiten seiten;
    QStringList ausGruppen;
    for (const QVariant& gruppe : seiten.gruppen())
        ausGruppen.append(gruppe.toMap().value(u"seiten"_s).toStringList());
    EXPECT_EQ(ausGruppen, seiten.alle());
    EXPECT_EQ(seiten.gruppen().at(1).toMap().value(u"titel"_s), QVariant(u"Anpassen"_s));
    EXPECT_EQ(seiten.erste(), u"diktat"_s);
}

TEST(HubSeite, ARawValueNamesAPageOnlyWhenWrittenExactlyAsItsCase)
{
    const std::vector<std::pair<QString, std::optional<Seite>>> faelle{
        {u"diktat"_s, Seite::diktat},       {u"woerterbuch"_s, Seite::woerterbuch},
        {u"einblicke"_s, Seite::einblicke}, {u"Diktat"_s, std::nullopt},
        {u"DIKTAT"_s, std::nullopt},        {u"x"_s, std::nullopt},
        {u"wörterbuch"_s, std::nullopt},    {u" diktat"_s, std::nullopt},
        {QString(), std::nullopt},
    };
    const HubSeiten seiten;
    for (const auto& [text, seite] : faelle) {
        EXPECT_EQ(HubSeite::fromRaw(text), seite) << text.toStdString();
        EXPECT_EQ(seiten.istSeite(text), seite.has_value()) << text.toStdString();
    }
    for (const Seite seite : HubSeite::alle())
        EXPECT_EQ(HubSeite::fromRaw(HubSeite::raw(seite)), seite);
}

TEST(HubSeite, EachPageHasItsTitleSymbolViewAndArguments)
{
    struct Fall {
        QString raw;
        QString titel;
        QString symbol;
        QString ansicht;
        QStringList argumente;
    };
    const std::vector<Fall> faelle{
        {u"diktat"_s,
         u"Diktat"_s,
         u"mic"_s,
         u"qrc:/Velmora/Insights/DiktatSeite.qml"_s,
         {u"app"_s, u"store"_s, u"oeffneUebung"_s}},
        {u"mitschreiber"_s,
         u"Mitschreiber"_s,
         u"record.circle"_s,
         u"qrc:/Velmora/Notes/MitschreiberSeite.qml"_s,
         {u"app"_s, u"ablage"_s, u"schreiber"_s, u"kalender"_s}},
        {u"notizzettel"_s,
         u"Notizzettel"_s,
         u"note.text"_s,
         u"qrc:/Velmora/Notes/NotizzettelSeite.qml"_s,
         {u"ablage"_s}},
        {u"politur"_s, u"Politur"_s, u"bolt"_s, u"qrc:/Velmora/Personalisation/PoliturSeite.qml"_s, {u"app"_s}},
        {u"woerterbuch"_s,
         u"Wörterbuch"_s,
         u"book.closed"_s,
         u"qrc:/Velmora/Personalisation/WoerterbuchSeite.qml"_s,
         {u"store"_s}},
        {u"bausteine"_s,
         u"Bausteine"_s,
         u"scissors"_s,
         u"qrc:/Velmora/Personalisation/BausteineSeite.qml"_s,
         {u"store"_s}},
        {u"stil"_s, u"Stil"_s, u"textformat"_s, u"qrc:/Velmora/Personalisation/StilSeite.qml"_s, {}},
        {u"umformer"_s,
         u"Umformer"_s,
         u"wand.and.rays"_s,
         u"qrc:/Velmora/Personalisation/UmformerSeite.qml"_s,
         {u"store"_s}},
        {u"einblicke"_s,
         u"Einblicke"_s,
         u"chart.bar"_s,
         u"qrc:/Velmora/Insights/EinblickeSeite.qml"_s,
         {u"app"_s, u"store"_s}},
    };
    ASSERT_EQ(faelle.size(), std::size_t(HubSeite::alle().size()));
    const HubSeiten seiten;
    for (const Fall& fall : faelle) {
        EXPECT_EQ(seiten.titel(fall.raw), fall.titel) << fall.raw.toStdString();
        EXPECT_EQ(seiten.symbol(fall.raw), fall.symbol) << fall.raw.toStdString();
        EXPECT_EQ(seiten.ansicht(fall.raw), QUrl(fall.ansicht)) << fall.raw.toStdString();
        EXPECT_EQ(seiten.argumente(fall.raw), fall.argumente) << fall.raw.toStdString();
    }
    EXPECT_TRUE(seiten.titel(u"Diktat"_s).isEmpty());
    EXPECT_TRUE(seiten.ansicht(u"x"_s).isEmpty());
    EXPECT_TRUE(seiten.argumente(u"x"_s).isEmpty());
}

TEST(HubSeite, AViewCountsAsBuiltOnlyWhenItsFileIsAmongTheResources)
{
    // The hub's own module is linked into this program, the page modules are not.
    EXPECT_TRUE(HubSeite::vorhanden(QUrl(u"qrc:/Velmora/Hub/qmldir"_s)));
    EXPECT_FALSE(HubSeite::vorhanden(QUrl(u"qrc:/Velmora/Hub/GibtEsNicht.qml"_s)));
    // Only resources count, never a file on disk.
    EXPECT_FALSE(HubSeite::vorhanden(QUrl::fromLocalFile(u"/etc/hostname"_s)));
    const HubSeiten seiten;
    for (const QString& raw : seiten.alle())
        EXPECT_FALSE(seiten.ansichtVorhanden(raw)) << raw.toStdString();
    EXPECT_FALSE(seiten.ansichtVorhanden(u"x"_s));
}
