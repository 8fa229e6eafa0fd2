#include "platform/linux/SecretServiceSchluesselbund.h"

#include <libsecret/secret.h>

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

/// Takes ownership of a GError and throws it with our sentence in front.
[[noreturn]] void wirf(GError* fehler, const QString& satz)
{
    const QString grund = QString::fromUtf8(fehler->message);
    g_error_free(fehler);
    throw SchluesselbundFehler(satz + u" ("_s + grund + u")"_s);
}

} // namespace

std::optional<QString> SecretServiceSchluesselbund::lesen(const QString& service, const QString& account) const
{
    GError* fehler = nullptr;
    gchar* geheimnis = secret_password_lookup_sync(schema(), nullptr, &fehler, "service", service.toUtf8().constData(),
                                                   "account", account.toUtf8().constData(), nullptr);
    if (fehler)
        wirf(fehler, u"Der Schlüsselbund des Systems ist nicht erreichbar."_s);
    if (!geheimnis)
        return std::nullopt;
    QString text = QString::fromUtf8(geheimnis);
    secret_password_free(geheimnis);
    return text;
}

void SecretServiceSchluesselbund::schreiben(const QString& service, const QString& account, const QString& geheimnis)
{
    GError* fehler = nullptr;
    const QByteArray bezeichnung = (u"Velmora: "_s + account).toUtf8();
    const gboolean ok = secret_password_store_sync(
        schema(), SECRET_COLLECTION_DEFAULT, bezeichnung.constData(), geheimnis.toUtf8().constData(), nullptr, &fehler,
        "service", service.toUtf8().constData(), "account", account.toUtf8().constData(), nullptr);
    if (fehler)
        wirf(fehler, u"Die Anmeldung konnte nicht im Schlüsselbund des Systems gespeichert werden."_s);
    if (!ok)
        throw SchluesselbundFehler(u"Die Anmeldung konnte nicht im Schlüsselbund des Systems gespeichert werden."_s);
}

void SecretServiceSchluesselbund::loeschen(const QString& service, const QString& account)
{
    GError* fehler = nullptr;
    secret_password_clear_sync(schema(), nullptr, &fehler, "service", service.toUtf8().constData(), "account",
                               account.toUtf8().constData(), nullptr);
    if (fehler)
        wirf(fehler, u"Die Anmeldung konnte nicht aus dem Schlüsselbund des Systems entfernt werden."_s);
}
