// The window list on the X server of scripts/headless, where no window manager runs.
#include "platform/linux/X11Fensterliste.h"

#include "support/FremdesFenster.h"

#include <gtest/gtest.h>

namespace {

TEST(X11FensterlisteOhneFenstermanager, ListsNothing)
{
    const FremdesFenster fenster;
    ASSERT_NE(fenster.fenster(), 0u);
    X11Fensterliste liste;
    EXPECT_FALSE(liste.lesbar());
    EXPECT_TRUE(liste.fenster().isEmpty());
}

} // namespace
