#include "platform/linux/X11Tastatur.h"

#include "platform/linux/X11Tastenpositionen.h"

#include "core/Shortcut.h"
#include "platform/linux/EigeneTasten.h"

#include <QDebug>
#include <QHash>
#include <QSet>
#include <QSocketNotifier>
#include <QTimer>

// Xlib's typedef KeyCode would clash with the key code names of core/KeyEvent.h.
#define KeyCode X11KeyCode
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>
#undef KeyCode

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace {

struct Modifier {
    qint64 taste;
    quint64 flag;
};

// The keys whose changes are modifier changes. Caps Lock is one, but its flag does not count.
constexpr Modifier modifierTasten[] = {
    {KeyCode::leftShift, ModifierFlag::shift},     {KeyCode::rightShift, ModifierFlag::shift},
    {KeyCode::leftControl, ModifierFlag::control}, {KeyCode::rightControl, ModifierFlag::control},
    {KeyCode::leftOption, ModifierFlag::option},   {KeyCode::rightOption, ModifierFlag::option},
    {KeyCode::leftCommand, ModifierFlag::command}, {KeyCode::rightCommand, ModifierFlag::command},
    {KeyCode::function, ModifierFlag::function},   {KeyCode::capsLock, 0},
};

std::optional<quint64> modifierFlag(qint64 taste)
{
    for (const Modifier& m : modifierTasten) {
        if (m.taste == taste)
            return m.flag;
    }
    return std::nullopt;
}

quint64 flagsVon(const QSet<qint64>& unten)
{
    quint64 flags = 0;
    for (const qint64 taste : unten)
        flags |= modifierFlag(taste).value_or(0);
    return flags;
}

// The flags a grab can ask for, with the X11 modifier used when the server's mapping has none.
constexpr std::pair<quint64, unsigned int> griffFlags[] = {
    {ModifierFlag::shift, ShiftMask},
    {ModifierFlag::control, ControlMask},
    {ModifierFlag::option, Mod1Mask},
    {ModifierFlag::command, Mod4Mask},
};

// Xlib's error handlers are the process's; these take the errors of the key source's own
// connections and hand all others to the handlers that were there before.
struct Fehlerstand {
    bool verloren = false;
    /// The request numbers of key grabs the server refused: another client holds the combination.
    std::vector<unsigned long> abgelehnt;
};

QHash<Display*, Fehlerstand*>& eigeneVerbindungen()
{
    static QHash<Display*, Fehlerstand*> verbindungen;
    return verbindungen;
}

XErrorHandler vorigerFehlerbehandler = nullptr;
XIOErrorHandler vorigerIoBehandler = nullptr;

int behandleFehler(Display* display, XErrorEvent* fehler)
{
    if (Fehlerstand* stand = eigeneVerbindungen().value(display)) {
        // BadAccess: another client holds a key we wanted to grab. Not fatal; that grab is not ours.
        if (fehler->error_code == BadAccess && fehler->request_code == X_GrabKey)
            stand->abgelehnt.push_back(fehler->serial);
        return 0;
    }
    return vorigerFehlerbehandler ? vorigerFehlerbehandler(display, fehler) : 0;
}

int behandleIoFehler(Display* display)
{
    // Our own connection: its exit handler notes the loss instead of ending the process.
    if (eigeneVerbindungen().contains(display))
        return 0;
    return vorigerIoBehandler ? vorigerIoBehandler(display) : 0;
}

void verbindungVerloren(Display*, void* stand)
{
    static_cast<Fehlerstand*>(stand)->verloren = true;
}

void behandlerEinsetzen()
{
    const XErrorHandler fehler = XSetErrorHandler(behandleFehler);
    if (fehler != behandleFehler)
        vorigerFehlerbehandler = fehler;
    const XIOErrorHandler ioFehler = XSetIOErrorHandler(behandleIoFehler);
    if (ioFehler != behandleIoFehler)
        vorigerIoBehandler = ioFehler;
}

/// One passive grab: a key code with an exact modifier state, for the griff at `griff`.
struct Grab {
    unsigned int taste;
    unsigned int zustand;
    qsizetype griff;
    /// The state holds none of the modifiers the griff only allows: it is the griff's own.
    bool eigen;
    /// The number of the request that asked for it.
    unsigned long anfrage = 0;

    quint64 schluessel() const { return quint64(taste) << 32 | zustand; }
};

/// A grab asked for whose answer has not come yet: the server refuses one with an error.
struct Anfrage {
    unsigned long nummer;
    Griff griff;
    bool eigen;
};

/// Every union of a non-empty choice of these modifier bits.
std::vector<unsigned int> auswahlen(const std::vector<unsigned int>& bits)
{
    std::vector<unsigned int> ergebnis;
    for (unsigned int wahl = 1; wahl < (1u << bits.size()); ++wahl) {
        unsigned int vereint = 0;
        for (std::size_t i = 0; i < bits.size(); ++i) {
            if (wahl & (1u << i))
                vereint |= bits[i];
        }
        if (std::find(ergebnis.begin(), ergebnis.end(), vereint) == ergebnis.end())
            ergebnis.push_back(vereint);
    }
    return ergebnis;
}

/// A raw event of a key whose core event (from a grab) is still to come.
struct Wartend {
    bool gedrueckt;
    unsigned int taste;
    Time zeit;
    bool marker;
};

} // namespace

