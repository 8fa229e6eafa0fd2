// One user-defaults key as the views see it, on a store of its own.
#include "hub/Vorgabe.h"

#include "core/UserDefaults.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

TEST(Vorgabe, ReadsWritesAndFollowsItsKey)
{
    const QTemporaryDir ordner;
    UserDefaults ablage(ordner.filePath(u"velmora.conf"_s));
    Vorgabe vorgabe(&ablage);
    vorgabe.setStandard(false);
    vorgabe.setSchluessel(u"zettel.inLeiste"_s);
    // A key the store knows reads with the store's own default.
    EXPECT_EQ(vorgabe.wert(), QVariant(true));

    QSignalSpy geaendert(&vorgabe, &Vorgabe::wertChanged);
    ablage.setzen(u"zettel.inLeiste"_s, false);
    EXPECT_EQ(geaendert.size(), 1);
    EXPECT_EQ(vorgabe.wert(), QVariant(false));
    // Other keys pass unnoticed.
    ablage.setzen(u"stil.privat"_s, 2);
    EXPECT_EQ(geaendert.size(), 1);

    vorgabe.setWert(true);
    EXPECT_TRUE(ablage.schalter(u"zettel.inLeiste"_s));
    EXPECT_EQ(geaendert.size(), 2);
}

TEST(Vorgabe, AnIntroCardsKeyReadsAsASwitchOfItsFamily)
{
    const QTemporaryDir ordner;
    const QString datei = ordner.filePath(u"velmora.conf"_s);
    QFile ini(datei);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[General]\nhero.zu.bausteine=yes\nhero.zu.umformer=vielleicht\n");
    ini.close();
    UserDefaults ablage(datei);
    Vorgabe vorgabe(&ablage);
    // The view's own default does not hold for a key of the family: the family's does.
    vorgabe.setStandard(true);
    vorgabe.setSchluessel(u"hero.zu.woerterbuch"_s);
    EXPECT_EQ(vorgabe.wert(), QVariant(false));
    vorgabe.setSchluessel(u"hero.zu.bausteine"_s);
    EXPECT_EQ(vorgabe.wert(), QVariant(true));
    vorgabe.setSchluessel(u"hero.zu.umformer"_s);
    EXPECT_EQ(vorgabe.wert(), QVariant(false));
}
