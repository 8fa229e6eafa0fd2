// The setup window in the real program: a first start maps one window of the wizard's size; a
// further start brings the same wizard forward; its window's close skips the setup.
#include "LaufendesVelmora.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

qsizetype einrichtungsFenster(const LaufendesVelmora& velmora)
{
    const QList<QRect> alle = velmora.sichtbareFenster();
    return std::count_if(alle.cbegin(), alle.cend(), [](const QRect& r) { return r.size() == QSize(760, 620); });
}

} // namespace

TEST(EinrichtungStartTest, AFirstStartMapsTheWizardOnceAndAFurtherStartBringsTheSameForward)
{
    const TempHome home;
    LaufendesVelmora velmora;
    ASSERT_TRUE(QTest::qWaitFor([&] { return einrichtungsFenster(velmora) == 1; }, 60000))
        << velmora.fehlerausgabe().toStdString();
    EXPECT_FALSE(velmora.zeigtHub());

    // Started again: the running wizard comes forward, no second one.
    const LaufendesVelmora::Lauf lauf = velmora.weitererStart({});
    EXPECT_EQ(lauf.code, 0) << lauf.fehlerausgabe.toStdString();
    QTest::qWait(500);
    EXPECT_EQ(einrichtungsFenster(velmora), 1);
}

// The window's close, as a window manager asks for it, counts as "Überspringen": the setup is done
// and the hub shows, so a closed wizard does not come back at the next start.
TEST(EinrichtungStartTest, ClosingTheWizardsWindowSkipsTheSetup)
{
    const TempHome home;
    LaufendesVelmora velmora;
    ASSERT_TRUE(QTest::qWaitFor([&] { return einrichtungsFenster(velmora) == 1; }, 60000))
        << velmora.fehlerausgabe().toStdString();
    const QList<QRect> alle = velmora.sichtbareFenster();
    const QRect fenster = *std::find_if(alle.cbegin(), alle.cend(), [](const QRect& r) { return r.size() == QSize(760, 620); });
    EXPECT_TRUE(velmora.schliesse(fenster));
    ASSERT_TRUE(QTest::qWaitFor([&] { return velmora.zeigtHub(); }, 60000)) << velmora.fehlerausgabe().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return einrichtungsFenster(velmora) == 0; }, 60000));
    QDirIterator dateien(home.dataHome(), {u"config.json"_s}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(dateien.hasNext());
    QFile config(dateien.next());
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    EXPECT_TRUE(config.readAll().contains("\"onboardingDone\": true"));
}

TEST(EinrichtungStartTest, SkippingTheWizardMarksTheSetupDoneAndShowsTheHub)
{
    const TempHome home;
    LaufendesVelmora velmora;
    ASSERT_TRUE(QTest::qWaitFor([&] { return einrichtungsFenster(velmora) == 1; }, 60000))
        << velmora.fehlerausgabe().toStdString();
    const QList<QRect> alle = velmora.sichtbareFenster();
    const QRect fenster = *std::find_if(alle.cbegin(), alle.cend(), [](const QRect& r) { return r.size() == QSize(760, 620); });
    // "Überspringen": at the right end of the header, 44 points from the edge, 26 below the top;
    // clicked once the header is drawn.
    const QPoint ueberspringen = fenster.topLeft() + QPoint(760 - 44 - 30, 26 + 11);
    ASSERT_FALSE(LaufendesVelmora::ruhigesBild(QRect(ueberspringen - QPoint(60, 20), QSize(120, 40))).isNull())
        << "the wizard's header was not drawn";
    LaufendesVelmora::zeigerKlick(ueberspringen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return velmora.zeigtHub(); }, 60000)) << velmora.fehlerausgabe().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return einrichtungsFenster(velmora) == 0; }, 60000));

    QDirIterator dateien(home.dataHome(), {u"config.json"_s}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(dateien.hasNext());
    QFile config(dateien.next());
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    EXPECT_TRUE(config.readAll().contains("\"onboardingDone\": true"));
}
