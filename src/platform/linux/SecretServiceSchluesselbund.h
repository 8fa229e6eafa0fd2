#pragma once

#include "platform/Schluesselbund.h"

/// Secrets in the desktop's Secret Service (gnome-keyring, KWallet, KeePassXC …) through libsecret,
/// in its default collection, one item per service name and account.
class SecretServiceSchluesselbund : public Schluesselbund
{
public:
    std::optional<QString> lesen(const QString& service, const QString& account) const override;
    void schreiben(const QString& service, const QString& account, const QString& geheimnis) override;
    void loeschen(const QString& service, const QString& account) override;
};
