#include "service/APIError.h"

#include "core/Zeichen.h"
#include "service/Dienstumgebung.h"

using namespace Qt::StringLiterals;

APIError APIError::limitReached(std::optional<QString> upgradeURL)
{
    APIError fehler(Art::limitReached);
    fehler.m_upgradeURL = std::move(upgradeURL);
    return fehler;
}

APIError APIError::http(qint64 status, QString text)
{
    APIError fehler(Art::http);
    fehler.m_status = status;
    fehler.m_text = std::move(text);
    return fehler;
}

APIError APIError::notSignedIn()
{
    return APIError(Art::notSignedIn);
}

APIError APIError::parse()
{
    return APIError(Art::parse);
}

QString APIError::errorDescription() const
{
    switch (m_art) {
    case Art::limitReached:
        return u"Kontingent aufgebraucht — auf "_s + Dienstumgebung::aktuell().installation.dienstBasis.host()
               + u"/upgrade wechseln"_s;
    case Art::http:
        if (m_status == 401)
            return u"Anmeldung abgelaufen — bitte neu anmelden"_s;
        return u"Serverfehler "_s + QString::number(m_status) + u": "_s + zeichen::anfang(m_text, 160);
    case Art::notSignedIn:
        return u"Nicht angemeldet (Einstellungen → Konto)"_s;
    case Art::parse:
        return u"Antwort konnte nicht gelesen werden"_s;
    }
    return {};
}