struct X11Tastatur::Verbindung {
    Display* display;
    Window wurzel;
    int xiOpcode = 0;
    Fehlerstand fehlerstand;
    std::unique_ptr<QSocketNotifier> melder;
    QSet<int> xtestGeraete;
    /// The X11 modifier bits of each key code, from the server's modifier mapping.
    std::array<unsigned int, 256> modifierBits{};
    unsigned int numLock = Mod2Mask;
    std::vector<Grab> grabs;
    std::vector<Anfrage> offen;
    QSet<unsigned int> gegriffeneTasten;
    /// A grabbed key was swallowed and is still down: the keyboard is ours until it comes up.
    bool halten = false;
    unsigned int haltTaste = 0;
    /// The keys swallowed during the hold and still down.
    QSet<unsigned int> geschluckt;
    std::vector<Wartend> wartend;
    QSet<qint64> modifierUnten;

    explicit Verbindung(Display* d)
        : display(d)
        , wurzel(DefaultRootWindow(d))
    {
        eigeneVerbindungen().insert(display, &fehlerstand);
        XSetIOErrorExitHandler(display, verbindungVerloren, &fehlerstand);
    }
    ~Verbindung()
    {
        if (melder)
            melder->setEnabled(false);
        melder.reset();
        XCloseDisplay(display);
        eigeneVerbindungen().remove(display);
    }
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    void leseXTestGeraete()
    {
        xtestGeraete.clear();
        int anzahl = 0;
        XIDeviceInfo* geraete = XIQueryDevice(display, XIAllDevices, &anzahl);
        for (int i = 0; i < anzahl; ++i) {
            if (geraete[i].use == XISlaveKeyboard && std::strstr(geraete[i].name, "XTEST"))
                xtestGeraete.insert(geraete[i].deviceid);
        }
        if (geraete)
            XIFreeDeviceInfo(geraete);
    }

    /// Reads the modifier mapping; true when it changed.
    bool leseModifier()
    {
        std::array<unsigned int, 256> bits{};
        if (XModifierKeymap* belegung = XGetModifierMapping(display)) {
            for (int modifier = 0; modifier < 8; ++modifier) {
                for (int i = 0; i < belegung->max_keypermod; ++i) {
                    const unsigned int taste = belegung->modifiermap[modifier * belegung->max_keypermod + i];
                    if (taste != 0)
                        bits[taste] |= 1u << modifier;
                }
            }
            XFreeModifiermap(belegung);
        }
        const unsigned int numLockTaste = XKeysymToKeycode(display, XK_Num_Lock);
        numLock = numLockTaste != 0 && bits[numLockTaste] != 0 ? bits[numLockTaste] : Mod2Mask;
        const bool geaendert = bits != modifierBits;
        modifierBits = bits;
        return geaendert;
    }

