#include "app/Dockpolitik.h"

#include "support/TestZeitgeber.h"

#include <gtest/gtest.h>

using Aktivierung = Dockpolitik::Aktivierung;

namespace {

class DockpolitikTest : public ::testing::Test
{
protected:
    DockpolitikTest()
    {
        dock.geaendert = [this](Aktivierung a) { wechsel.append(a); };
    }

    std::shared_ptr<TestZeitgeber> zeit = std::make_shared<TestZeitgeber>();
    bool hub = false;
    bool transkription = false;
    bool einrichtung = false;
    Dockpolitik dock{zeit,
                     {
                         .hub = [this] { return hub; },
                         .transkription = [this] { return transkription; },
                         .einrichtung = [this] { return einrichtung; },
                     }};
    QList<Aktivierung> wechsel;
};

} // namespace

TEST_F(DockpolitikTest, TheProgramShowsWhileTheHubOrTheTranscriptionIsVisible)
{
    EXPECT_EQ(dock.aktivierung(), Aktivierung::zubehoer);
    hub = true;
    dock.aktualisieren();
    transkription = true;
    dock.aktualisieren();
    EXPECT_EQ(wechsel, QList{Aktivierung::regulaer});

    // The hub closes while the transcription stays: still shown.
    hub = false;
    dock.fensterSchliesst();
    zeit->vorspulen(0.1);
    EXPECT_EQ(dock.aktivierung(), Aktivierung::regulaer);

    // The last one closes: back to the tray 0.1 s later, not before.
    transkription = false;
    dock.fensterSchliesst();
    zeit->vorspulen(0.09);
    EXPECT_EQ(dock.aktivierung(), Aktivierung::regulaer);
    zeit->vorspulen(0.01);
    EXPECT_EQ(dock.aktivierung(), Aktivierung::zubehoer);
    EXPECT_EQ(wechsel, (QList{Aktivierung::regulaer, Aktivierung::zubehoer}));
}

TEST_F(DockpolitikTest, TheSetupWizardKeepsTheProgramShownAfterAnotherWindowClosed)
{
    einrichtung = true;
    dock.setzen(Aktivierung::regulaer);
    transkription = true;
    dock.aktualisieren();
    transkription = false;
    dock.fensterSchliesst();
    zeit->vorspulen(0.1);
    EXPECT_EQ(dock.aktivierung(), Aktivierung::regulaer);
    EXPECT_EQ(wechsel, QList{Aktivierung::regulaer});
}
