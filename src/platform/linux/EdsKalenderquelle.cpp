#include "platform/linux/EdsKalenderquelle.h"

#include "platform/linux/GObjekt.h"
#include "platform/linux/GlibAntwort.h"
#include "platform/linux/IcalUmwandlung.h"
#include "media/Nachladen.h"

#include <libecal/libecal.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

/// One connected calendar and the events read from it last.
struct EdsKalenderquelle::Kalender {
    GRef<ECalClient> client;
    gulong signal = 0;
    QString adresse; ///< the calendar's own address ("cal-email-address"), lower case
    QString revision;
    QList<Kalendereintrag> eintraege;
};

/// The connection to the service: its source registry and the calendars, in the order of their names.
struct EdsKalenderquelle::Dienst {
    GRef<GCancellable> abbruch{g_cancellable_new()};
    GRef<ESourceRegistry> registry;
    std::vector<std::shared_ptr<Kalender>> kalender;
};

/// The coroutines and the service's callbacks, which speak its types.
struct EdsKalenderquelle::Ablauf {
    static QCoro::Task<void> lesen(QPointer<EdsKalenderquelle> selbst);
    static QCoro::Task<void> hinzunehmen(QPointer<EdsKalenderquelle> selbst, quint64 verbindung, GRef<ESource> quelle);
    /// Takes an opened calendar into the list, in the order of the calendars' names.
    static void aufnehmen(EdsKalenderquelle& selbst, GRef<ECalClient> client);
    /// A calendar's property changed (EClient's "backend-property-changed").
    static void eigenschaftGeaendert(ECalClient* client, const char* name, const char* wert, gpointer daten);
    /// A source came or was switched on; went or was switched off (ESourceRegistry's signals).
    static void quelleAn(ESourceRegistry* registry, ESource* quelle, gpointer daten);
    static void quelleAus(ESourceRegistry* registry, ESource* quelle, gpointer daten);
};

namespace {

/// The addresses of the user's mail identities (with their aliases), lower case.
QSet<QString> identitaeten(ESourceRegistry* registry)
{
    QSet<QString> adressen;
    const std::unique_ptr<GList, GListenFreigabe> quellen(
        e_source_registry_list_enabled(registry, E_SOURCE_EXTENSION_MAIL_IDENTITY));
    for (const GList* q = quellen.get(); q; q = q->next) {
        auto* identitaet = static_cast<ESourceMailIdentity*>(
            e_source_get_extension(E_SOURCE(q->data), E_SOURCE_EXTENSION_MAIL_IDENTITY));
        if (const char* adresse = e_source_mail_identity_get_address(identitaet); adresse && *adresse)
            adressen.insert(QString::fromUtf8(adresse).toLower());
        if (GHashTable* aliase = e_source_mail_identity_get_aliases_as_hash_table(identitaet)) {
            GHashTableIter i;
            gpointer alias = nullptr;
            g_hash_table_iter_init(&i, aliase);
            while (g_hash_table_iter_next(&i, &alias, nullptr))
                adressen.insert(QString::fromUtf8(static_cast<const char*>(alias)).toLower());
            g_hash_table_unref(aliase);
        }
    }
    return adressen;
}

/// The query for the events that occur from `von` to `bis`.
QByteArray anfrage(const QDateTime& von, const QDateTime& bis)
{
    const auto zeit = [](const QDateTime& t) { return t.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s).toLatin1(); };
    return "(occur-in-time-range? (make-time \"" + zeit(von) + "\") (make-time \"" + zeit(bis) + "\"))";
}

/// Opens the calendar of `quelle` without waiting for it to go online; null when it cannot be opened
/// (its account gone, its back end missing).
QCoro::Task<GRef<ECalClient>> kalenderOeffnen(GRef<ESource> quelle, GRef<GCancellable> abbruch)
{
    auto antwort = GlibAntwort::neu();
    e_cal_client_connect(quelle.get(), E_CAL_CLIENT_SOURCE_TYPE_EVENTS, guint32(-1), abbruch.get(),
                         GlibAntwort::rueckruf, antwort->daten());
    co_await *antwort;
    GError* fehler = nullptr;
    GRef<ECalClient> client(E_CAL_CLIENT(e_cal_client_connect_finish(antwort->ergebnis(), &fehler)));
    g_clear_error(&fehler);
    co_return client;
}

