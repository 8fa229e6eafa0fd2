// The setup window in the real program: a first start maps one window of the wizard's size, which
// the window manager's close does not end; a further start brings the same wizard forward.
#include "LaufendesVelmora.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

qsizetype einrichtungsFenster(const LaufendesVelmora& velmora)
{
    const QList<QRect> alle = velmora.sichtbareFenster();
    return std::count_if(alle.cbegin(), alle.cend(), [](const QRect& r) { return r.size() == QSize(760, 620); });
}

} // namespace

TEST(EinrichtungStartTest, AFirstStartMapsTheWizardOnceAndItStaysThroughCloseAndReopening)
{
    const TempHome home;
    LaufendesVelmora velmora;
    ASSERT_TRUE(QTest::qWaitFor([&] { return einrichtungsFenster(velmora) == 1; }, 20000))
        << velmora.fehlerausgabe().toStdString();
    EXPECT_FALSE(velmora.zeigtHub());

    const QList<QRect> alle = velmora.sichtbareFenster();
    const QRect fenster = *std::find_if(alle.cbegin(), alle.cend(), [](const QRect& r) { return r.size() == QSize(760, 620); });
    EXPECT_TRUE(velmora.schliesse(fenster));
    QTest::qWait(500);
    EXPECT_EQ(einrichtungsFenster(velmora), 1);

    // Started again: the running wizard comes forward, no second one.
    const LaufendesVelmora::Lauf lauf = velmora.weitererStart({});
    EXPECT_EQ(lauf.code, 0) << lauf.fehlerausgabe.toStdString();
    QTest::qWait(500);
    EXPECT_EQ(einrichtungsFenster(velmora), 1);
}
