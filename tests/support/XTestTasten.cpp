// Sends key events through XTEST from a process of its own, so desktop tests see keys that the
// program under test did not send. The steps run in order; all are checked before any is sent,
// so a wrong name leaves no key down.
// With "-" alone it reads one step per line from standard input and sends each at once, for tests
// that send many keys one after another without starting a process for each.
// Usage: velmora-xtest-tasten (druecke|loslasse|tippe <X keysym name> | warte <ms>)... | -
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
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
    std::fprintf(stderr, "usage: velmora-xtest-tasten (druecke|loslasse|tippe <keysym> | warte <ms>)... | -\n");
    return 2;
}

/// One step from its command and value; none (and a line on stderr) when either is unknown.
std::optional<Schritt> lies(Display* display, const char* befehl, const char* wert)
{
    if (std::strcmp(befehl, "warte") == 0)
        return Schritt{Art::warte, unsigned(std::strtoul(wert, nullptr, 10))};
    Art art;
    if (std::strcmp(befehl, "druecke") == 0)
        art = Art::druecke;
    else if (std::strcmp(befehl, "loslasse") == 0)
        art = Art::loslasse;
    else if (std::strcmp(befehl, "tippe") == 0)
        art = Art::tippe;
    else
        return std::nullopt;
    const KeySym symbol = XStringToKeysym(wert);
    const unsigned int taste = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (taste == 0) {
        std::fprintf(stderr, "velmora-xtest-tasten: no key for %s\n", wert);
        return std::nullopt;
    }
    return Schritt{art, taste};
}

void sende(Display* display, const Schritt& s)
{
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

} // namespace

int main(int argc, char* argv[])
{
    const bool zeilenweise = argc == 2 && std::strcmp(argv[1], "-") == 0;
    if (!zeilenweise && (argc < 3 || argc % 2 == 0))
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

    if (zeilenweise) {
        std::string zeile;
        while (std::getline(std::cin, zeile)) {
            std::istringstream teile(zeile);
            std::string befehl, wert;
            if (!(teile >> befehl >> wert))
                continue;
            const std::optional<Schritt> schritt = lies(display, befehl.c_str(), wert.c_str());
            if (!schritt) {
                XCloseDisplay(display);
                return 2;
            }
            sende(display, *schritt);
            XFlush(display);
        }
        XSync(display, False);
        XCloseDisplay(display);
        return 0;
    }

    std::vector<Schritt> schritte;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::optional<Schritt> schritt = lies(display, argv[i], argv[i + 1]);
        if (!schritt) {
            XCloseDisplay(display);
            return verwendung();
        }
        schritte.push_back(*schritt);
    }
    for (const Schritt& s : schritte)
        sende(display, s);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