/// Reads the occurrences from `von` to `bis` of one calendar; none when it did not answer.
QCoro::Task<std::optional<QList<Kalendereintrag>>> kalenderLesen(GRef<ECalClient> client, QDateTime von, QDateTime bis,
                                                                 QSet<QString> eigene, GRef<GCancellable> abbruch)
{
    auto antwort = GlibAntwort::neu();
    e_cal_client_get_object_list(client.get(), anfrage(von, bis).constData(), abbruch.get(), GlibAntwort::rueckruf,
                                 antwort->daten());
    co_await *antwort;
    GSList* roh = nullptr;
    GError* fehler = nullptr;
    if (!e_cal_client_get_object_list_finish(client.get(), antwort->ergebnis(), &roh, &fehler)) {
        g_error_free(fehler);
        co_return std::nullopt;
    }
    const std::unique_ptr<GSList, GListenFreigabe> ereignisse(roh);

    // The client knows the built-in zones and those it fetched before; the rest of the zones the
    // calendar defines itself are fetched first, so that turning the events into entries waits on
    // nothing. A zone that cannot be had leaves its times in local time.
    const IcalUmwandlung::Zonensuche zonen = [cache = E_TIMEZONE_CACHE(client.get())](const char* tzid) {
        ICalTimezone* zone = e_timezone_cache_get_timezone(cache, tzid);
        return zone ? zone : i_cal_timezone_get_builtin_timezone(tzid);
    };
    std::vector<std::shared_ptr<GlibAntwort>> zonenAntworten;
    for (const QByteArray& tzid : IcalUmwandlung::fehlendeZonen(ereignisse.get(), zonen)) {
        zonenAntworten.push_back(GlibAntwort::neu());
        e_cal_client_get_timezone(client.get(), tzid.constData(), abbruch.get(), GlibAntwort::rueckruf,
                                  zonenAntworten.back()->daten());
    }
    for (const auto& zonenAntwort : zonenAntworten) {
        co_await *zonenAntwort;
        ICalTimezone* zone = nullptr; // kept in the client's cache
        if (!e_cal_client_get_timezone_finish(client.get(), zonenAntwort->ergebnis(), &zone, &fehler))
            g_clear_error(&fehler);
    }
    co_return IcalUmwandlung::eintraege(ereignisse.get(), von, bis, zonen, eigene);
}

} // namespace

EdsKalenderquelle::EdsKalenderquelle(QObject* parent)
    : Kalenderquelle(parent)
    , d(std::make_unique<Dienst>())
{
    m_nachlesen.setSingleShot(true);
    m_nachlesen.setInterval(0);
    connect(&m_nachlesen, &QTimer::timeout, this, [this] {
        // One reading at a time: what is asked for while one runs is read once it is done.
        if (!m_spanne)
            return;
        if (m_liest) {
            m_nochmal = true;
            return;
        }
        m_liest = true;
        Ablauf::lesen(QPointer(this));
    });
}

EdsKalenderquelle::~EdsKalenderquelle()
{
    trennen();
}

void EdsKalenderquelle::trennen()
{
    // Calls under way end at once; their answers find the source gone or renewed.
    g_cancellable_cancel(d->abbruch.get());
    if (d->registry)
        g_signal_handlers_disconnect_by_data(d->registry.get(), this);
    for (const auto& kalender : d->kalender)
        g_signal_handler_disconnect(kalender->client.get(), kalender->signal);
    d = std::make_unique<Dienst>();
}

