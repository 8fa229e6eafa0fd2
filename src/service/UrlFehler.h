#pragma once

#include "core/Fehler.h"

#include <QNetworkReply>

/// A failure of the network transport, with the fixed negative codes the rest of the program knows
/// (-1001 timed out, -1004 cannot connect, -1005 connection lost, -1009 offline, -1103 reply too
/// large, ...).
class UrlFehler : public Fehler
{
public:
    enum Code : int {
        unbekannt = -1,
        abgebrochen = -999,
        ungueltigeAdresse = -1000,
        zeitUeberschritten = -1001,
        nichtUnterstuetzt = -1002,
        hostNichtGefunden = -1003,
        keineVerbindung = -1004,
        verbindungVerloren = -1005,
        dnsFehlgeschlagen = -1006,
        zuVieleWeiterleitungen = -1007,
        offline = -1009,
        zuGross = -1103,
        sichereVerbindungFehlgeschlagen = -1200,
    };

    explicit UrlFehler(int code)
        : m_code(code)
    {}

    int code() const { return m_code; }
    QString beschreibung() const override;

    /// The code for a transport failure that Qt reports (not for a reply that has an HTTP status).
    static int codeFuer(QNetworkReply::NetworkError fehler);
    /// True for the passing failures a request is sent again after.
    bool voruebergehend() const;

private:
    int m_code;
};
