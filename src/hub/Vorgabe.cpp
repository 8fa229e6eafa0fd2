#include "hub/Vorgabe.h"

#include "core/UserDefaults.h"

Vorgabe::Vorgabe(QObject* parent)
    : Vorgabe(UserDefaults::geteilt(), parent)
{}

Vorgabe::Vorgabe(UserDefaults* ablage, QObject* parent)
    : QObject(parent)
    , m_ablage(ablage)
{
    connect(m_ablage, &UserDefaults::geaendert, this, [this](const QString& key) {
        if (key == m_schluessel)
            Q_EMIT wertChanged();
    });
}

void Vorgabe::setSchluessel(const QString& schluessel)
{
    if (schluessel == m_schluessel)
        return;
    m_schluessel = schluessel;
    Q_EMIT schluesselChanged();
    Q_EMIT wertChanged();
}

void Vorgabe::setStandard(const QVariant& standard)
{
    if (standard == m_standard)
        return;
    m_standard = standard;
    Q_EMIT standardChanged();
    Q_EMIT wertChanged();
}

QVariant Vorgabe::wert() const
{
    if (m_schluessel.isEmpty())
        return m_standard;
    // A key the store knows reads in its own type and with its own default.
    if (UserDefaults::standardWert(m_schluessel).isValid() || m_ablage->istGesetzt(m_schluessel))
        return m_ablage->wert(m_schluessel);
    return m_standard;
}

void Vorgabe::setWert(const QVariant& wert)
{
    if (!m_schluessel.isEmpty())
        m_ablage->setzen(m_schluessel, wert);
}

bool Vorgabe::schalterOder(bool standard) const
{
    if (m_schluessel.isEmpty() || !m_ablage->istGesetzt(m_schluessel))
        return standard;
    return m_ablage->schalter(m_schluessel);
}
