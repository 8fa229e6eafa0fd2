#include "notes/HeuteMeetingsModell.h"

#include "core/Statistik.h"
#include "core/UserDefaults.h"
#include "meetings/KalenderWache.h"
#include "meetings/Mitschreiber.h"
#include "notes/HeuteRegeln.h"
#include "session/Mitteilungen.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

HeuteMeetingsModell::HeuteMeetingsModell(QObject* parent)
    : HeuteMeetingsModell(standardUhr.zeit ? standardUhr.zeit : Zeitgeber::echt(),
                          standardUhr.jetzt ? standardUhr.jetzt
                                            : std::function<QDateTime()>([] { return QDateTime::currentDateTime(); }),
                          Statistik::zoneDesNutzers(), UserDefaults::geteilt(), parent)
{}

HeuteMeetingsModell::HeuteMeetingsModell(std::shared_ptr<Zeitgeber> zeitgeber, std::function<QDateTime()> jetzt,
                                         QTimeZone zone, UserDefaults* defaults, QObject* parent)
    : QObject(parent)
    , m_zeitgeber(std::move(zeitgeber))
    , m_jetzt(std::move(jetzt))
    , m_zone(std::move(zone))
    , m_defaults(defaults)
    , m_takt(m_jetzt())
{
    // "kalender.erinnern" switched elsewhere (the settings) redraws the strip at once.
    connect(m_defaults, &UserDefaults::geaendert, this, [this](const QString& key) {
        if (key == DefaultsKey::kalenderErinnern)
            Q_EMIT geaendert();
    });
}

HeuteMeetingsModell::~HeuteMeetingsModell()
{
    m_tick.absagen();
}

void HeuteMeetingsModell::setKalender(KalenderWache* kalender)
{
    if (kalender == m_kalender)
        return;
    if (m_kalender)
        disconnect(m_kalender, nullptr, this, nullptr);
    m_kalender = kalender;
    // Access gained or lost shows at the next redraw; the list itself loads only on its occasions.
    if (m_kalender)
        connect(m_kalender, &KalenderWache::geaendert, this, &HeuteMeetingsModell::geaendert);
    Q_EMIT geaendert();
}

void HeuteMeetingsModell::setSchreiber(Mitschreiber* schreiber)
{
    if (schreiber == m_schreiber)
        return;
    if (m_schreiber)
        disconnect(m_schreiber, nullptr, this, nullptr);
    m_schreiber = schreiber;
    if (m_schreiber)
        connect(m_schreiber, &Mitschreiber::laeuftChanged, this, &HeuteMeetingsModell::geaendert);
    Q_EMIT geaendert();
}

bool HeuteMeetingsModell::an() const
{
    return m_defaults && m_defaults->schalter(DefaultsKey::kalenderErinnern);
}

QString HeuteMeetingsModell::anzeige() const
{
    const bool zugriff = m_kalender && m_kalender->stand() == KalenderWache::Stand::erlaubt;
    return rawValue(HeuteRegeln::anzeige(an(), zugriff, m_abgelehnt, !m_termine.isEmpty()));
}

QVariantList HeuteMeetingsModell::termine() const
{
    QVariantList liste;
    for (const Eintrag& t : m_termine) {
        liste.append(QVariantMap{
            {u"id"_s, t.id},
            {u"titel"_s, t.titel},
            {u"zeit"_s, HeuteRegeln::zeit(t.start, m_zone)},
            {u"lage"_s, rawValue(HeuteRegeln::lage(t.start, t.ende, m_takt))},
        });
    }
    return liste;
}

bool HeuteMeetingsModell::nimmtAuf() const
{
    return m_schreiber && m_schreiber->laeuft();
}

void HeuteMeetingsModell::laden()
{
    m_termine.clear();
    if (an() && m_kalender) {
        for (const KalenderTermin& t : m_kalender->heute())
            m_termine.append(Eintrag{t.id, t.titel, t.start, t.ende});
    }
    Q_EMIT geaendert();
}

void HeuteMeetingsModell::gezeigt()
{
    if (m_tick.aktiv())
        return;
    laden();
    m_tick = m_zeitgeber->nach(std::chrono::seconds(taktSekunden), this, [this] { ticken(); });
}

void HeuteMeetingsModell::verlassen()
{
    m_tick.absagen();
}

void HeuteMeetingsModell::ticken()
{
    m_takt = m_jetzt();
    laden();
    m_tick = m_zeitgeber->nach(std::chrono::seconds(taktSekunden), this, [this] { ticken(); });
}

void HeuteMeetingsModell::verbinden()
{
    verbindenUndLaden();
}

QCoro::Task<void> HeuteMeetingsModell::verbindenUndLaden()
{
    if (!m_kalender)
        co_return;
    const QPointer<HeuteMeetingsModell> selbst(this);
    const bool erlaubt = co_await m_kalender->einschalten();
    if (!selbst)
        co_return;
    if (erlaubt) {
        laden();
    } else {
        m_abgelehnt = true;
        Q_EMIT geaendert();
    }
}

void HeuteMeetingsModell::mitschreiben()
{
    Q_EMIT Mitteilungen::geteilt()->meetingNotiz();
}
