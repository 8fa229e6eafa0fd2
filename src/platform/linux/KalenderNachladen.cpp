// Made by scripts/nachladen-erzeugen from the kalender headers; do not edit.
// Each function stands in for the library's own: it loads the library on first use (see
// Nachladen.h) and calls the real function.
#include "media/Nachladen.h"

#include <libecal/libecal.h>

namespace {

void* echt(nachladen::Bibliothek bibliothek, const char* name)
{
    return nachladen::symbol(bibliothek, name);
}

} // namespace

extern "C" {

GType e_cal_client_get_type(void)
{
    static const auto real = reinterpret_cast<decltype(&e_cal_client_get_type)>(
        echt(nachladen::Bibliothek::kalender, "e_cal_client_get_type"));
    return real();
}

GType e_client_get_type(void)
{
    static const auto real = reinterpret_cast<decltype(&e_client_get_type)>(
        echt(nachladen::Bibliothek::kalender, "e_client_get_type"));
    return real();
}

GType e_source_get_type(void)
{
    static const auto real = reinterpret_cast<decltype(&e_source_get_type)>(
        echt(nachladen::Bibliothek::kalender, "e_source_get_type"));
    return real();
}

GType e_timezone_cache_get_type(void)
{
    static const auto real = reinterpret_cast<decltype(&e_timezone_cache_get_type)>(
        echt(nachladen::Bibliothek::kalender, "e_timezone_cache_get_type"));
    return real();
}

void e_cal_client_connect(ESource *source, ECalClientSourceType source_type, guint32 wait_for_connected_seconds, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data)
{
    static const auto real = reinterpret_cast<decltype(&e_cal_client_connect)>(
        echt(nachladen::Bibliothek::kalender, "e_cal_client_connect"));
    real(source, source_type, wait_for_connected_seconds, cancellable, callback, user_data);
}

EClient * e_cal_client_connect_finish(GAsyncResult *result, GError **error)
{
    static const auto real = reinterpret_cast<decltype(&e_cal_client_connect_finish)>(
        echt(nachladen::Bibliothek::kalender, "e_cal_client_connect_finish"));
    return real(result, error);
}

void e_cal_client_get_object_list(ECalClient *client, const gchar *sexp, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data)
{
    static const auto real = reinterpret_cast<decltype(&e_cal_client_get_object_list)>(
        echt(nachladen::Bibliothek::kalender, "e_cal_client_get_object_list"));
    real(client, sexp, cancellable, callback, user_data);
}

gboolean e_cal_client_get_object_list_finish(ECalClient *client, GAsyncResult *result, GSList **out_icalcomps, GError **error)
{
    static const auto real = reinterpret_cast<decltype(&e_cal_client_get_object_list_finish)>(
        echt(nachladen::Bibliothek::kalender, "e_cal_client_get_object_list_finish"));
    return real(client, result, out_icalcomps, error);
}

void e_cal_client_get_timezone(ECalClient *client, const gchar *tzid, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data)
{
    static const auto real = reinterpret_cast<decltype(&e_cal_client_get_timezone)>(
        echt(nachladen::Bibliothek::kalender, "e_cal_client_get_timezone"));
    real(client, tzid, cancellable, callback, user_data);
}

gboolean e_cal_client_get_timezone_finish(ECalClient *client, GAsyncResult *result, ICalTimezone **out_zone, GError **error)
{
    static const auto real = reinterpret_cast<decltype(&e_cal_client_get_timezone_finish)>(
        echt(nachladen::Bibliothek::kalender, "e_cal_client_get_timezone_finish"));
    return real(client, result, out_zone, error);
}

gboolean e_cal_recur_generate_instances_sync(ICalComponent *icalcomp, ICalTime *interval_start, ICalTime *interval_end, ECalRecurInstanceCb callback, gpointer callback_user_data, ECalRecurResolveTimezoneCb get_tz_callback, gpointer get_tz_callback_user_data, ICalTimezone *default_timezone, GCancellable *cancellable, GError **error)
{
    static const auto real = reinterpret_cast<decltype(&e_cal_recur_generate_instances_sync)>(
        echt(nachladen::Bibliothek::kalender, "e_cal_recur_generate_instances_sync"));
    return real(icalcomp, interval_start, interval_end, callback, callback_user_data, get_tz_callback, get_tz_callback_user_data, default_timezone, cancellable, error);
}

gboolean e_client_get_backend_property_sync(EClient *client, const gchar *prop_name, gchar **prop_value, GCancellable *cancellable, GError **error)
{
    static const auto real = reinterpret_cast<decltype(&e_client_get_backend_property_sync)>(
        echt(nachladen::Bibliothek::kalender, "e_client_get_backend_property_sync"));
    return real(client, prop_name, prop_value, cancellable, error);
}

ESource * e_client_get_source(EClient *client)
{
    static const auto real = reinterpret_cast<decltype(&e_client_get_source)>(
        echt(nachladen::Bibliothek::kalender, "e_client_get_source"));
    return real(client);
}

gint e_source_compare_by_display_name(ESource *source1, ESource *source2)
{
    static const auto real = reinterpret_cast<decltype(&e_source_compare_by_display_name)>(
        echt(nachladen::Bibliothek::kalender, "e_source_compare_by_display_name"));
    return real(source1, source2);
}

gboolean e_source_equal(ESource *source1, ESource *source2)
{
    static const auto real = reinterpret_cast<decltype(&e_source_equal)>(
        echt(nachladen::Bibliothek::kalender, "e_source_equal"));
    return real(source1, source2);
}

gpointer e_source_get_extension(ESource *source, const gchar *extension_name)
{
    static const auto real = reinterpret_cast<decltype(&e_source_get_extension)>(
        echt(nachladen::Bibliothek::kalender, "e_source_get_extension"));
    return real(source, extension_name);
}

gboolean e_source_has_extension(ESource *source, const gchar *extension_name)
{
    static const auto real = reinterpret_cast<decltype(&e_source_has_extension)>(
        echt(nachladen::Bibliothek::kalender, "e_source_has_extension"));
    return real(source, extension_name);
}

const gchar * e_source_mail_identity_get_address(ESourceMailIdentity *extension)
{
    static const auto real = reinterpret_cast<decltype(&e_source_mail_identity_get_address)>(
        echt(nachladen::Bibliothek::kalender, "e_source_mail_identity_get_address"));
    return real(extension);
}

GHashTable * e_source_mail_identity_get_aliases_as_hash_table(ESourceMailIdentity *extension)
{
    static const auto real = reinterpret_cast<decltype(&e_source_mail_identity_get_aliases_as_hash_table)>(
        echt(nachladen::Bibliothek::kalender, "e_source_mail_identity_get_aliases_as_hash_table"));
    return real(extension);
}

gboolean e_source_registry_check_enabled(ESourceRegistry *registry, ESource *source)
{
    static const auto real = reinterpret_cast<decltype(&e_source_registry_check_enabled)>(
        echt(nachladen::Bibliothek::kalender, "e_source_registry_check_enabled"));
    return real(registry, source);
}

GList * e_source_registry_list_enabled(ESourceRegistry *registry, const gchar *extension_name)
{
    static const auto real = reinterpret_cast<decltype(&e_source_registry_list_enabled)>(
        echt(nachladen::Bibliothek::kalender, "e_source_registry_list_enabled"));
    return real(registry, extension_name);
}

GList * e_source_registry_list_sources(ESourceRegistry *registry, const gchar *extension_name)
{
    static const auto real = reinterpret_cast<decltype(&e_source_registry_list_sources)>(
        echt(nachladen::Bibliothek::kalender, "e_source_registry_list_sources"));
    return real(registry, extension_name);
}

void e_source_registry_new(GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data)
{
    static const auto real = reinterpret_cast<decltype(&e_source_registry_new)>(
        echt(nachladen::Bibliothek::kalender, "e_source_registry_new"));
    real(cancellable, callback, user_data);
}

ESourceRegistry * e_source_registry_new_finish(GAsyncResult *result, GError **error)
{
    static const auto real = reinterpret_cast<decltype(&e_source_registry_new_finish)>(
        echt(nachladen::Bibliothek::kalender, "e_source_registry_new_finish"));
    return real(result, error);
}

ICalTimezone * e_timezone_cache_get_timezone(ETimezoneCache *cache, const gchar *tzid)
{
    static const auto real = reinterpret_cast<decltype(&e_timezone_cache_get_timezone)>(
        echt(nachladen::Bibliothek::kalender, "e_timezone_cache_get_timezone"));
    return real(cache, tzid);
}

const gchar * i_cal_component_get_description(ICalComponent *comp)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_component_get_description)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_component_get_description"));
    return real(comp);
}