    /// The X11 modifier bits the keys of one flag set, each key's own (left and right may differ:
    /// AltGr is Mod5 on German keyboards).
    std::vector<unsigned int> masken(quint64 flag, unsigned int ersatz) const
    {
        std::vector<unsigned int> ergebnis;
        for (const Modifier& m : modifierTasten) {
            if (m.flag != flag)
                continue;
            for (const unsigned int taste : X11Tastenpositionen::x11Tasten(m.taste)) {
                const unsigned int bits = modifierBits[taste];
                if (bits != 0 && std::find(ergebnis.begin(), ergebnis.end(), bits) == ergebnis.end())
                    ergebnis.push_back(bits);
            }
        }
        if (ergebnis.empty())
            ergebnis.push_back(ersatz);
        return ergebnis;
    }

    /// The flags a core event's modifier state says are held.
    quint64 flagsAusZustand(unsigned int zustand) const
    {
        quint64 flags = 0;
        for (const auto& [flag, ersatz] : griffFlags) {
            for (const unsigned int bits : masken(flag, ersatz)) {
                if (zustand & bits)
                    flags |= flag;
            }
        }
        return flags;
    }

    /// Every key code and modifier state to grab for the griffe. Each state is a grab of its own:
    /// the server refuses a grab as a whole when another client holds any state it covers, so one
    /// over AnyModifier would be lost to a desktop's Alt+Escape.
    std::vector<Grab> grabsFuer(const QList<Griff>& griffe) const
    {
        int kleinste = 0, groesste = 0;
        XDisplayKeycodes(display, &kleinste, &groesste);
        std::vector<Grab> ergebnis;
        QHash<quint64, std::size_t> stelle;
        for (qsizetype index = 0; index < griffe.size(); ++index) {
            const Griff& griff = griffe[index];
            // Modifier changes are never swallowed.
            if (modifierFlag(griff.keyCode))
                continue;
            // Fn never reaches X11, so a griff that needs it can never be held.
            if (griff.modifiers & ModifierFlag::function)
                continue;
            struct Zustand {
                unsigned int bits;
                bool eigen;
            };
            std::vector<Zustand> basis{{0, true}};
            for (const auto& [flag, ersatz] : griffFlags) {
                const bool noetig = griff.modifiers & flag;
                if (!noetig && !(griff.auchMit & flag))
                    continue;
                // Any non-empty choice of the keys that give this flag; an allowed flag may also be absent.
                const std::vector<unsigned int> wahlen = auswahlen(masken(flag, ersatz));
                std::vector<Zustand> neu;
                for (const Zustand& b : basis) {
                    if (!noetig)
                        neu.push_back(b);
                    for (const unsigned int bits : wahlen)
                        neu.push_back({b.bits | bits, b.eigen && noetig});
                }
                basis = std::move(neu);
            }
            for (const unsigned int taste : X11Tastenpositionen::x11Tasten(griff.keyCode)) {
                if (int(taste) < kleinste || int(taste) > groesste)
                    continue;
                // Caps Lock and Num Lock never matter.
                for (const Zustand& b : basis) {
                    for (const unsigned int sperre : {0u, unsigned(LockMask), numLock, LockMask | numLock}) {
                        const Grab grab{taste, b.bits | sperre, index, b.eigen};
                        const auto schon = stelle.constFind(grab.schluessel());
                        if (schon == stelle.cend()) {
                            stelle.insert(grab.schluessel(), ergebnis.size());
                            ergebnis.push_back(grab);
                        } else if (grab.eigen && !ergebnis[*schon].eigen) {
                            // A griff's own state belongs to it, not to one that only allows it.
                            ergebnis[*schon] = grab;
                        }
                    }
                }
            }
        }
        return ergebnis;
    }

