// One user-defaults key as the views see it, on a store of its own.
#include "hub/Vorgabe.h"

#include "core/UserDefaults.h"

#include <gtest/gtest.h>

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
