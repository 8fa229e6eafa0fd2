// Sends key events through XTEST from a process of its own, so desktop tests see keys that the
// program under test did not send. The steps run in order; all are checked before any is sent,
// so a wrong name leaves no key down.
// Usage: velmora-xtest-tasten (druecke|loslasse|tippe <X keysym name> | warte <ms>)...
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

enum class Art { druecke, loslasse, tippe, warte };

struct Schritt {
    Art art;
    unsigned int wert; // key code, or milliseconds
};

int verwendung()
{
    std::fprintf(stderr, "usage: velmora-xtest-tasten (druecke|loslasse|tippe <keysym> | warte <ms>)...\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3 || argc % 2 == 0)
        return verwendung();
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "velmora-xtest-tasten: no X server\n");
        return 1;
    }
    int ereignis = 0, fehler = 0, haupt = 0, neben = 0;
    if (!XTestQueryExtension(display, &ereignis, &fehler, &haupt, &neben)) {
        std::fprintf(stderr, "velmora-xtest-tasten: no XTEST\n");
        XCloseDisplay(display);
        return 1;
    }

    std::vector<Schritt> schritte;
    for (int i = 1; i + 1 < argc; i += 2) {
        const char* befehl = argv[i];
        const char* wert = argv[i + 1];
        if (std::strcmp(befehl, "warte") == 0) {
            schritte.push_back({Art::warte, unsigned(std::strtoul(wert, nullptr, 10))});
            continue;
        }
        Art art;
        if (std::strcmp(befehl, "druecke") == 0)
            art = Art::druecke;
        else if (std::strcmp(befehl, "loslasse") == 0)
            art = Art::loslasse;
        else if (std::strcmp(befehl, "tippe") == 0)
            art = Art::tippe;
        else
            return verwendung();
        const KeySym symbol = XStringToKeysym(wert);
        const unsigned int taste = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
        if (taste == 0) {
            std::fprintf(stderr, "velmora-xtest-tasten: no key for %s\n", wert);
            XCloseDisplay(display);
            return 2;
        }
        schritte.push_back({art, taste});
    }

    for (const Schritt& s : schritte) {
        switch (s.art) {
        case Art::druecke:
            XTestFakeKeyEvent(display, s.wert, True, CurrentTime);
            break;
        case Art::loslasse:
            XTestFakeKeyEvent(display, s.wert, False, CurrentTime);
            break;
        case Art::tippe:
            XTestFakeKeyEvent(display, s.wert, True, CurrentTime);
            XTestFakeKeyEvent(display, s.wert, False, CurrentTime);
            break;
        case Art::warte:
            XSync(display, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(s.wert));
            break;
        }
    }
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
