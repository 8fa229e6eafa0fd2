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

#include <cstring>

using namespace std::chrono_literals;

namespace {

// What Qt's network thread may hold of a body that this thread has not taken yet.
constexpr qint64 lesePuffer = 1 << 20;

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

/// A request body that can be read once. Qt sends a request again by itself, unseen, when its
/// connection drops before the first byte of the answer; a body that cannot be read a second time
/// turns that into a failure (ContentReSendError), so a request that is not idempotent goes out
/// once for each attempt of our own retry rule, never twice for one.
class EinmalLesbar : public QIODevice
{
public:
    explicit EinmalLesbar(QByteArray daten)
        : m_daten(std::move(daten))
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_daten.size() - m_gelesen + QIODevice::bytesAvailable(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* ziel, qint64 hoechstens) override
    {
        const qint64 anzahl = std::min(hoechstens, m_daten.size() - m_gelesen);
        std::memcpy(ziel, m_daten.constData() + m_gelesen, size_t(anzahl));
        m_gelesen += anzahl;
        return anzahl;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_daten;
    qint64 m_gelesen = 0;
};


} // namespace

namespace Netz {

std::chrono::milliseconds skaliert(std::chrono::milliseconds dauer)
{
    const double faktor = Dienstumgebung::aktuell().zeitlimitFaktor;
    return std::max(1ms, std::chrono::milliseconds(qint64(double(dauer.count()) * faktor)));
}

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

QCoro::Task<NetzAntwort> senden(QNetworkRequest anfrage, QByteArray methode, QByteArray inhalt, Grenzen grenzen,
                                Abbruch abbruch)
{
    abbruch.pruefen();
    if (grenzen.gesamt <= 0ms)
        throw UrlFehler(UrlFehler::zeitUeberschritten);
    if (!anfrage.url().isValid() || anfrage.url().host().isEmpty())
        throw UrlFehler(UrlFehler::ungueltigeAdresse);
    std::unique_ptr<QNetworkReply, SpaeterLoeschen> antwort;
    if (methode == "GET") {
        antwort.reset(manager()->get(anfrage));
    } else {
        // Streamed from the body as it is, with its length announced, never kept for a second sending.
        anfrage.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        anfrage.setHeader(QNetworkRequest::ContentLengthHeader, inhalt.size());
        auto* koerper = new EinmalLesbar(inhalt);
        antwort.reset(manager()->sendCustomRequest(anfrage, methode, koerper));
        koerper->setParent(antwort.get());
    }

    // Shared with the callbacks below, which may run after this frame has gone.
    struct Zustand {
        bool zeitUm = false;
        bool abgebrochen = false;
        bool zuGross = false;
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
    // The idle time counts from the moment the request is on its way (its connection is being made,
    // or its first bytes went out), and again from every byte that moves. A request waiting in Qt's
    // queue behind the six connections to its host has not begun, and never runs out of time there.
    leerlaufUhr.setInterval(grenzen.leerlauf);
    QTimer gesamtUhr;
    gesamtUhr.setSingleShot(true);
    gesamtUhr.setInterval(std::min(skaliert(600s), grenzen.gesamt));
    QObject::connect(&gesamtUhr, &QTimer::timeout, roh, zeitUm);
    const auto weiter = [&leerlaufUhr, &gesamtUhr] {
        leerlaufUhr.start();
        if (!gesamtUhr.isActive())
            gesamtUhr.start();
    };
    QObject::connect(roh, &QNetworkReply::socketStartedConnecting, &leerlaufUhr, weiter);
    QObject::connect(roh, &QNetworkReply::requestSent, &leerlaufUhr, weiter);
    QObject::connect(roh, &QNetworkReply::uploadProgress, &leerlaufUhr, weiter);
    QObject::connect(roh, &QNetworkReply::downloadProgress, &leerlaufUhr, weiter);

    // The body is taken as it arrives, and Qt's network thread holds no more than a small buffer
    // of it meanwhile: it stops reading from the connection until this thread has taken what it
    // holds. A body larger than its kind may be ends as soon as its announced size or what came
    // shows it, before it fills the memory.
    // Qt hands the size to its network thread only once the request is under way there (a request
    // with a body starts later than this call), so it is set again as soon as it is.
    const auto puffern = [roh] { roh->setReadBufferSize(lesePuffer); };
    puffern();
    QObject::connect(roh, &QNetworkReply::socketStartedConnecting, roh, puffern);
    QObject::connect(roh, &QNetworkReply::requestSent, roh, puffern);
    auto inhaltBisher = std::make_shared<QByteArray>();
    const auto zuGross = [roh, zustand, hoechstens = grenzen.hoechstens](qint64 empfangen) {
        const QVariant angekuendigt = roh->header(QNetworkRequest::ContentLengthHeader);
        if (empfangen > hoechstens || (angekuendigt.isValid() && angekuendigt.toLongLong() > hoechstens)) {
            zustand->zuGross = true;
            roh->abort();
        }
    };
    const auto lesen = [roh, zustand, inhaltBisher, zuGross] {
        if (zustand->zuGross)
            return;
        const qint64 verfuegbar = roh->bytesAvailable();
        if (verfuegbar <= 0)
            return;
        const qint64 empfangen = inhaltBisher->size() + verfuegbar;
        zuGross(empfangen);
        if (zustand->zuGross)
            return;
        inhaltBisher->append(roh->read(verfuegbar));
    };
    QObject::connect(roh, &QNetworkReply::metaDataChanged, roh, [zuGross] { zuGross(0); });
    QObject::connect(roh, &QNetworkReply::readyRead, roh, lesen);

    const auto verbindung = abbruch.beiAbbruch(roh, [roh, zustand] {
        zustand->abgebrochen = true;
        roh->abort();
    });

    co_await antwort.get();
    QObject::disconnect(verbindung);
    lesen();

    if (zustand->abgebrochen || abbruch.ausgeloest())
        throw Abgebrochen();
    if (zustand->zeitUm)
        throw UrlFehler(UrlFehler::zeitUeberschritten);
    if (zustand->zuGross)
        throw UrlFehler(UrlFehler::zuGross);
    if (istHttpAntwort(*antwort))
        co_return NetzAntwort{antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                              std::move(*inhaltBisher)};
    throw UrlFehler(UrlFehler::codeFuer(antwort->error()));
}

} // namespace Netz
