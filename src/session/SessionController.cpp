#include "session/SessionController.h"

#include "core/Fehler.h"
#include "service/APIError.h"
#include "service/UrlFehler.h"

using namespace Qt::StringLiterals;

namespace {

QString unbekannt()
{
    return u"Unbekannter Fehler"_s;
}

/// The common network failures in words the user understands; the rest by their code.
QString netzfehler(int code)
{
    switch (code) {
    case UrlFehler::offline:
        return u"Keine Internetverbindung"_s;
    case UrlFehler::zeitUeberschritten:
        return u"Der Server hat zu lange gebraucht"_s;
    case UrlFehler::hostNichtGefunden:
    case UrlFehler::keineVerbindung:
    case UrlFehler::dnsFehlgeschlagen:
        return u"Server nicht erreichbar"_s;
    case UrlFehler::verbindungVerloren:
        return u"Verbindung während der Übertragung abgebrochen"_s;
    case -1020: // the connection may not carry this data (e.g. a metered or restricted network)
        return u"Die Netzverbindung erlaubt diese Übertragung nicht"_s;
    default:
        return u"Netzfehler ("_s + QString::number(code) + u')';
    }
}

} // namespace

QString SessionController::verstaendlich(const std::exception_ptr& fehler)
{
    if (!fehler)
        return unbekannt();
    try {
        std::rethrow_exception(fehler);
    } catch (const std::exception& e) {
        return verstaendlich(e);
    } catch (...) {
        return unbekannt();
    }
}

QString SessionController::verstaendlich(const std::exception& fehler)
{
    if (const auto* api = dynamic_cast<const APIError*>(&fehler))
        return api->errorDescription();
    if (const auto* url = dynamic_cast<const UrlFehler*>(&fehler))
        return netzfehler(url->code());
    const auto* eigener = dynamic_cast<const Fehler*>(&fehler);
    const QString text = eigener ? eigener->beschreibung() : QString::fromUtf8(fehler.what());
    return text.isEmpty() ? unbekannt() : text;
}
