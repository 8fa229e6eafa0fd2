#include "platform/linux/IcalUmwandlung.h"

#include "platform/linux/GObjekt.h"

#include <QTimeZone>

#include <libecal/libecal.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace IcalUmwandlung {

namespace {

/// A text of another program, cut to `hoechstens` characters (never inside a surrogate pair).
QString gekappt(const char* text, qsizetype hoechstens)
{
    QString ergebnis = QString::fromUtf8(text);
    if (ergebnis.size() > hoechstens) {
        ergebnis.truncate(hoechstens);
        if (ergebnis.back().isHighSurrogate())
            ergebnis.chop(1);
    }
    return ergebnis;
}

/// The TZID parameter of `eigenschaft`, empty when it has none (UTC, floating, a date).
QByteArray zonenName(ICalProperty* eigenschaft)
{
    const GRef<ICalParameter> tzid(i_cal_property_get_first_parameter(eigenschaft, I_CAL_TZID_PARAMETER));
    return tzid ? QByteArray(i_cal_parameter_get_tzid(tzid.get())) : QByteArray();
}

QByteArray zonenName(ICalComponent* ereignis, ICalPropertyKind art)
{
    const GRef<ICalProperty> eigenschaft(i_cal_component_get_first_property(ereignis, art));
    return eigenschaft ? zonenName(eigenschaft.get()) : QByteArray();
}

bool hat(ICalComponent* ereignis, ICalPropertyKind art)
{
    return GRef<ICalProperty>(i_cal_component_get_first_property(ereignis, art)) != nullptr;
}

/// The zone that floating times and dates are read in: the system's.
ICalTimezone* ortszone()
{
    ICalTimezone* zone = i_cal_timezone_get_builtin_timezone(QTimeZone::systemTimeZoneId().constData());
    return zone ? zone : i_cal_timezone_get_utc_timezone();
}

/// An occurrence's time as the generator hands it out, with its zone attached. A date is midnight
/// in local time; a floating time reads its clock in local time.
QDateTime alsZeit(ICalTime* zeit, bool schwebend)
{
    const QDate tag(i_cal_time_get_year(zeit), i_cal_time_get_month(zeit), i_cal_time_get_day(zeit));
    if (i_cal_time_is_date(zeit))
        return QDateTime(tag, QTime(0, 0));
    const QTime uhr(i_cal_time_get_hour(zeit), i_cal_time_get_minute(zeit), i_cal_time_get_second(zeit));
    if (i_cal_time_is_utc(zeit))
        return QDateTime(tag, uhr, QTimeZone::utc());
    ICalTimezone* zone = schwebend ? nullptr : i_cal_time_get_timezone(zeit);
    if (!zone)
        return QDateTime(tag, uhr);
    // A built-in zone names its Olson name as its location; a calendar's own zone may be one Qt
    // does not know, and then keeps its offset at that time.
    for (const char* name : {i_cal_timezone_get_location(zone), i_cal_timezone_get_tzid(zone)}) {
        if (!name)
            continue;
        const QTimeZone qtZone(name);
        if (qtZone.isValid())
            return QDateTime(tag, uhr, qtZone);
    }
    int sommerzeit = 0;
    return QDateTime(tag, uhr, QTimeZone(i_cal_timezone_get_utc_offset(zone, zeit, &sommerzeit)));
}

/// What tells one occurrence of an event from the others: the date of an all-day one, else its
/// moment in UTC.
QString zeitkennung(ICalTime* zeit, ICalTimezone* zone)
{
    if (i_cal_time_is_date(zeit))
        return QDate(i_cal_time_get_year(zeit), i_cal_time_get_month(zeit), i_cal_time_get_day(zeit))
            .toString(Qt::ISODate);
    return QDateTime::fromSecsSinceEpoch(i_cal_time_as_timet_with_zone(zeit, zone), QTimeZone::utc())
        .toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'"_s);
}

Teilnehmer::Status status(ICalProperty* teilnehmer)
{
    const GRef<ICalParameter> antwort(i_cal_property_get_first_parameter(teilnehmer, I_CAL_PARTSTAT_PARAMETER));
    // Without an answer an invitation is still open.
    if (!antwort)
        return Teilnehmer::Status::offen;
    switch (i_cal_parameter_get_partstat(antwort.get())) {
    case I_CAL_PARTSTAT_NEEDSACTION:
        return Teilnehmer::Status::offen;
    case I_CAL_PARTSTAT_ACCEPTED:
        return Teilnehmer::Status::zugesagt;
    case I_CAL_PARTSTAT_TENTATIVE:
        return Teilnehmer::Status::vorlaeufig;
    case I_CAL_PARTSTAT_DECLINED:
        return Teilnehmer::Status::abgelehnt;
    default:
        return Teilnehmer::Status::unbekannt;
    }
}

QList<Teilnehmer> teilnehmer(ICalComponent* ereignis, const QSet<QString>& eigeneAdressen)
{
    QList<Teilnehmer> liste;
    for (GRef<ICalProperty> p(i_cal_component_get_first_property(ereignis, I_CAL_ATTENDEE_PROPERTY)); p;
         p.reset(i_cal_component_get_next_property(ereignis, I_CAL_ATTENDEE_PROPERTY))) {
        Teilnehmer t;
        t.adresse = gekappt(i_cal_property_get_attendee(p.get()), hoechstensZeile);
        if (t.adresse.startsWith(u"mailto:"_s, Qt::CaseInsensitive))
            t.adresse.remove(0, 7);
        const std::unique_ptr<gchar, decltype(&g_free)> name(i_cal_property_get_parameter_as_string(p.get(), "CN"),
                                                             &g_free);
        t.name = gekappt(name.get(), hoechstensZeile);
        t.status = status(p.get());
        t.selbst = eigeneAdressen.contains(t.adresse.toLower());
        liste.append(t);
    }
    return liste;
}

struct Sammlung {
    const Zonensuche& zonen;
    const QSet<QString>& eigeneAdressen;
    ICalTimezone* standard; ///< for floating times and dates
    QSet<QString> verlegte; ///< the ids of occurrences that stand as components of their own
    QList<Kalendereintrag> eintraege;
};

/// The id of the occurrence of `ereignis` that begins at `beginn`: its uid and the occurrence it
/// stands for (a moved one keeps that of the one it replaces).
QString kennung(ICalComponent* ereignis, ICalTime* beginn, const Sammlung& sammlung)
{
    GRef<ICalTime> wiederholung;
    if (hat(ereignis, I_CAL_RECURRENCEID_PROPERTY))
        wiederholung.reset(i_cal_component_get_recurrenceid(ereignis));
    ICalTime* zeit = beginn;
    ICalTimezone* zone = nullptr;
    if (wiederholung && !i_cal_time_is_null_time(wiederholung.get())) {
        zeit = wiederholung.get();
        const QByteArray name = zonenName(ereignis, I_CAL_RECURRENCEID_PROPERTY);
        zone = name.isEmpty() ? nullptr : sammlung.zonen(name.constData());
        if (!zone)
            zone = i_cal_time_is_utc(zeit) ? i_cal_timezone_get_utc_timezone() : sammlung.standard;
    } else
        zone = i_cal_time_get_timezone(beginn);
    return gekappt(i_cal_component_get_uid(ereignis), hoechstensZeile) + u'@' + zeitkennung(zeit, zone);
}

/// The entry for one occurrence of `ereignis`, from `beginn` to `ende`.
Kalendereintrag umgewandelt(ICalComponent* ereignis, ICalTime* beginn, ICalTime* ende, const Sammlung& sammlung)
{
    Kalendereintrag eintrag;
    eintrag.id = kennung(ereignis, beginn, sammlung);
    eintrag.titel = gekappt(i_cal_component_get_summary(ereignis), hoechstensZeile);
    eintrag.ganztaegig = i_cal_time_is_date(beginn);
    const bool schwebend =
        !eintrag.ganztaegig && !i_cal_time_is_utc(beginn) && zonenName(ereignis, I_CAL_DTSTART_PROPERTY).isEmpty();
    eintrag.start = alsZeit(beginn, schwebend);
    // Without an end or a duration a day lasts the day, a time no time at all.
    if (eintrag.ganztaegig || hat(ereignis, I_CAL_DTEND_PROPERTY) || hat(ereignis, I_CAL_DURATION_PROPERTY))
        eintrag.ende = alsZeit(ende, schwebend);
    eintrag.abgesagt = i_cal_component_get_status(ereignis) == I_CAL_STATUS_CANCELLED;
    eintrag.teilnehmer = teilnehmer(ereignis, sammlung.eigeneAdressen);
    eintrag.ort = gekappt(i_cal_component_get_location(ereignis), hoechstensZeile);
    eintrag.beschreibung = gekappt(i_cal_component_get_description(ereignis), hoechstensBeschreibung);
    if (const GRef<ICalProperty> url(i_cal_component_get_first_property(ereignis, I_CAL_URL_PROPERTY)); url)
        eintrag.url = gekappt(i_cal_property_get_url(url.get()), hoechstensZeile);
    return eintrag;
}

ICalTimezone* zoneFuer(const gchar* tzid, gpointer daten, GCancellable*, GError**)
{
    return static_cast<Sammlung*>(daten)->zonen(tzid);
}

gboolean vorkommen(ICalComponent* ereignis, ICalTime* beginn, ICalTime* ende, gpointer daten, GCancellable*, GError**)
{
    auto& sammlung = *static_cast<Sammlung*>(daten);
    Kalendereintrag eintrag = umgewandelt(ereignis, beginn, ende, sammlung);
    // The recurring event's own occurrence gives way to the component that replaces it.
    if (hat(ereignis, I_CAL_RECURRENCEID_PROPERTY) || !sammlung.verlegte.contains(eintrag.id))
        sammlung.eintraege.append(std::move(eintrag));
    return true;
}

} // namespace