QCoro::Task<bool> EdsKalenderquelle::verbinden()
{
    trennen();
    const QPointer<EdsKalenderquelle> selbst(this);
    const quint64 verbindung = ++m_verbindung;
    const GRef<GCancellable> abbruch = gNeueRef(d->abbruch.get());

    // Without Evolution Data Server's libraries there are no calendars to read.
    if (!nachladen::laden(nachladen::Bibliothek::kalender)) {
        m_erreichbar = false;
        co_return false;
    }
    auto antwort = GlibAntwort::neu();
    e_source_registry_new(abbruch.get(), GlibAntwort::rueckruf, antwort->daten());
    co_await *antwort;
    GError* fehler = nullptr;
    GRef<ESourceRegistry> registry(e_source_registry_new_finish(antwort->ergebnis(), &fehler));
    g_clear_error(&fehler);
    // Gone, or connected anew in the meantime: that connection answers for itself.
    if (!selbst || m_verbindung != verbindung)
        co_return false;
    // The registry comes up on a bus where the service cannot be started too, but empty: the service
    // always holds its built-in sources.
    if (registry) {
        const std::unique_ptr<GList, GListenFreigabe> alle(e_source_registry_list_sources(registry.get(), nullptr));
        if (!alle)
            registry.reset();
    }
    m_erreichbar = registry != nullptr;
    if (!registry)
        co_return false;

    // Every enabled calendar at once.
    const std::unique_ptr<GList, GListenFreigabe> quellen(
        e_source_registry_list_enabled(registry.get(), E_SOURCE_EXTENSION_CALENDAR));
    std::vector<QCoro::Task<GRef<ECalClient>>> oeffnungen;
    oeffnungen.reserve(g_list_length(quellen.get()));
    for (const GList* q = quellen.get(); q; q = q->next)
        oeffnungen.push_back(kalenderOeffnen(gNeueRef(E_SOURCE(q->data)), gNeueRef(abbruch.get())));
    std::vector<GRef<ECalClient>> clients;
    clients.reserve(oeffnungen.size());
    for (auto& oeffnung : oeffnungen)
        clients.push_back(co_await std::move(oeffnung));
    if (!selbst || m_verbindung != verbindung)
        co_return false;

    d->registry = std::move(registry);
    g_signal_connect(d->registry.get(), "source-added", G_CALLBACK(&Ablauf::quelleAn), this);
    g_signal_connect(d->registry.get(), "source-enabled", G_CALLBACK(&Ablauf::quelleAn), this);
    g_signal_connect(d->registry.get(), "source-removed", G_CALLBACK(&Ablauf::quelleAus), this);
    g_signal_connect(d->registry.get(), "source-disabled", G_CALLBACK(&Ablauf::quelleAus), this);
    for (auto& client : clients) {
        if (client)
            Ablauf::aufnehmen(*this, std::move(client));
    }
    co_return true;
}

void EdsKalenderquelle::Ablauf::aufnehmen(EdsKalenderquelle& selbst, GRef<ECalClient> client)
{
    ESource* quelle = e_client_get_source(E_CLIENT(client.get()));
    const auto quelleVon = [](const std::shared_ptr<Kalender>& k) {
        return e_client_get_source(E_CLIENT(k->client.get()));
    };
    if (std::any_of(selbst.d->kalender.begin(), selbst.d->kalender.end(),
                    [&](const auto& k) { return e_source_equal(quelleVon(k), quelle); }))
        return;
    auto kalender = std::make_shared<Kalender>();
    kalender->client = std::move(client);
    // Reads the value the client holds; despite its name no call goes over the bus.
    gchar* adresse = nullptr;
    if (e_client_get_backend_property_sync(E_CLIENT(kalender->client.get()), E_CAL_BACKEND_PROPERTY_CAL_EMAIL_ADDRESS,
                                           &adresse, nullptr, nullptr))
        kalender->adresse = QString::fromUtf8(adresse).toLower();
    g_free(adresse);
    kalender->signal = g_signal_connect(kalender->client.get(), "backend-property-changed",
                                        G_CALLBACK(&Ablauf::eigenschaftGeaendert), &selbst);
    const auto stelle = std::upper_bound(
        selbst.d->kalender.begin(), selbst.d->kalender.end(), kalender,
        [&](const auto& a, const auto& b) { return e_source_compare_by_display_name(quelleVon(a), quelleVon(b)) < 0; });
    selbst.d->kalender.insert(stelle, std::move(kalender));
}

void EdsKalenderquelle::Ablauf::quelleAn(ESourceRegistry* registry, ESource* quelle, gpointer daten)
{
    auto* selbst = static_cast<EdsKalenderquelle*>(daten);
    // The user's addresses are read with every reading.
    if (e_source_has_extension(quelle, E_SOURCE_EXTENSION_MAIL_IDENTITY))
        selbst->m_nachlesen.start();
    else if (e_source_has_extension(quelle, E_SOURCE_EXTENSION_CALENDAR)
             && e_source_registry_check_enabled(registry, quelle))
        hinzunehmen(QPointer(selbst), selbst->m_verbindung, gNeueRef(quelle));
}

QCoro::Task<void> EdsKalenderquelle::Ablauf::hinzunehmen(QPointer<EdsKalenderquelle> selbst, quint64 verbindung,
                                                         GRef<ESource> quelle)
{
    GRef<ECalClient> client = co_await kalenderOeffnen(std::move(quelle), gNeueRef(selbst->d->abbruch.get()));
    if (!selbst || selbst->m_verbindung != verbindung || !client)
        co_return;
    aufnehmen(*selbst, std::move(client));
    selbst->m_nachlesen.start();
}

