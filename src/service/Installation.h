#pragma once

#include <QString>
#include <QUrl>

/// The settings of an installation, not of the user: where the web service and the sign-in service
/// are, the sign-in service's publishable key and the name the tokens are kept under in the
/// keychain. Read from "installation.ini" (see `standardPfad`).
struct Installation {
    /// The web service's base address; empty when none or an unsafe one is configured.
    QUrl dienstBasis;
    /// The authentication service's base address; empty when none or an unsafe one is configured.
    QUrl anmeldeBasis;
    /// Sent as "apikey" to the authentication service; empty when none or a malformed one is configured.
    QString publishableKey;
    /// The service name of the token items in the keychain.
    QString schluesselbundDienst = QStringLiteral("Velmora");
    /// The chat service's host name, for a workspace's address and its home page.
    QString chatHost = QStringLiteral("slack.com");
    /// Where an AppImage installation learns of new builds ([aktualisierung] feed=): an https
    /// address, or http on a loopback address; empty when none or an unsafe one is configured.
    QUrl aktualisierungFeed;
    /// The Ed25519 public key the builds of the feed are signed with ([aktualisierung] schluessel=,
    /// base64): 32 bytes, else empty.
    QByteArray aktualisierungSchluessel;

    /// The installation file of this program: $VELMORA_INSTALLATION when set, else the path fixed
    /// when the program was configured, else "share/velmora/installation.ini" beside the program's folder.
    static QString standardPfad();
    /// Reads the installation file at `standardPfad()`.
    static Installation laden();
    /// Reads an installation file; missing keys and a missing file leave the defaults.
    static Installation ausDatei(const QString& pfad);

    /// The address as a base address: https, or http for loopback addresses only (tests and
    /// local development); without a trailing slash, query or fragment. Empty when it is none of these.
    static QUrl basisAdresse(const QString& text);
    /// True for an absolute https address with a host, or an http one on a loopback address.
    static bool istSicher(const QUrl& url);
};
