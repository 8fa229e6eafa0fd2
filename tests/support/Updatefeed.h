#pragma once

#include "update/Aktualisierungsangebot.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <sodium.h>

/// A signing key pair and signed feeds of the self-update, as a build server would make them.
namespace updatefeed {

struct Schluesselpaar {
    QByteArray oeffentlich{crypto_sign_PUBLICKEYBYTES, '\0'};
    QByteArray geheim{crypto_sign_SECRETKEYBYTES, '\0'};
    Schluesselpaar()
    {
        if (sodium_init() < 0)
            qFatal("libsodium");
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(oeffentlich.data()),
                            reinterpret_cast<unsigned char*>(geheim.data()));
    }
};

struct Feed {
    QString version = QStringLiteral("2.0.0");
    QString adresse;
    qint64 groesse = 0;
    QByteArray sha256Hex;
};

inline QByteArray signiere(const QByteArray& text, const QByteArray& geheim)
{
    QByteArray signatur(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signatur.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(text.constData()), quint64(text.size()),
                         reinterpret_cast<const unsigned char*>(geheim.constData()));
    return signatur;
}

/// The feed's JSON, signed with `geheim`.
inline QByteArray json(const Feed& feed, const QByteArray& geheim)
{
    const QByteArray text = Aktualisierungsangebot::signierterText(feed.version, feed.groesse, feed.sha256Hex);
    const QJsonObject objekt{{QStringLiteral("version"), feed.version},
                             {QStringLiteral("adresse"), feed.adresse},
                             {QStringLiteral("groesse"), double(feed.groesse)},
                             {QStringLiteral("sha256"), QString::fromLatin1(feed.sha256Hex)},
                             {QStringLiteral("signatur"), QString::fromLatin1(signiere(text, geheim).toBase64())}};
    return QJsonDocument(objekt).toJson(QJsonDocument::Compact);
}

} // namespace updatefeed
