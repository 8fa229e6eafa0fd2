// The choice of the compositing manager's watch: one lasting object whose answer and signal follow
// whichever kind the start-up chose.
#include "KompositorSchalter.h"

#include <gtest/gtest.h>

namespace {

using Schalter = KompositorSchalter;

TEST(Kompositor, TheChosenKindAnswersThroughOneLastingObject)
{
    Kompositor& aktuell = Kompositor::aktuell();
    // Without a choice: composited, so the overlays stay as they are.
    EXPECT_TRUE(aktuell.laeuft());
    QList<bool> gemeldet;
    QObject::connect(&aktuell, &Kompositor::geaendert, &aktuell, [&](bool laeuft) { gemeldet.append(laeuft); });

    auto ohne = std::make_shared<Schalter>(false);
    Kompositor::setzen(ohne);
    EXPECT_EQ(&Kompositor::aktuell(), &aktuell);
    EXPECT_FALSE(aktuell.laeuft());
    ohne->schalte(true);
    EXPECT_TRUE(aktuell.laeuft());
    ohne->schalte(false);

    // Another kind with the same answer changes nothing that is told; the old one is no longer heard.
    auto andere = std::make_shared<Schalter>(false);
    Kompositor::setzen(andere);
    ohne->schalte(true);
    EXPECT_FALSE(aktuell.laeuft());
    Kompositor::setzen(nullptr);
    EXPECT_TRUE(aktuell.laeuft());
    EXPECT_EQ(gemeldet, (QList<bool>{false, true, false, true}));
    QObject::disconnect(&aktuell, &Kompositor::geaendert, &aktuell, nullptr);
}

} // namespace
