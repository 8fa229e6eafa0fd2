// The key source and the frontmost application on an X server of their own with the openbox window
// manager, as on a desktop: keys come through XTEST from another process, windows from another
// process, and every wait ends on an event, with a generous limit.
#include "platform/linux/X11Tastatur.h"
#include "platform/linux/X11Vordergrund.h"

#include "support/FremdesFenster.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QProcess>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// A generous bound for anything to arrive; never a measure of speed.
constexpr int genug = 60000;

/// Runs the event loop until `fertig` holds or `ms` pass; `schleife` is quit by whoever makes it hold.
bool warte(QEventLoop& schleife, const std::function<bool()>& fertig, int ms)
{
    if (fertig())
        return true;
    QTimer uhr;
    uhr.setSingleShot(true);
    QObject::connect(&uhr, &QTimer::timeout, &schleife, &QEventLoop::quit);
    uhr.start(ms);
    while (!fertig() && uhr.isActive())
        schleife.exec();
    return fertig();
}

TEST(X11TastaturMitFenstermanager, EveryReleaseIsSeenWithoutWaitingForTheNextKey)
{
    // Xlib reads events into a queue of its own whenever it reads a reply or flushes; an event
    // left there is seen only once the next one arrives. Each tap here is sent only after the last
    // was seen, so an event left behind would never be seen at all.
    QEventLoop schleife;
    int losgelassen = 0;
    X11Tastatur tastatur;
    ASSERT_TRUE(tastatur.starte([&](const KeyEvent& e) {
        if (e.type == KeyEvent::Type::flagsChanged && e.keyCode == KeyCode::leftShift && e.modifierFlags == 0) {
            ++losgelassen;
            schleife.quit();
        }
        return false;
    }));
    // Grabs as while the program runs, so the source's own requests read the socket now and then.
    tastatur.setzeGriffe({Griff{KeyCode::escape, 0}, Griff{KeyCode::m, ModifierFlag::option}});

    QProcess sender;
    sender.setProcessChannelMode(QProcess::ForwardedChannels);
    sender.start(QStringLiteral(VELMORA_XTEST_TASTEN), {u"-"_s});
    ASSERT_TRUE(sender.waitForStarted(genug));
    constexpr int anzahl = 5000;
    for (int i = 0; i < anzahl; ++i) {
        sender.write("tippe Shift_L\n");
        ASSERT_TRUE(warte(schleife, [&] { return losgelassen > i; }, genug)) << "tap " << i << " was not seen";
    }
    sender.closeWriteChannel();
    EXPECT_TRUE(sender.waitForFinished(genug));
    EXPECT_EQ(losgelassen, anzahl);
}

TEST(X11VordergrundMitFenstermanager, NoActiveWindowIsNoApplication)
{
    X11Vordergrund vordergrund;
    // No window yet: the focus rests with the window manager, which is no application.
    EXPECT_EQ(vordergrund.vorne(), std::nullopt);

    std::optional<Anwendung> vorne;
    {
        FremdesFenster fenster;
        ASSERT_TRUE(fenster.nimmtTasten());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                vorne = vordergrund.vorne();
                return vorne && vorne->fenster == fenster.fenster();
            },
            genug));
        EXPECT_EQ(vorne->pid, fenster.pid());
        EXPECT_TRUE(vordergrund.istAktiv(*vorne));
    }
    // Its window gone, nothing is active again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !vordergrund.vorne() && !vordergrund.istAktiv(*vorne); }, genug));
}

} // namespace
