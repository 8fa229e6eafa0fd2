#include "service/UrlFehler.h"

using namespace Qt::StringLiterals;

QString UrlFehler::beschreibung() const
{
    switch (m_code) {
    case abgebrochen:
        return u"Abgebrochen."_s;
    case ungueltigeAdresse:
        return u"Die Adresse des Dienstes ist nicht eingerichtet oder ungültig."_s;
    case zeitUeberschritten:
        return u"Zeitüberschreitung bei der Anforderung."_s;
    case nichtUnterstuetzt:
        return u"Die Adresse wird nicht unterstützt."_s;
    case hostNichtGefunden:
        return u"Es wurde kein Server mit dem angegebenen Hostnamen gefunden."_s;
    case keineVerbindung:
        return u"Es konnte keine Verbindung zum Server hergestellt werden."_s;
    case verbindungVerloren:
        return u"Die Netzwerkverbindung wurde unterbrochen."_s;
    case dnsFehlgeschlagen:
        return u"Der Servername konnte nicht aufgelöst werden."_s;
    case zuVieleWeiterleitungen:
        return u"Zu viele oder unzulässige Weiterleitungen."_s;
    case offline:
        return u"Die Internetverbindung scheint offline zu sein."_s;
    case zuGross:
        return u"Die Antwort des Dienstes ist zu groß und wurde verworfen."_s;
    case sichereVerbindungFehlgeschlagen:
        return u"Es kann keine sichere Verbindung zum Server hergestellt werden."_s;
    default:
        return u"Unbekannter Netzwerkfehler."_s;
    }
}

int UrlFehler::codeFuer(QNetworkReply::NetworkError fehler)
{
    switch (fehler) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
        return keineVerbindung;
    case QNetworkReply::RemoteHostClosedError:
    // The connection dropped before the answer and the body may not go out a second time.
    case QNetworkReply::ContentReSendError:
        return verbindungVerloren;
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError:
        return hostNichtGefunden;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return zeitUeberschritten;
    case QNetworkReply::OperationCanceledError:
        return abgebrochen;
    case QNetworkReply::SslHandshakeFailedError:
        return sichereVerbindungFehlgeschlagen;
    // Qt reports an unreachable network (no route, no interface) as an unknown network error.
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
        return offline;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return zuVieleWeiterleitungen;
    case QNetworkReply::ProtocolUnknownError:
        return nichtUnterstuetzt;
    default:
        return unbekannt;
    }
}

bool UrlFehler::voruebergehend() const
{
    switch (m_code) {
    case zeitUeberschritten:
    case keineVerbindung:
    case verbindungVerloren:
    case dnsFehlgeschlagen:
    case offline:
        return true;
    default:
        return false;
    }
}
