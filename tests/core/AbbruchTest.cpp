#include "core/Abbruch.h"
#include "core/Fehler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

TEST(AbbruchTest, CallbacksRunOnceLaterAndAlsoForLateListeners)
{
    const Abbruch abbruch;
    QObject kontext;
    int frueh = 0;
    int spaet = 0;
    abbruch.beiAbbruch(&kontext, [&frueh] { ++frueh; });

    abbruch.ausloesen();
    abbruch.ausloesen();
    EXPECT_TRUE(abbruch.ausgeloest());
    EXPECT_EQ(frueh, 0) << "never inside the cancelling call";
    abbruch.beiAbbruch(&kontext, [&spaet] { ++spaet; });

    QCoreApplication::processEvents();
    EXPECT_EQ(frueh, 1);
    EXPECT_EQ(spaet, 1);
    EXPECT_THROW(abbruch.pruefen(), Abgebrochen);
}

TEST(AbbruchTest, AChildIsCancelledWithItsParentButNotTheOtherWay)
{
    const Abbruch eltern;
    const Abbruch kind = eltern.kind();
    const Abbruch geschwister = eltern.kind();

    kind.ausloesen();
    EXPECT_FALSE(eltern.ausgeloest());
    EXPECT_FALSE(geschwister.ausgeloest());

    QObject kontext;
    bool gehoert = false;
    geschwister.beiAbbruch(&kontext, [&gehoert] { gehoert = true; });
    eltern.ausloesen();
    EXPECT_TRUE(geschwister.ausgeloest());
    QCoreApplication::processEvents();
    EXPECT_TRUE(gehoert);

    EXPECT_TRUE(eltern.kind().ausgeloest()) << "a child of a cancelled flag starts cancelled";
}

TEST(AbbruchTest, NoCallbackAfterItsContextHasGone)
{
    const Abbruch abbruch;
    int aufrufe = 0;
    {
        QObject kontext;
        abbruch.beiAbbruch(&kontext, [&aufrufe] { ++aufrufe; });
        abbruch.ausloesen();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(aufrufe, 0);
}
