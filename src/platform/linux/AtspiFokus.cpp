#include "platform/linux/AtspiFokus.h"

#include "media/Nachladen.h"

#include <QElapsedTimer>

#include <atspi/atspi.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace {

constexpr int anrufMs = 400;          // the longest wait for one answer of an application
constexpr int hoechsteTiefe = 16;     // of the search below an active window
constexpr int hoechstensKnoten = 400; // elements looked at in one search
constexpr qint64 hoechstensMs = 1500; // for the whole search, however many applications hang

constexpr auto textRollen = std::to_array<AtspiRole>({
    ATSPI_ROLE_TEXT,
    ATSPI_ROLE_ENTRY,
    ATSPI_ROLE_PASSWORD_TEXT,
    ATSPI_ROLE_COMBO_BOX,
    ATSPI_ROLE_TERMINAL,
    ATSPI_ROLE_DOCUMENT_TEXT,
});

constexpr auto andereRollen = std::to_array<AtspiRole>({
    ATSPI_ROLE_PUSH_BUTTON,
    ATSPI_ROLE_LABEL,
    ATSPI_ROLE_IMAGE,
    ATSPI_ROLE_MENU,
    ATSPI_ROLE_MENU_ITEM,
    ATSPI_ROLE_CHECK_BOX,
    ATSPI_ROLE_RADIO_BUTTON,
    ATSPI_ROLE_SLIDER,
    ATSPI_ROLE_TOGGLE_BUTTON,
});

template <std::size_t N>
bool enthaelt(const std::array<AtspiRole, N>& rollen, AtspiRole rolle)
{
    return std::find(rollen.begin(), rollen.end(), rolle) != rollen.end();
}

struct Freigabe {
    void operator()(gpointer objekt) const { g_object_unref(objekt); }
};
template <typename T>
using Ref = std::unique_ptr<T, Freigabe>;

/// True when the call succeeded; frees the error.
bool ok(GError* fehler)
{
    if (!fehler)
        return true;
    g_error_free(fehler);
    return false;
}

/// Connects once per process: false when there is no accessibility bus.
bool busDa()
{
    static const bool da = [] {
        // Without the accessibility library there is no bus to ask either.
        if (!nachladen::laden(nachladen::Bibliothek::barriere))
            return false;
        const int ergebnis = atspi_init(); // 0: connected, 1: was already, 2: no bus
        if (ergebnis == 2 || (ergebnis == 1 && !atspi_get_a11y_bus()))
            return false;
        // No longer wait for applications that have just started either.
        atspi_set_timeout(anrufMs, 0);
        return true;
    }();
    return da;
}

bool hat(AtspiAccessible* element, AtspiStateType zustand)
{
    const Ref<AtspiStateSet> zustaende(atspi_accessible_get_state_set(element));
    return zustaende && atspi_state_set_contains(zustaende.get(), zustand);
}

int kinderzahl(AtspiAccessible* element)
{
    GError* fehler = nullptr;
    const int zahl = atspi_accessible_get_child_count(element, &fehler);
    return ok(fehler) ? zahl : 0;
}

Ref<AtspiAccessible> kind(AtspiAccessible* element, int index)
{
    GError* fehler = nullptr;
    Ref<AtspiAccessible> k(atspi_accessible_get_child_at_index(element, index, &fehler));
    return ok(fehler) ? std::move(k) : nullptr;
}

struct Suche {
    QElapsedTimer uhr;
    int knoten = 0;

    bool erschoepft() const { return knoten >= hoechstensKnoten || uhr.hasExpired(hoechstensMs); }

    Ref<AtspiAccessible> fokusUnter(AtspiAccessible* element, int tiefe)
    {
        if (erschoepft())
            return nullptr;
        ++knoten;
        const Ref<AtspiStateSet> zustaende(atspi_accessible_get_state_set(element));
        if (!zustaende)
            return nullptr;
        if (atspi_state_set_contains(zustaende.get(), ATSPI_STATE_FOCUSED))
            return Ref<AtspiAccessible>(static_cast<AtspiAccessible*>(g_object_ref(element)));
        // A container that manages its descendants (a big table, a list) carries the focus itself.
        if (tiefe >= hoechsteTiefe || atspi_state_set_contains(zustaende.get(), ATSPI_STATE_MANAGES_DESCENDANTS)
            || atspi_state_set_contains(zustaende.get(), ATSPI_STATE_DEFUNCT))
            return nullptr;
        const int zahl = kinderzahl(element);
        for (int i = 0; i < zahl && !erschoepft(); ++i) {
            if (const auto k = kind(element, i)) {
                if (auto gefunden = fokusUnter(k.get(), tiefe + 1))
                    return gefunden;
            }
        }
        return nullptr;
    }