ICalProperty * i_cal_component_get_first_property(ICalComponent *component, ICalPropertyKind kind)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_component_get_first_property)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_component_get_first_property"));
    return real(component, kind);
}

const gchar * i_cal_component_get_location(ICalComponent *comp)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_component_get_location)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_component_get_location"));
    return real(comp);
}

ICalProperty * i_cal_component_get_next_property(ICalComponent *component, ICalPropertyKind kind)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_component_get_next_property)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_component_get_next_property"));
    return real(component, kind);
}

ICalTime * i_cal_component_get_recurrenceid(ICalComponent *comp)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_component_get_recurrenceid)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_component_get_recurrenceid"));
    return real(comp);
}

ICalPropertyStatus i_cal_component_get_status(ICalComponent *comp)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_component_get_status)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_component_get_status"));
    return real(comp);
}

const gchar * i_cal_component_get_summary(ICalComponent *comp)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_component_get_summary)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_component_get_summary"));
    return real(comp);
}

const gchar * i_cal_component_get_uid(ICalComponent *comp)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_component_get_uid)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_component_get_uid"));
    return real(comp);
}

ICalParameterPartstat i_cal_parameter_get_partstat(const ICalParameter *value)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_parameter_get_partstat)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_parameter_get_partstat"));
    return real(value);
}

