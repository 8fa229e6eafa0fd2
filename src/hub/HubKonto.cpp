#include "hub/HubKonto.h"

#include "service/Installation.h"
#include "service/Sitzung.h"
#include "service/VelmoraAPI.h"

#include <QDesktopServices>

using namespace Qt::StringLiterals;

HubKonto::HubKonto(QObject* parent)
    : QObject(parent)
{}

HubKonto::~HubKonto()
{
    m_abbruch.ausloesen();
}

QString HubKonto::abzeichenVon(const std::optional<VelmoraAPI::Kontostand>& konto)
{
    return konto ? konto->tarifName() : u"Frei"_s;
}

void HubKonto::laden()
{
    m_abbruch.ausloesen();
    m_abbruch = Abbruch();
    setLaedt(true);
    holen(QPointer(this), ++m_ladung, m_abbruch);
}

void HubKonto::abbrechen()
{
    m_abbruch.ausloesen();
}

QCoro::Task<void> HubKonto::holen(QPointer<HubKonto> selbst, quint64 ladung, Abbruch abbruch)
{
    std::optional<VelmoraAPI::Kontostand> konto;
    try {
        // Right after the start the keychain may still be read: the answer waits for it. Signed
        // out, nothing is asked.
        if (co_await Sitzung::laden(Sitzung::accessToken) && !abbruch.ausgeloest())
            konto = co_await VelmoraAPI::kontostand(abbruch);
    } catch (...) {
        // No network, an expired sign-in, a service error, an unreadable reply, a cancellation:
        // the badge keeps what it showed.
    }
    // Gone, or a newer load has taken over and reports for itself.
    if (!selbst || selbst->m_ladung != ladung)
        co_return;
    if (konto && !abbruch.ausgeloest()) {
        selbst->m_konto = std::move(konto);
        Q_EMIT selbst->kontoChanged();
    }
    selbst->setLaedt(false);
}

void HubKonto::setLaedt(bool laedt)
{
    if (laedt == m_laedt)
        return;
    m_laedt = laedt;
    Q_EMIT laedtChanged();
}

QUrl HubKonto::webSeite(const QString& pfad) const
{
    return VelmoraAPI::webSeite(pfad);
}

bool HubKonto::oeffneWebSeite(const QString& pfad) const
{
    const QUrl seite = webSeite(pfad);
    return Installation::istSicher(seite) && QDesktopServices::openUrl(seite);
}
