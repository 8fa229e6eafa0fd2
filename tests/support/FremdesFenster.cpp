// Only the programs that start the window name its path; nothing here starts one.
#ifndef VELMORA_TESTFENSTER
#define VELMORA_TESTFENSTER "velmora-testfenster"
#endif
#include "support/FremdesFenster.h"

#define KeyCode XKeyCode
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#undef KeyCode

bool FremdesFenster::nimmtTasten()
{
    if (m_fenster == 0)
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XSetInputFocus(display, Window(m_fenster), RevertToParent, CurrentTime);
    XSync(display, False);
    const auto f9 = XKeysymToKeycode(display, XStringToKeysym("F9"));
    // F9 as the window prints it: Qt's key number.
    const QString probe = QStringLiteral("taste 16777272");
    bool nimmt = false;
    for (int versuch = 0; versuch < 30 && !nimmt; ++versuch) {
        XTestFakeKeyEvent(display, f9, True, CurrentTime);
        XTestFakeKeyEvent(display, f9, False, CurrentTime);
        XSync(display, False);
        nimmt = QTest::qWaitFor([&] { return zeilen().contains(probe); }, 500);
    }
    XCloseDisplay(display);
    return nimmt;
}
