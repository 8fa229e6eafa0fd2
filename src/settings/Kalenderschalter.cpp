#include "settings/Kalenderschalter.h"

#include "core/UserDefaults.h"
#include "meetings/KalenderWache.h"
#include "settings/Einstellungsregeln.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// Asks for the calendar and switches the reminders off again on a refusal. Runs on after the row
// is gone: the store and the watcher outlive it, the row may not.
QCoro::Task<void> zugriffErfragen(QPointer<KalenderWache> kalender, UserDefaults* ablage,
                                  QPointer<Kalenderschalter> zeile, std::function<void()> abgelehnt)
{
    const bool erlaubt = kalender ? co_await kalender->frageZugriff() : false;
    if (erlaubt)
        co_return;
    ablage->setzen(DefaultsKey::kalenderErinnern, false);
    if (zeile)
        abgelehnt();
}

} // namespace

Kalenderschalter::Kalenderschalter(QObject* parent)
    : Kalenderschalter(UserDefaults::geteilt(), parent)
{}

Kalenderschalter::Kalenderschalter(UserDefaults* ablage, QObject* parent)
    : QObject(parent)
    , m_ablage(ablage)
{
    connect(m_ablage, &UserDefaults::geaendert, this, [this](const QString& key) {
        if (key == DefaultsKey::kalenderErinnern) {
            Q_EMIT anChanged();
            Q_EMIT markeChanged();
        }
    });
}

void Kalenderschalter::setKalender(KalenderWache* kalender)
{
    if (kalender == m_kalender)
        return;
    if (m_kalender)
        disconnect(m_kalender, nullptr, this, nullptr);
    m_kalender = kalender;
    if (m_kalender)
        connect(m_kalender, &KalenderWache::geaendert, this, &Kalenderschalter::markeChanged);
    Q_EMIT kalenderChanged();
    Q_EMIT markeChanged();
}

bool Kalenderschalter::an() const
{
    return m_ablage->schalter(DefaultsKey::kalenderErinnern);
}

QString Kalenderschalter::marke() const
{
    const KalenderWache::Stand stand = m_kalender ? m_kalender->stand() : KalenderWache::Stand::ungefragt;
    switch (Einstellungsregeln::kalenderMarke(an(), stand == KalenderWache::Stand::erlaubt,
                                              stand == KalenderWache::Stand::verweigert)) {
    case Einstellungsregeln::KalenderMarke::haken:
        return u"haken"_s;
    case Einstellungsregeln::KalenderMarke::abgelehnt:
        return u"abgelehnt"_s;
    case Einstellungsregeln::KalenderMarke::ausgeschaltet:
        break;
    }
    return u"ausgeschaltet"_s;
}

void Kalenderschalter::schalten(bool an)
{
    setAbgelehnt(false);
    m_ablage->setzen(DefaultsKey::kalenderErinnern, an);
    if (!an || (m_kalender && m_kalender->stand() == KalenderWache::Stand::erlaubt))
        return;
    const QPointer<Kalenderschalter> selbst(this);
    zugriffErfragen(m_kalender, m_ablage, selbst, [selbst] {
        if (selbst)
            selbst->setAbgelehnt(true);
    });
}

void Kalenderschalter::setAbgelehnt(bool abgelehnt)
{
    if (abgelehnt == m_abgelehnt)
        return;
    m_abgelehnt = abgelehnt;
    Q_EMIT abgelehntChanged();
}
