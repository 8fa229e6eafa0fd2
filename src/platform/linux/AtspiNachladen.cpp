// Made by scripts/nachladen-erzeugen from the barriere headers; do not edit.
// Each function stands in for the library's own: it loads the library on first use (see
// Nachladen.h) and calls the real function.
#include "media/Nachladen.h"

#include <atspi/atspi.h>

namespace {

void* echt(nachladen::Bibliothek bibliothek, const char* name)
{
    return nachladen::symbol(bibliothek, name);
}

} // namespace

extern "C" {

GType atspi_event_get_type(void)
{
    static const auto real = reinterpret_cast<decltype(&atspi_event_get_type)>(
        echt(nachladen::Bibliothek::barriere, "atspi_event_get_type"));
    return real();
}

void atspi_accessible_clear_cache(AtspiAccessible *obj)
{
    static const auto real = reinterpret_cast<decltype(&atspi_accessible_clear_cache)>(
        echt(nachladen::Bibliothek::barriere, "atspi_accessible_clear_cache"));
    real(obj);
}

AtspiAccessible * atspi_accessible_get_child_at_index(AtspiAccessible *obj, gint child_index, GError **error)
{
    static const auto real = reinterpret_cast<decltype(&atspi_accessible_get_child_at_index)>(
        echt(nachladen::Bibliothek::barriere, "atspi_accessible_get_child_at_index"));
    return real(obj, child_index, error);
}

gint atspi_accessible_get_child_count(AtspiAccessible *obj, GError **error)
{
    static const auto real = reinterpret_cast<decltype(&atspi_accessible_get_child_count)>(
        echt(nachladen::Bibliothek::barriere, "atspi_accessible_get_child_count"));
    return real(obj, error);
}

AtspiRole atspi_accessible_get_role(AtspiAccessible *obj, GError **error)
{
    static const auto real = reinterpret_cast<decltype(&atspi_accessible_get_role)>(
        echt(nachladen::Bibliothek::barriere, "atspi_accessible_get_role"));
    return real(obj, error);
}

AtspiStateSet * atspi_accessible_get_state_set(AtspiAccessible *obj)
{
    static const auto real = reinterpret_cast<decltype(&atspi_accessible_get_state_set)>(
        echt(nachladen::Bibliothek::barriere, "atspi_accessible_get_state_set"));
    return real(obj);
}

AtspiText * atspi_accessible_get_text_iface(AtspiAccessible *obj)
{
    static const auto real = reinterpret_cast<decltype(&atspi_accessible_get_text_iface)>(
        echt(nachladen::Bibliothek::barriere, "atspi_accessible_get_text_iface"));
    return real(obj);
}

gboolean atspi_event_listener_deregister(AtspiEventListener *listener, const gchar *event_type, GError **error)
{
    static const auto real = reinterpret_cast<decltype(&atspi_event_listener_deregister)>(
        echt(nachladen::Bibliothek::barriere, "atspi_event_listener_deregister"));
    return real(listener, event_type, error);
}

AtspiEventListener * atspi_event_listener_new(AtspiEventListenerCB callback, gpointer user_data, GDestroyNotify callback_destroyed)
{
    static const auto real = reinterpret_cast<decltype(&atspi_event_listener_new)>(
        echt(nachladen::Bibliothek::barriere, "atspi_event_listener_new"));
    return real(callback, user_data, callback_destroyed);
}

gboolean atspi_event_listener_register(AtspiEventListener *listener, const gchar *event_type, GError **error)
{
    static const auto real = reinterpret_cast<decltype(&atspi_event_listener_register)>(
        echt(nachladen::Bibliothek::barriere, "atspi_event_listener_register"));
    return real(listener, event_type, error);
}

DBusConnection * atspi_get_a11y_bus()
{
    static const auto real = reinterpret_cast<decltype(&atspi_get_a11y_bus)>(
        echt(nachladen::Bibliothek::barriere, "atspi_get_a11y_bus"));
    return real();
}

AtspiAccessible* atspi_get_desktop(gint i)
{
    static const auto real = reinterpret_cast<decltype(&atspi_get_desktop)>(
        echt(nachladen::Bibliothek::barriere, "atspi_get_desktop"));
    return real(i);
}

int atspi_init(void)
{
    static const auto real = reinterpret_cast<decltype(&atspi_init)>(
        echt(nachladen::Bibliothek::barriere, "atspi_init"));
    return real();
}

void atspi_set_timeout(gint val, gint startup_time)
{
    static const auto real = reinterpret_cast<decltype(&atspi_set_timeout)>(
        echt(nachladen::Bibliothek::barriere, "atspi_set_timeout"));
    real(val, startup_time);
}

gboolean atspi_state_set_contains(AtspiStateSet *set, AtspiStateType state)
{
    static const auto real = reinterpret_cast<decltype(&atspi_state_set_contains)>(
        echt(nachladen::Bibliothek::barriere, "atspi_state_set_contains"));
    return real(set, state);
}

gint atspi_text_get_n_selections(AtspiText *obj, GError **error)
{
    static const auto real = reinterpret_cast<decltype(&atspi_text_get_n_selections)>(
        echt(nachladen::Bibliothek::barriere, "atspi_text_get_n_selections"));
    return real(obj, error);
}

} // extern "C"