    /// True when the grabbed press at this time also comes as a core event, that is, when our grab
    /// took it. The core event follows its raw event; one round trip makes sure it has arrived.
    bool kernFolgt(unsigned int taste, Time zeit)
    {
        struct Suche {
            unsigned int taste;
            Time zeit;
            bool gefunden;
        } suche{taste, zeit, false};
        const auto pruefe = [](Display*, XEvent* e, XPointer arg) -> Bool {
            auto* s = reinterpret_cast<Suche*>(arg);
            if (e->type == KeyPress && e->xkey.keycode == s->taste && e->xkey.time == s->zeit)
                s->gefunden = true;
            return False; // look only, take nothing
        };
        XEvent ereignis;
        XCheckIfEvent(display, &ereignis, pruefe, reinterpret_cast<XPointer>(&suche));
        if (!suche.gefunden && !fehlerstand.verloren) {
            XSync(display, False);
            XCheckIfEvent(display, &ereignis, pruefe, reinterpret_cast<XPointer>(&suche));
        }
        return suche.gefunden;
    }
};

X11Tastatur::X11Tastatur(QByteArray display)
    : m_display(std::move(display))
{}

X11Tastatur::~X11Tastatur()
{
    X11Tastatur::stoppe();
}

bool X11Tastatur::starte(Empfaenger empfaenger)
{
    if (d) {
        m_empfaenger = std::move(empfaenger);
        return true;
    }
    behandlerEinsetzen();
    Display* display = XOpenDisplay(m_display.isEmpty() ? nullptr : m_display.constData());
    if (!display)
        return false;
    auto verbindung = std::make_unique<Verbindung>(display);

    int ereignis = 0, fehler = 0, haupt = 2, neben = 2;
    if (!XQueryExtension(display, "XInputExtension", &verbindung->xiOpcode, &ereignis, &fehler))
        return false;
    // Raw events reach us during other clients' grabs from XInput 2.1 on.
    if (XIQueryVersion(display, &haupt, &neben) != Success || (haupt == 2 && neben < 1))
        return false;
    // A held key repeats as presses alone, not as release and press.
    XkbSetDetectableAutoRepeat(display, True, nullptr);

    std::array<unsigned char, XIMaskLen(XI_LASTEVENT)> roh{};
    XISetMask(roh.data(), XI_RawKeyPress);
    XISetMask(roh.data(), XI_RawKeyRelease);
    std::array<unsigned char, XIMaskLen(XI_LASTEVENT)> geraete{};
    XISetMask(geraete.data(), XI_HierarchyChanged);
    XIEventMask masken[] = {
        {XIAllMasterDevices, int(roh.size()), roh.data()},
        {XIAllDevices, int(geraete.size()), geraete.data()},
    };
    XISelectEvents(display, verbindung->wurzel, masken, 2);
    verbindung->leseXTestGeraete();
    verbindung->leseModifier();
    XSync(display, False);
    if (verbindung->fehlerstand.verloren)
        return false;

    verbindung->melder = std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read);
    QObject::connect(verbindung->melder.get(), &QSocketNotifier::activated, &m_kontext, [this] { lese(); });
    d = std::move(verbindung);
    ++m_generation;
    m_empfaenger = std::move(empfaenger);
    greife();
    return d != nullptr;
}

void X11Tastatur::stoppe()
{
    if (!d)
        return;
    for (const Grab& grab : d->grabs)
        XUngrabKey(d->display, int(grab.taste), grab.zustand, d->wurzel);
    if (d->halten)
        XUngrabKeyboard(d->display, CurrentTime);
    schliesse();
    m_empfaenger = {};
}

bool X11Tastatur::laeuft() const
{
    return d != nullptr;
}

void X11Tastatur::setzeGriffe(const QList<Griff>& griffe)
{
    // The same keys again (a take going from recording to processing) ask the server nothing.
    if (d && griffe == m_griffe)
        return;
    m_griffe = griffe;
    greife();
}