    /// The focused element inside the active window of any application.
    Ref<AtspiAccessible> fokus()
    {
        uhr.start();
        const Ref<AtspiAccessible> desktop(atspi_get_desktop(0));
        if (!desktop)
            return nullptr;
        // States and children change without every application telling; read them afresh.
        atspi_accessible_clear_cache(desktop.get());
        const int anwendungen = kinderzahl(desktop.get());
        for (int i = 0; i < anwendungen && !erschoepft(); ++i) {
            const auto anwendung = kind(desktop.get(), i);
            if (!anwendung)
                continue;
            const int fenster = kinderzahl(anwendung.get());
            for (int j = 0; j < fenster && !erschoepft(); ++j) {
                const auto f = kind(anwendung.get(), j);
                if (!f || !hat(f.get(), ATSPI_STATE_ACTIVE))
                    continue;
                if (auto gefunden = fokusUnter(f.get(), 0))
                    return gefunden;
            }
        }
        return nullptr;
    }
};

FocusVerdict urteilUeber(AtspiAccessible* element)
{
    if (hat(element, ATSPI_STATE_EDITABLE))
        return FocusVerdict::textTarget;
    GError* fehler = nullptr;
    const AtspiRole rolle = atspi_accessible_get_role(element, &fehler);
    if (!ok(fehler))
        return FocusVerdict::unknown;
    if (enthaelt(textRollen, rolle))
        return FocusVerdict::textTarget;
    if (enthaelt(andereRollen, rolle))
        return FocusVerdict::notText;
    const Ref<AtspiText> text(atspi_accessible_get_text_iface(element));
    if (!text)
        return FocusVerdict::unknown;
    atspi_text_get_n_selections(text.get(), &fehler);
    return ok(fehler) ? FocusVerdict::textTarget : FocusVerdict::unknown;
}

} // namespace

/// Follows the focus through the events of the accessibility bus: finds it at once in trees too big
/// to search. The search covers the time before the first change.
struct AtspiFokus::Verfolgung {
    AtspiEventListener* hoerer = nullptr;
    AtspiAccessible* zuletzt = nullptr; ///< the element that last reported taking the focus

    Verfolgung()
    {
        hoerer = atspi_event_listener_new(&Verfolgung::fokusGeaendert, this, nullptr);
        GError* fehler = nullptr;
        atspi_event_listener_register(hoerer, ereignisart, &fehler);
        ok(fehler);
    }
    ~Verfolgung()
    {
        GError* fehler = nullptr;
        atspi_event_listener_deregister(hoerer, ereignisart, &fehler);
        ok(fehler);
        g_object_unref(hoerer);
        if (zuletzt)
            g_object_unref(zuletzt);
    }
    Verfolgung(const Verfolgung&) = delete;
    Verfolgung& operator=(const Verfolgung&) = delete;

    static void fokusGeaendert(AtspiEvent* ereignis, void* selbst)
    {
        auto* verfolgung = static_cast<Verfolgung*>(selbst);
        if (ereignis->detail1 && ereignis->source) {
            if (verfolgung->zuletzt)
                g_object_unref(verfolgung->zuletzt);
            verfolgung->zuletzt = static_cast<AtspiAccessible*>(g_object_ref(ereignis->source));
        }
        g_boxed_free(ATSPI_TYPE_EVENT, ereignis);
    }

    /// The focused element, or null.
    Ref<AtspiAccessible> fokussiert()
    {
        // Our own reference: a call below may deliver events that replace `zuletzt`.
        if (zuletzt) {
            Ref<AtspiAccessible> element(static_cast<AtspiAccessible*>(g_object_ref(zuletzt)));
            atspi_accessible_clear_cache(element.get());
            if (hat(element.get(), ATSPI_STATE_FOCUSED))
                return element;
        }
        return Suche().fokus();
    }

    static constexpr const char* ereignisart = "object:state-changed:focused";
};

AtspiFokus::AtspiFokus(Verbindung verbindung)
{
    if (verbindung == Verbindung::sofort)
        verbinden();
}

AtspiFokus::~AtspiFokus() = default;

void AtspiFokus::verbinden()
{
    if (std::exchange(m_verbunden, true))
        return;
    if (busDa())
        m_verfolgung = std::make_unique<Verfolgung>();
}

FocusVerdict AtspiFokus::urteil()
{
    verbinden();
    if (!m_verfolgung)
        return FocusVerdict::textTarget;
    const auto element = m_verfolgung->fokussiert();
    return element ? urteilUeber(element.get()) : FocusVerdict::unknown;
}