QSet<QByteArray> fehlendeZonen(const GSList* ereignisse, const Zonensuche& zonen)
{
    QSet<QByteArray> fehlend;
    for (const GSList* e = ereignisse; e; e = e->next) {
        auto* ereignis = static_cast<ICalComponent*>(e->data);
        for (GRef<ICalProperty> p(i_cal_component_get_first_property(ereignis, I_CAL_ANY_PROPERTY)); p;
             p.reset(i_cal_component_get_next_property(ereignis, I_CAL_ANY_PROPERTY))) {
            const QByteArray name = zonenName(p.get());
            if (!name.isEmpty() && !zonen(name.constData()))
                fehlend.insert(name);
        }
    }
    return fehlend;
}

QList<Kalendereintrag> eintraege(const GSList* ereignisse, const QDateTime& von, const QDateTime& bis,
                                 const Zonensuche& zonen, const QSet<QString>& eigeneAdressen)
{
    if (!(von < bis))
        return {};
    Sammlung sammlung{zonen, eigeneAdressen, ortszone(), {}, {}};
    for (const GSList* e = ereignisse; e; e = e->next) {
        auto* ereignis = static_cast<ICalComponent*>(e->data);
        if (!hat(ereignis, I_CAL_RECURRENCEID_PROPERTY))
            continue;
        const GRef<ICalTime> ersetzt(i_cal_component_get_recurrenceid(ereignis));
        if (ersetzt && !i_cal_time_is_null_time(ersetzt.get()))
            sammlung.verlegte.insert(kennung(ereignis, ersetzt.get(), sammlung));
    }
    ICalTimezone* utc = i_cal_timezone_get_utc_timezone();
    const GRef<ICalTime> anfang(i_cal_time_new_from_timet_with_zone(von.toSecsSinceEpoch(), false, utc));
    const GRef<ICalTime> schluss(i_cal_time_new_from_timet_with_zone(bis.toSecsSinceEpoch(), false, utc));
    for (const GSList* e = ereignisse; e; e = e->next) {
        e_cal_recur_generate_instances_sync(static_cast<ICalComponent*>(e->data), anfang.get(), schluss.get(),
                                            vorkommen, &sammlung, zoneFuer, &sammlung, sammlung.standard, nullptr,
                                            nullptr);
    }
    std::stable_sort(sammlung.eintraege.begin(), sammlung.eintraege.end(),
                     [](const Kalendereintrag& a, const Kalendereintrag& b) {
                         return *a.start != *b.start ? *a.start < *b.start : a.id < b.id;
                     });
    return sammlung.eintraege;
}

} // namespace IcalUmwandlung
