#pragma once

#include "platform/Schluesselbund.h"

/// Secrets in the desktop's Secret Service (gnome-keyring, KWallet, KeePassXC …) through libsecret's
/// asynchronous calls, in its default collection, one item per service name and account. The calls
/// are answered through GLib's main context, which Qt's event loop runs on the main thread.
class SecretServiceSchluesselbund : public Schluesselbund
{
public:
    QCoro::Task<std::optional<QString>> lesen(QString service, QString account, Abbruch abbruch) const override;
    QCoro::Task<void> schreiben(QString service, QString account, QString geheimnis, Abbruch abbruch) override;
    QCoro::Task<void> loeschen(QString service, QString account, Abbruch abbruch) override;
};
