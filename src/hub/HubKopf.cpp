#include "hub/HubKopf.h"

#include "core/Statistik.h"
#include "core/UserDefaults.h"
#include "service/Sitzungsmelder.h"
#include "service/VelmoraAPI.h"
#include "session/SessionController.h"

#include <QVariantMap>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The keys whose change the header shows at once.
const std::array<QLatin1StringView, 7> beobachteteSchluessel{
    DefaultsKey::glockeGesehen,
    DefaultsKey::kontoVorname,
    DefaultsKey::kontoNachname,
    DefaultsKey::mitteilungMeilensteine,
    DefaultsKey::mitteilungVorschlaege,
    DefaultsKey::mitteilungAnkuendigungen,
    DefaultsKey::kontoEmail,
};

} // namespace

HubKopf::HubKopf(QObject* parent)
    : HubKopf(UserDefaults::geteilt(), parent)
{}

HubKopf::HubKopf(UserDefaults* defaults, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_uhr([] { return QDateTime::currentDateTime(); })
    , m_zone(Statistik::zoneDesNutzers())
{
    connect(m_defaults, &UserDefaults::geaendert, this, [this](const QString& key) {
        if (std::find(beobachteteSchluessel.begin(), beobachteteSchluessel.end(), key) != beobachteteSchluessel.end())
            auffrischen();
    });
    // The keychain read after the start, and sign-ins and sign-outs anywhere.
    connect(Sitzungsmelder::geteilt(), &Sitzungsmelder::angemeldetChanged, this, &HubKopf::auffrischen);
    auffrischen();
}

HubKopf::~HubKopf() = default;

void HubKopf::setStore(DataStore* store)
{
    if (store == m_store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store) {
        connect(m_store, &DataStore::verlaufErsetzt, this, [this] {
            verlaufLesen();
            auffrischen();
        });
        connect(m_store, &DataStore::eintragHinzugefuegt, this, [this] {
            const HistoryItem& neu = m_store->history().front();
            m_verlauf.hinzu(neu, Statistik::tagIn(neu.date, m_zone));
            auffrischen();
        });
        connect(m_store, &DataStore::eintragGeaendert, this, [this](qsizetype stelle, const HistoryItem& vorher) {
            m_verlauf.textGeaendert(vorher.cleaned, m_store->history().at(stelle).cleaned);
            auffrischen();
        });
        connect(m_store, &DataStore::dictionaryChanged, this, &HubKopf::auffrischen);
        connect(m_store, &DataStore::snippetsChanged, this, &HubKopf::auffrischen);
        connect(m_store, &DataStore::rulesChanged, this, &HubKopf::auffrischen);
    }
    verlaufLesen();
    Q_EMIT storeChanged();
    auffrischen();
}

void HubKopf::verlaufLesen()
{
    m_verlauf = m_store ? Statistik::bilanz(m_store->history(), m_zone) : Statistik::Bilanz{};
}

QVariantList HubKopf::meldungen() const
{
    QVariantList liste;
    for (const Kopfzeile::Meldung& meldung : m_meldungen)
        liste.append(QVariantMap{{u"symbol"_s, meldung.symbol}, {u"text"_s, meldung.text}});
    return liste;
}

void HubKopf::setUhr(std::function<QDateTime()> uhr, QTimeZone zone)
{
    m_uhr = std::move(uhr);
    m_zone = std::move(zone);
    verlaufLesen();
    auffrischen();
}

void HubKopf::auffrischen()
{
    const Kopfzeile::Lage lage = Kopfzeile::lage(m_store, m_verlauf, Statistik::tagIn(m_uhr(), m_zone), *m_defaults);
    QList<Kopfzeile::Meldung> meldungen = Kopfzeile::meldungen(lage);
    const int ungesehen = int(Kopfzeile::ungesehen(meldungen.size(), m_defaults->zahl(DefaultsKey::glockeGesehen)));
    const QString vorname = m_defaults->text(DefaultsKey::kontoVorname);
    const QString nachname = m_defaults->text(DefaultsKey::kontoNachname);
    const QString email = m_defaults->text(DefaultsKey::kontoEmail);
    const bool angemeldet = VelmoraAPI::isSignedIn();
    const QString initialen = Kopfzeile::initialen(vorname, nachname, email);
    const QString titel = Kopfzeile::titel(vorname, nachname);
    const QString untertitel = Kopfzeile::untertitel(angemeldet, email);

    if (meldungen == m_meldungen && ungesehen == m_ungesehen && initialen == m_initialen && titel == m_titel
        && untertitel == m_untertitel && angemeldet == m_angemeldet)
        return;
    m_meldungen = std::move(meldungen);
    m_ungesehen = ungesehen;
    m_initialen = initialen;
    m_titel = titel;
    m_untertitel = untertitel;
    m_angemeldet = angemeldet;
    Q_EMIT geaendert();
}

void HubKopf::gesehenMerken()
{
    auffrischen();
    m_defaults->setzen(DefaultsKey::glockeGesehen, int(m_meldungen.size()));
}

void HubKopf::abmelden()
{
    abmeldenAblauf(QPointer(this));
}

QCoro::Task<void> HubKopf::abmeldenAblauf(QPointer<HubKopf> selbst)
{
    QString fehler;
    try {
        co_await VelmoraAPI::signOut();
    } catch (...) {
        fehler = SessionController::verstaendlich(std::current_exception());
    }
    if (!selbst)
        co_return;
    if (fehler != selbst->m_abmeldeFehler) {
        selbst->m_abmeldeFehler = fehler;
        Q_EMIT selbst->abmeldeFehlerChanged();
    }
    selbst->auffrischen();
    Q_EMIT selbst->abgemeldet(fehler);
}
