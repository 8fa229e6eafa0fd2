#include "settings/KontoLader.h"

#include "service/Installation.h"
#include "service/Sitzung.h"
#include "service/VelmoraAPI.h"
#include "session/SessionController.h"
#include "settings/Kontoregeln.h"
#include "shell/Webseite.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

KontoLader::KontoLader(QObject* parent)
    : QObject(parent)
    , m_angemeldet(VelmoraAPI::isSignedIn())
{}

QString KontoLader::tarifName() const
{
    return m_stand ? m_stand->tarifName() : u"Frei"_s;
}

bool KontoLader::erlaubt() const
{
    return !m_stand || m_stand->erlaubt;
}

bool KontoLader::zeigtNutzung() const
{
    return m_stand && Kontoregeln::zeigtNutzung(m_stand->limitWoerter);
}

double KontoLader::anteil() const
{
    return m_stand ? Kontoregeln::nutzungsAnteil(m_stand->genutzteWoerter, m_stand->limitWoerter) : 0.0;
}

bool KontoLader::kritisch() const
{
    return m_stand && Kontoregeln::nutzungKritisch(m_stand->genutzteWoerter, m_stand->limitWoerter);
}

QString KontoLader::nutzungsZeile() const
{
    if (!zeigtNutzung())
        return {};
    return Kontoregeln::nutzungsZeile(m_stand->genutzteWoerter, *m_stand->limitWoerter);
}

int KontoLader::aktuelleSpalte() const
{
    return Kontoregeln::aktuelleSpalte(m_stand ? std::optional(m_stand->tarif) : std::nullopt);
}

QVariantList KontoLader::teams() const
{
    QVariantList liste;
    if (!m_stand)
        return liste;
    for (const VelmoraAPI::Kontostand::Team& team : m_stand->teams) {
        liste.append(QVariantMap{{u"id"_s, team.id},
                                 {u"name"_s, team.name},
                                 {u"hinweis"_s, Kontoregeln::teamHinweis(team.rolle, team.plan)}});
    }
    return liste;
}

void KontoLader::hole()
{
    if (m_stand || m_laeuft)
        return;
    m_laeuft = true;
    m_fehler.clear();
    Q_EMIT zustandChanged();
    holen(QPointer(this));
}

QCoro::Task<void> KontoLader::holen(QPointer<KontoLader> selbst)
{
    bool angemeldet = false;
    std::optional<VelmoraAPI::Kontostand> stand;
    QString fehler;
    try {
        // Right after the start the keychain may still be read: the answer waits for it.
        angemeldet = VelmoraAPI::isSignedIn();
        if (!angemeldet)
            angemeldet = (co_await Sitzung::laden(Sitzung::refreshToken)).has_value();
        if (!angemeldet)
            angemeldet = (co_await Sitzung::laden(Sitzung::accessToken)).has_value();
        if (angemeldet)
            stand = co_await VelmoraAPI::kontostand();
    } catch (...) {
        fehler = SessionController::verstaendlich(std::current_exception());
    }
    if (!selbst)
        co_return;
    selbst->m_angemeldet = angemeldet || stand.has_value();
    if (stand)
        selbst->m_stand = std::move(stand);
    selbst->m_fehler = fehler;
    selbst->m_laeuft = false;
    Q_EMIT selbst->zustandChanged();
}

bool KontoLader::oeffne(const QString& pfad) const
{
    return webseite::oeffnen(VelmoraAPI::webSeite(pfad));
}