void X11Tastatur::greife()
{
    if (!d)
        return;
    // Refusals read already belong to the grabs asked for before.
    nimmAbgelehnte();
    Verbindung& v = *d;
    const std::vector<Grab> gewollt = v.grabsFuer(m_griffe);
    QSet<quint64> bleibt;
    for (const Grab& grab : gewollt)
        bleibt.insert(grab.schluessel());
    // Only the grabs that change are asked for: a take's keys come and go without touching the
    // hotkeys' grabs.
    QHash<quint64, unsigned long> gehalten;
    bool geschickt = false;
    for (const Grab& grab : v.grabs) {
        if (bleibt.contains(grab.schluessel())) {
            gehalten.insert(grab.schluessel(), grab.anfrage);
        } else {
            XUngrabKey(v.display, int(grab.taste), grab.zustand, v.wurzel);
            geschickt = true;
        }
    }
    // A grab refused before is asked for again whenever the Griffe change: the other client may
    // have let it go.
    std::vector<Grab> grabs;
    for (Grab grab : gewollt) {
        if (const auto schon = gehalten.constFind(grab.schluessel()); schon != gehalten.cend()) {
            grab.anfrage = *schon;
        } else {
            grab.anfrage = NextRequest(v.display);
            v.offen.push_back({grab.anfrage, m_griffe[grab.griff], grab.eigen});
            XGrabKey(v.display, int(grab.taste), grab.zustand, v.wurzel, False, GrabModeAsync, GrabModeSync);
            geschickt = true;
        }
        grabs.push_back(grab);
    }
    if (!geschickt)
        return;
    v.grabs = std::move(grabs);
    v.gegriffeneTasten.clear();
    for (const Grab& grab : v.grabs)
        v.gegriffeneTasten.insert(grab.taste);
    // No round trip: a take's grabs keep the server busy for a few milliseconds, which the main
    // thread does not wait for. A refusal comes back as an error and is taken up as it is read;
    // until then a key whose grab was refused costs one round trip to learn that no grab took it.
    XFlush(v.display);
    if (v.fehlerstand.verloren && m_leseTiefe == 0)
        verlorenSchliessen();
    else
        leseSpaeter();
}

void X11Tastatur::nimmAbgelehnte()
{
    Verbindung& v = *d;
    QList<Griff> fremde;
    if (!v.fehlerstand.abgelehnt.empty()) {
        for (const unsigned long nummer : v.fehlerstand.abgelehnt) {
            const auto anfrage =
                std::find_if(v.offen.begin(), v.offen.end(), [&](const Anfrage& a) { return a.nummer == nummer; });
            if (anfrage == v.offen.end())
                continue;
            std::erase_if(v.grabs, [&](const Grab& g) { return g.anfrage == nummer; });
            if (anfrage->eigen && !fremde.contains(anfrage->griff))
                fremde.append(anfrage->griff);
        }
        v.fehlerstand.abgelehnt.clear();
        v.gegriffeneTasten.clear();
        for (const Grab& grab : v.grabs)
            v.gegriffeneTasten.insert(grab.taste);
    }
    // Every answer up to the last request the server is known to have handled has come.
    const unsigned long erledigt = LastKnownRequestProcessed(v.display);
    std::erase_if(v.offen, [&](const Anfrage& a) { return a.nummer <= erledigt; });

    // The key goes to the client that holds it: the program never gets to swallow it, and the
    // user learns why it does nothing. Once per combination and run; a combination the griff only
    // allows (Alt+Escape during a take) is the desktop's to keep and goes unsaid.
    for (const Griff& griff : fremde) {
        const QString name = Shortcut{griff.keyCode, griff.modifiers, false}.label();
        if (m_gemeldet.contains(name))
            continue;
        m_gemeldet.insert(name);
        qWarning().noquote() << QStringLiteral("Velmora: Die Tastenkombination „%1“ gehört schon einem anderen "
                                               "Programm (etwa der Arbeitsumgebung). Velmora bekommt sie nicht "
                                               "und reagiert nicht darauf.")
                                    .arg(name);
    }
}