void EdsKalenderquelle::Ablauf::quelleAus(ESourceRegistry*, ESource* quelle, gpointer daten)
{
    auto* selbst = static_cast<EdsKalenderquelle*>(daten);
    if (e_source_has_extension(quelle, E_SOURCE_EXTENSION_MAIL_IDENTITY)) {
        selbst->m_nachlesen.start();
        return;
    }
    auto& kalender = selbst->d->kalender;
    const auto weg = std::find_if(kalender.begin(), kalender.end(), [quelle](const auto& k) {
        return e_source_equal(e_client_get_source(E_CLIENT(k->client.get())), quelle);
    });
    if (weg == kalender.end())
        return;
    g_signal_handler_disconnect((*weg)->client.get(), (*weg)->signal);
    kalender.erase(weg);
    Q_EMIT selbst->geaendert();
}

bool EdsKalenderquelle::erreichbar() const
{
    return m_erreichbar;
}

void EdsKalenderquelle::Ablauf::eigenschaftGeaendert(ECalClient* client, const char* name, const char* wert,
                                                     gpointer daten)
{
    auto* selbst = static_cast<EdsKalenderquelle*>(daten);
    const auto kalender = std::find_if(selbst->d->kalender.begin(), selbst->d->kalender.end(),
                                       [client](const auto& k) { return k->client.get() == client; });
    if (kalender == selbst->d->kalender.end())
        return;
    // Every change of a calendar gives it a new revision; its own address decides who is the user.
    const QString neu = QString::fromUtf8(wert);
    if (qstrcmp(name, CLIENT_BACKEND_PROPERTY_REVISION) == 0 && neu != (*kalender)->revision)
        (*kalender)->revision = neu;
    else if (qstrcmp(name, E_CAL_BACKEND_PROPERTY_CAL_EMAIL_ADDRESS) == 0 && neu.toLower() != (*kalender)->adresse)
        (*kalender)->adresse = neu.toLower();
    else
        return;
    selbst->m_nachlesen.start();
}

void EdsKalenderquelle::auffrischen(const QDateTime& von, const QDateTime& bis)
{
    m_spanne = {von, bis};
    m_nachlesen.start();
}

QCoro::Task<void> EdsKalenderquelle::Ablauf::lesen(QPointer<EdsKalenderquelle> selbst)
{
    const QDateTime von = selbst->m_spanne->first;
    const QDateTime bis = selbst->m_spanne->second;
    const auto kalender = selbst->d->kalender;
    const QSet<QString> identitaeten =
        selbst->d->registry ? ::identitaeten(selbst->d->registry.get()) : QSet<QString>();
    std::vector<QCoro::Task<std::optional<QList<Kalendereintrag>>>> lesungen;
    lesungen.reserve(kalender.size());
    for (const auto& k : kalender) {
        QSet<QString> eigene = identitaeten;
        if (!k->adresse.isEmpty())
            eigene.insert(k->adresse);
        lesungen.push_back(
            kalenderLesen(gNeueRef(k->client.get()), von, bis, eigene, gNeueRef(selbst->d->abbruch.get())));
    }
    std::vector<std::optional<QList<Kalendereintrag>>> gelesen;
    gelesen.reserve(lesungen.size());
    for (auto& lesung : lesungen)
        gelesen.push_back(co_await std::move(lesung));
    if (!selbst)
        co_return;

    // A calendar that did not answer keeps what it showed; none answering means the service is gone.
    for (std::size_t i = 0; i < kalender.size(); ++i) {
        if (gelesen[i])
            kalender[i]->eintraege = std::move(*gelesen[i]);
    }
    if (!kalender.empty())
        selbst->m_erreichbar = std::any_of(gelesen.begin(), gelesen.end(), [](const auto& g) { return g.has_value(); });
    selbst->m_liest = false;
    if (std::exchange(selbst->m_nochmal, false))
        selbst->m_nachlesen.start();
    Q_EMIT selbst->geaendert();
}

QList<Kalendereintrag> EdsKalenderquelle::eintraege(const QDateTime& von, const QDateTime& bis) const
{
    QList<Kalendereintrag> ergebnis;
    for (const auto& kalender : d->kalender) {
        for (const Kalendereintrag& eintrag : kalender->eintraege) {
            if (ueberlappt(eintrag, von, bis))
                ergebnis.append(eintrag);
        }
    }
    return ergebnis;
}