const gchar * i_cal_parameter_get_tzid(const ICalParameter *value)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_parameter_get_tzid)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_parameter_get_tzid"));
    return real(value);
}

const gchar * i_cal_property_get_attendee(ICalProperty *prop)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_property_get_attendee)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_property_get_attendee"));
    return real(prop);
}

ICalParameter * i_cal_property_get_first_parameter(ICalProperty *prop, ICalParameterKind kind)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_property_get_first_parameter)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_property_get_first_parameter"));
    return real(prop, kind);
}

gchar * i_cal_property_get_parameter_as_string(ICalProperty *prop, const gchar *name)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_property_get_parameter_as_string)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_property_get_parameter_as_string"));
    return real(prop, name);
}

const gchar * i_cal_property_get_url(ICalProperty *prop)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_property_get_url)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_property_get_url"));
    return real(prop);
}

time_t i_cal_time_as_timet_with_zone(const ICalTime *tt, const ICalTimezone *zone)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_time_as_timet_with_zone)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_time_as_timet_with_zone"));
    return real(tt, zone);
}

gint i_cal_time_get_day(const ICalTime *timetype)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_time_get_day)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_time_get_day"));
    return real(timetype);
}

gint i_cal_time_get_hour(const ICalTime *timetype)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_time_get_hour)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_time_get_hour"));
    return real(timetype);
}

gint i_cal_time_get_minute(const ICalTime *timetype)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_time_get_minute)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_time_get_minute"));
    return real(timetype);
}

gint i_cal_time_get_month(const ICalTime *timetype)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_time_get_month)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_time_get_month"));
    return real(timetype);
}

gint i_cal_time_get_second(const ICalTime *timetype)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_time_get_second)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_time_get_second"));
    return real(timetype);
}

ICalTimezone * i_cal_time_get_timezone(const ICalTime *tt)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_time_get_timezone)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_time_get_timezone"));
    return real(tt);
}

gint i_cal_time_get_year(const ICalTime *timetype)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_time_get_year)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_time_get_year"));
    return real(timetype);
}

gboolean i_cal_time_is_date(const ICalTime *tt)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_time_is_date)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_time_is_date"));
    return real(tt);
}

gboolean i_cal_time_is_null_time(const ICalTime *tt)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_time_is_null_time)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_time_is_null_time"));
    return real(tt);
}

gboolean i_cal_time_is_utc(const ICalTime *tt)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_time_is_utc)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_time_is_utc"));
    return real(tt);
}

ICalTime * i_cal_time_new_from_timet_with_zone(const time_t v, gint is_date, ICalTimezone *zone)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_time_new_from_timet_with_zone)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_time_new_from_timet_with_zone"));
    return real(v, is_date, zone);
}

ICalTimezone * i_cal_timezone_get_builtin_timezone(const gchar *location)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_timezone_get_builtin_timezone)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_timezone_get_builtin_timezone"));
    return real(location);
}

const gchar * i_cal_timezone_get_location(const ICalTimezone *zone)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_timezone_get_location)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_timezone_get_location"));
    return real(zone);
}

const gchar * i_cal_timezone_get_tzid(const ICalTimezone *zone)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_timezone_get_tzid)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_timezone_get_tzid"));
    return real(zone);
}

gint i_cal_timezone_get_utc_offset(ICalTimezone *zone, ICalTime *tt, gint *is_daylight)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_timezone_get_utc_offset)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_timezone_get_utc_offset"));
    return real(zone, tt, is_daylight);
}

ICalTimezone * i_cal_timezone_get_utc_timezone(void)
{
    static const auto real = reinterpret_cast<decltype(&i_cal_timezone_get_utc_timezone)>(
        echt(nachladen::Bibliothek::kalender, "i_cal_timezone_get_utc_timezone"));
    return real();
}

} // extern "C"