void X11Tastatur::schliesse()
{
    if (!d)
        return;
    // The notifier may be the one whose signal runs right now.
    if (d->melder && m_leseTiefe > 0) {
        d->melder->setEnabled(false);
        d->melder.release()->deleteLater();
    }
    d.reset();
    ++m_generation;
}

void X11Tastatur::leseSpaeter()
{
    QMetaObject::invokeMethod(
        &m_kontext,
        [this, generation = m_generation] {
            if (d && m_generation == generation)
                lese();
        },
        Qt::QueuedConnection);
}

void X11Tastatur::lese()
{
    if (!d)
        return;
    const quint64 generation = m_generation;
    const auto nochDieselbe = [&] { return d && m_generation == generation; };
    ++m_leseTiefe;
    // XPending sends what is buffered, then reads what the socket holds. Every reply and flush
    // may read events into Xlib's queue too, where the socket notifier never sees them: the loop
    // ends only once the queue is empty, so no event waits for the next one to arrive.
    while (nochDieselbe() && !d->fehlerstand.verloren && XPending(d->display) > 0) {
        XEvent ereignis;
        XNextEvent(d->display, &ereignis);
        if (ereignis.type == GenericEvent && ereignis.xcookie.extension == d->xiOpcode
            && XGetEventData(d->display, &ereignis.xcookie)) {
            const int art = ereignis.xcookie.evtype;
            if (art == XI_RawKeyPress || art == XI_RawKeyRelease) {
                const auto* roh = static_cast<const XIRawEvent*>(ereignis.xcookie.data);
                const auto taste = unsigned(roh->detail);
                const Time zeit = roh->time;
                const int quelle = roh->sourceid;
                XFreeEventData(d->display, &ereignis.xcookie);
                verarbeiteRoh(art == XI_RawKeyPress, taste, zeit, quelle);
            } else {
                XFreeEventData(d->display, &ereignis.xcookie);
                if (art == XI_HierarchyChanged)
                    d->leseXTestGeraete();
            }
        } else if (ereignis.type == KeyPress || ereignis.type == KeyRelease) {
            verarbeiteKern(ereignis.type == KeyPress, ereignis.xkey.keycode, ereignis.xkey.time, ereignis.xkey.state);
        } else if (ereignis.type == MappingNotify) {
            XRefreshKeyboardMapping(&ereignis.xmapping);
            // Grabs name modifier bits; only a new modifier mapping changes them.
            if (ereignis.xmapping.request == MappingModifier && d->leseModifier())
                greife();
        }
    }
    --m_leseTiefe;
    if (!nochDieselbe())
        return;
    nimmAbgelehnte();
    // No flush here: XFlush reads the socket as well, and what it read would lie unseen.
    if (d->fehlerstand.verloren)
        verlorenSchliessen();
}

void X11Tastatur::verlorenSchliessen()
{
    schliesse();
    // Told after the reading that found it has ended.
    if (verloren)
        QTimer::singleShot(0, [gesagt = verloren] { gesagt(); });
}

void X11Tastatur::verarbeiteRoh(bool gedrueckt, unsigned int x11Taste, unsigned long zeit, int quelle)
{
    Verbindung& v = *d;
    const bool marker = v.xtestGeraete.contains(quelle) && eigeneTasten::istEigene(x11Taste, true);
    // A key our grab takes comes once more as a core event; it is reported from there. (While the
    // grab holds the keyboard, the server sends its raw events to everyone but us.)
    if (gedrueckt && v.gegriffeneTasten.contains(x11Taste) && v.kernFolgt(x11Taste, zeit)) {
        v.wartend.push_back({gedrueckt, x11Taste, zeit, marker});
        if (v.wartend.size() > 64)
            v.wartend.erase(v.wartend.begin());
        return;
    }
    melde(gedrueckt, x11Taste, marker, std::nullopt);
}

