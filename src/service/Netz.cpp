#include "service/Netz.h"

#include "core/Fehler.h"
#include "service/Dienstumgebung.h"
#include "service/UrlFehler.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

struct SpaeterLoeschen {
    void operator()(QNetworkReply* antwort) const { antwort->deleteLater(); }
};

/// True when Qt finished the reply with an HTTP status of the server (also 4xx and 5xx), as
/// opposed to a failure of the transport that may have come after the status line.
bool istHttpAntwort(const QNetworkReply& antwort)
{
    if (!antwort.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const int fehler = antwort.error();
    return fehler == QNetworkReply::NoError || (fehler >= 201 && fehler <= 299) || (fehler >= 401 && fehler <= 499)
           || fehler == QNetworkReply::ProtocolInvalidOperationError
           || fehler == QNetworkReply::ProxyAuthenticationRequiredError
           // A redirect we refused to follow (to another origin) is the server's answer.
           || fehler == QNetworkReply::InsecureRedirectError;
}

std::chrono::milliseconds skaliert(std::chrono::milliseconds dauer)
{
    const double faktor = Dienstumgebung::aktuell().zeitlimitFaktor;
    return std::max(1ms, std::chrono::milliseconds(qint64(double(dauer.count()) * faktor)));
}

} // namespace

namespace Netz {

QNetworkAccessManager* manager()
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    static QNetworkAccessManager* manager = [] {
        auto* m = new QNetworkAccessManager(QCoreApplication::instance());
        m->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
        return m;
    }();
    return manager;
}

QCoro::Task<NetzAntwort> senden(QNetworkRequest anfrage, QByteArray methode, QByteArray inhalt,
                                std::chrono::milliseconds leerlauf, Abbruch abbruch)
{
    abbruch.pruefen();
    if (!anfrage.url().isValid() || anfrage.url().host().isEmpty())
        throw UrlFehler(UrlFehler::ungueltigeAdresse);
    std::unique_ptr<QNetworkReply, SpaeterLoeschen> antwort(
        methode == "GET" ? manager()->get(anfrage) : manager()->sendCustomRequest(anfrage, methode, inhalt));

    // Shared with the callbacks below, which may run after this frame has gone.
    struct Zustand {
        bool zeitUm = false;
        bool abgebrochen = false;
    };
    auto zustand = std::make_shared<Zustand>();
    QNetworkReply* roh = antwort.get();

    const auto zeitUm = [roh, zustand] {
        zustand->zeitUm = true;
        roh->abort();
    };
    QTimer leerlaufUhr;
    leerlaufUhr.setSingleShot(true);
    QObject::connect(&leerlaufUhr, &QTimer::timeout, roh, zeitUm);
    const auto weiter = [&leerlaufUhr] { leerlaufUhr.start(); };
    QObject::connect(roh, &QNetworkReply::uploadProgress, &leerlaufUhr, weiter);
    QObject::connect(roh, &QNetworkReply::downloadProgress, &leerlaufUhr, weiter);
    leerlaufUhr.start(skaliert(leerlauf));

    QTimer gesamtUhr;
    gesamtUhr.setSingleShot(true);
    QObject::connect(&gesamtUhr, &QTimer::timeout, roh, zeitUm);
    gesamtUhr.start(skaliert(600s));

    const auto verbindung = abbruch.beiAbbruch(roh, [roh, zustand] {
        zustand->abgebrochen = true;
        roh->abort();
    });

    co_await antwort.get();
    QObject::disconnect(verbindung);

    if (zustand->abgebrochen || abbruch.ausgeloest())
        throw Abgebrochen();
    if (zustand->zeitUm)
        throw UrlFehler(UrlFehler::zeitUeberschritten);
    if (istHttpAntwort(*antwort))
        co_return NetzAntwort{antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), antwort->readAll()};
    throw UrlFehler(UrlFehler::codeFuer(antwort->error()));
}

} // namespace Netz
