#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

#include <variant>

/// A build offered by the update feed: a JSON object with "version", "adresse" (where the AppImage
/// is), "groesse" (its bytes), "sha256" (hex) and "signatur" (base64), the detached Ed25519
/// signature over `signierterText`.
struct Aktualisierungsangebot {
    QVersionNumber version;
    QUrl adresse;
    qint64 groesse = 0;
    QByteArray sha256; ///< 32 bytes

    /// The largest build the program downloads.
    static constexpr qint64 hoechstens = qint64(2) << 30;

    /// What the signature covers: "velmora-update\n<version>\n<size>\n<sha256 hex>\n".
    static QByteArray signierterText(const QString& version, qint64 groesse, const QByteArray& sha256Hex);

    /// The offer of a feed's answer, checked against the installation's public key; else the German
    /// sentence why it is none. Only a correctly signed offer of an https address (or http on a
    /// loopback address, for tests) of a sensible size counts.
    static std::variant<Aktualisierungsangebot, QString> lies(const QByteArray& json, const QByteArray& schluessel);

    /// True when the offer is strictly newer than `laufend` (the running program's version);
    /// trailing zero segments count for nothing ("1.0.0.0" equals "1.0.0").
    bool istNeuer(const QString& laufend) const;
};