void X11Tastatur::verarbeiteKern(bool gedrueckt, unsigned int x11Taste, unsigned long zeit, unsigned int zustand)
{
    // The raw twin tells the source. While our grab holds the keyboard the server sends us no raw
    // events (nor for its own auto-repeats); a key the program noted as sent counts as its own then.
    const auto zwilling = std::find_if(d->wartend.begin(), d->wartend.end(), [&](const Wartend& w) {
        return w.gedrueckt == gedrueckt && w.taste == x11Taste && w.zeit == zeit;
    });
    bool marker = false;
    if (zwilling != d->wartend.end()) {
        marker = zwilling->marker;
        d->wartend.erase(d->wartend.begin(), zwilling + 1);
    } else {
        marker = eigeneTasten::istEigene(x11Taste, true);
    }
    const bool hieltSchon = d->halten;
    const quint64 generation = m_generation;
    const std::optional<qint64> macCode = X11Tastenpositionen::taste(x11Taste);
    const bool modifier =
        (x11Taste < d->modifierBits.size() && d->modifierBits[x11Taste] != 0) || (macCode && modifierFlag(*macCode));
    bool schlucken = melde(gedrueckt, x11Taste, marker, zustand);
    if (!d || m_generation != generation)
        return; // stopped by the receiver; closing the connection gave the keyboard back
    Verbindung& v = *d;
    if (!gedrueckt && (!hieltSchon || x11Taste == v.haltTaste)) {
        // The release of the key that started the grab ends it by itself.
        v.halten = false;
        v.geschluckt.clear();
        return;
    }
    // A modifier let go (or pressed) while a swallowed key is down stays with us: passing it on
    // would end the grab, and the swallowed key's release would reach the window. The server's
    // keyboard state follows the modifier all the same, so the next key the window gets carries
    // the right modifiers. So does the release of another key swallowed meanwhile (Escape while a
    // hotkey's key is held): the window never got its press.
    if (hieltSchon && (modifier || (!gedrueckt && v.geschluckt.contains(x11Taste))))
        schlucken = true;
    if (schlucken) {
        // Keep the keyboard, and see its next event before anyone else.
        XAllowEvents(v.display, SyncKeyboard, zeit);
        if (!v.halten) {
            v.halten = true;
            v.haltTaste = x11Taste;
        }
        if (gedrueckt)
            v.geschluckt.insert(x11Taste);
        else
            v.geschluckt.remove(x11Taste);
    } else {
        // Give the event to its window as if we had not held it; that ends our grab.
        XAllowEvents(v.display, ReplayKeyboard, zeit);
        v.halten = false;
        v.geschluckt.clear();
    }
    XFlush(v.display);
}

bool X11Tastatur::melde(bool gedrueckt, unsigned int x11Taste, bool marker, std::optional<unsigned int> zustand)
{
    const std::optional<qint64> taste = X11Tastenpositionen::taste(x11Taste);
    if (!taste || !m_empfaenger)
        return false;
    Verbindung& v = *d;
    KeyEvent ereignis;
    ereignis.keyCode = *taste;
    ereignis.marker = marker;
    // Only a core event comes from a grab of ours; a raw one has reached its window already.
    ereignis.durchgelassen = !zustand.has_value();
    // A copy: the receiver may replace itself.
    const Empfaenger empfaenger = m_empfaenger;
    if (modifierFlag(*taste)) {
        if (gedrueckt)
            v.modifierUnten.insert(*taste);
        else
            v.modifierUnten.remove(*taste);
        ereignis.type = KeyEvent::Type::flagsChanged;
        ereignis.modifierFlags = flagsVon(v.modifierUnten);
        empfaenger(ereignis);
        return false;
    }
    ereignis.type = gedrueckt ? KeyEvent::Type::keyDown : KeyEvent::Type::keyUp;
    ereignis.modifierFlags = flagsVon(v.modifierUnten);
    // A grabbed key carries the server's modifier state: it knows modifiers held before we started.
    if (zustand)
        ereignis.modifierFlags = (ereignis.modifierFlags & ModifierFlag::function) | v.flagsAusZustand(*zustand);
    return empfaenger(ereignis);
}
