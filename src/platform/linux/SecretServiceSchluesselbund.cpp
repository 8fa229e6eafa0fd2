#include "platform/linux/SecretServiceSchluesselbund.h"

#include "core/Wecker.h"

#include <libsecret/secret.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const SecretSchema* schema()
{
    static const SecretSchema s = {
        "app.velmora.Anmeldung",
        SECRET_SCHEMA_NONE,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SecretSchemaAttributeType(0)},
        },
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return &s;
}

/// One call of libsecret and its answer, which comes through GLib's main context; shared by the
/// waiting coroutine and the callback, so that either may end first. The call itself is never
/// cancelled: a cancelled first call would leave libsecret's shared connection to the bus broken
/// for every later one. A cancelled wait ends at once and its answer is dropped when it comes.
struct Aufruf {
    Wecker wecker;
    GError* fehler = nullptr;
    gchar* geheimnis = nullptr;

    Aufruf() = default;
    Aufruf(const Aufruf&) = delete;
    Aufruf& operator=(const Aufruf&) = delete;
    ~Aufruf()
    {
        if (fehler)
            g_error_free(fehler);
        if (geheimnis)
            secret_password_free(geheimnis);
    }
};

/// What libsecret hands back to its callback: one reference to the call.
using Halter = std::shared_ptr<Aufruf>;

/// The callback of every call: `fertig` takes the answer out of the result, then the waiter wakes.
template <void (*fertig)(Aufruf&, GAsyncResult*)>
void beantwortet(GObject*, GAsyncResult* ergebnis, gpointer daten)
{
    const std::unique_ptr<Halter> halter(static_cast<Halter*>(daten));
    fertig(**halter, ergebnis);
    (*halter)->wecker.wecken();
}

void gelesen(Aufruf& a, GAsyncResult* ergebnis)
{
    a.geheimnis = secret_password_lookup_finish(ergebnis, &a.fehler);
}

void gespeichert(Aufruf& a, GAsyncResult* ergebnis)
{
    secret_password_store_finish(ergebnis, &a.fehler);
}

void geloescht(Aufruf& a, GAsyncResult* ergebnis)
{
    secret_password_clear_finish(ergebnis, &a.fehler);
}

/// Waits for the answer of `aufruf`; a cancellation ends the wait at once and throws `Abgebrochen`.
/// A failure throws with `satz` in front of its reason.
QCoro::Task<void> warte(std::shared_ptr<Aufruf> aufruf, Abbruch abbruch, QString satz)
{
    const QObject kontext;
    const auto verbindung = abbruch.beiAbbruch(&kontext, [aufruf] { aufruf->wecker.wecken(); });
    co_await aufruf->wecker;
    QObject::disconnect(verbindung);
    if (abbruch.ausgeloest())
        throw Abgebrochen();
    if (aufruf->fehler)
        throw SchluesselbundFehler(satz + u" ("_s + QString::fromUtf8(aufruf->fehler->message) + u")"_s);
}

} // namespace

QCoro::Task<std::optional<QString>> SecretServiceSchluesselbund::lesen(QString service, QString account,
                                                                      Abbruch abbruch) const
{
    auto aufruf = std::make_shared<Aufruf>();
    secret_password_lookup(schema(), nullptr, beantwortet<gelesen>, new Halter(aufruf), "service",
                           service.toUtf8().constData(), "account", account.toUtf8().constData(), nullptr);
    co_await warte(aufruf, abbruch, u"Der Schlüsselbund des Systems ist nicht erreichbar."_s);
    if (!aufruf->geheimnis)
        co_return std::nullopt;
    co_return QString::fromUtf8(aufruf->geheimnis);
}

QCoro::Task<void> SecretServiceSchluesselbund::schreiben(QString service, QString account, QString geheimnis,
                                                        Abbruch abbruch)
{
    auto aufruf = std::make_shared<Aufruf>();
    const QByteArray bezeichnung = (u"Velmora: "_s + account).toUtf8();
    secret_password_store(schema(), SECRET_COLLECTION_DEFAULT, bezeichnung.constData(), geheimnis.toUtf8().constData(),
                          nullptr, beantwortet<gespeichert>, new Halter(aufruf), "service",
                          service.toUtf8().constData(), "account", account.toUtf8().constData(), nullptr);
    co_await warte(aufruf, abbruch, u"Die Anmeldung konnte nicht im Schlüsselbund des Systems gespeichert werden."_s);
}

QCoro::Task<void> SecretServiceSchluesselbund::loeschen(QString service, QString account, Abbruch abbruch)
{
    auto aufruf = std::make_shared<Aufruf>();
    secret_password_clear(schema(), nullptr, beantwortet<geloescht>, new Halter(aufruf), "service",
                          service.toUtf8().constData(), "account", account.toUtf8().constData(), nullptr);
    co_await warte(aufruf, abbruch,
                   u"Die Anmeldung konnte nicht aus dem Schlüsselbund des Systems entfernt werden."_s);
}
