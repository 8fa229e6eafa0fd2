#include "platform/linux/X11Eigenschaften.h"

#include <X11/Xatom.h>

#include <algorithm>

namespace x11 {

namespace {

int fehlerZahl = 0;

int merkeFehler(Display*, XErrorEvent*)
{
    ++fehlerZahl;
    return 0;
}

} // namespace

Fehlerfalle::Fehlerfalle(Display* display)
    : m_display(display)
    , m_vorher(XSetErrorHandler(merkeFehler))
    , m_anfang(fehlerZahl)
{}

Fehlerfalle::~Fehlerfalle()
{
    XSync(m_display, False);
    XSetErrorHandler(m_vorher);
}

bool Fehlerfalle::gefangen()
{
    XSync(m_display, False);
    return fehlerZahl != m_anfang;
}

std::optional<Eigenschaft> lies(Display* display, Window fenster, Atom eigenschaft, Atom typ, long laenge)
{
    Eigenschaft ergebnis;
    unsigned long rest = 0;
    unsigned char* daten = nullptr;
    if (XGetWindowProperty(display, fenster, eigenschaft, 0, laenge, False, typ, &ergebnis.typ, &ergebnis.format,
                           &ergebnis.anzahl, &rest, &daten)
        != Success)
        return std::nullopt;
    if (typ != AnyPropertyType && ergebnis.typ != typ) {
        // Of another type than asked for: Xlib then says which, but hands no data.
        ergebnis = {};
    } else if (daten) {
        const int breite = ergebnis.format == 32 ? int(sizeof(long)) : ergebnis.format / 8;
        ergebnis.daten = QByteArray(reinterpret_cast<const char*>(daten), qsizetype(ergebnis.anzahl) * breite);
    }
    if (daten)
        XFree(daten);
    return ergebnis;
}

std::vector<unsigned long> werte(Display* display, Window fenster, Atom eigenschaft, Atom typ, long hoechstens)
{
    const auto gelesen = lies(display, fenster, eigenschaft, typ, hoechstens);
    if (!gelesen || gelesen->format != 32)
        return {};
    // Xlib hands 32-bit values as longs.
    const auto* l = reinterpret_cast<const unsigned long*>(gelesen->daten.constData());
    return {l, l + gelesen->anzahl};
}

Window fensterIn(Display* display, Window fenster, Atom eigenschaft)
{
    const auto w = werte(display, fenster, eigenschaft, XA_WINDOW);
    return w.empty() ? None : w.front();
}

bool wmUnterstuetzt(Display* display, Atom faehigkeit)
{
    const Window wurzel = DefaultRootWindow(display);
    const Atom pruefung = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window wm = fensterIn(display, wurzel, pruefung);
    // A window manager that has gone leaves the property behind on the root window.
    if (wm == None || fensterIn(display, wm, pruefung) != wm)
        return false;
    const auto atome = werte(display, wurzel, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 4096);
    return std::find(atome.begin(), atome.end(), faehigkeit) != atome.end();
}

QByteArray ganzeZeichen(QByteArray text)
{
    // The last lead byte (a byte that is no continuation byte 10xxxxxx) within the last four.
    qsizetype anfang = text.size();
    while (anfang > 0 && text.size() - anfang < 4 && (uchar(text[anfang - 1]) & 0xC0) == 0x80)
        --anfang;
    if (anfang == 0)
        return text;
    const auto fuehrend = uchar(text[anfang - 1]);
    const qsizetype laenge = fuehrend >= 0xF0 ? 4 : fuehrend >= 0xE0 ? 3 : fuehrend >= 0xC0 ? 2 : 1;
    if (text.size() - (anfang - 1) < laenge)
        text.truncate(anfang - 1);
    return text;
}

} // namespace x11
