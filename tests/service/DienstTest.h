#pragma once

#include "platform/linux/SecretServiceSchluesselbund.h"
#include "service/Dienstumgebung.h"
#include "service/Sitzung.h"
#include "support/TempHome.h"
#include "support/Warte.h"
#include "support/WebPeer.h"

#include <gtest/gtest.h>

#include <chrono>

/// The JSON object a request to the peer carried.
inline QJsonObject jsonVon(const PeerAnfrage& anfrage)
{
    return QJsonDocument::fromJson(anfrage.inhalt).object();
}

/// The real keychain, except that it refuses to delete.
class LoeschVerweigerer : public Schluesselbund
{
public:
    explicit LoeschVerweigerer(std::shared_ptr<Schluesselbund> echt)
        : m_echt(std::move(echt))
    {}
    QCoro::Task<std::optional<QString>> lesen(QString service, QString account, Abbruch abbruch) const override
    {
        return m_echt->lesen(std::move(service), std::move(account), std::move(abbruch));
    }
    QCoro::Task<void> schreiben(QString service, QString account, QString geheimnis, Abbruch abbruch) override
    {
        return m_echt->schreiben(std::move(service), std::move(account), std::move(geheimnis), std::move(abbruch));
    }
    QCoro::Task<void> loeschen(QString, QString, Abbruch) override
    {
        throw SchluesselbundFehler(QStringLiteral("Der Schlüsselbund hat das Löschen verweigert."));
        co_return;
    }

private:
    std::shared_ptr<Schluesselbund> m_echt;
};

/// The service client against the loopback peer, which stands for both the web service and the
/// sign-in service, with the tokens in the real Secret Service under a service name of its own.
/// Pauses between retries are recorded, not waited for.
class DienstTest : public ::testing::Test
{
protected:
    DienstTest();
    ~DienstTest() override;

    /// Stores tokens straight into the keychain, as a finished sign-in leaves them.
    void anmelden(const QString& access = QStringLiteral("zugang-0"),
                  const QString& refresh = QStringLiteral("erneuerung-0"));
    /// Removes the token `key` straight from the keychain.
    void entfernen(QLatin1StringView key);
    /// What the keychain holds under `key` (read past the token store).
    std::optional<QString> imSchluesselbund(QLatin1StringView key) const;
    /// Whether the client counts the user as signed in, once it has read the keychain.
    static bool angemeldet();
    /// The token the store gives for `key` (awaited); none when it gives none or fails.
    static std::optional<QString> geladen(QLatin1StringView key);
    /// Changes the environment the client works with from here on.
    void umgebungAendern(const std::function<void(Dienstumgebung&)>& aenderung);

    TempHome m_home;
    WebPeer m_peer;
    std::shared_ptr<SecretServiceSchluesselbund> m_schluesselbund = std::make_shared<SecretServiceSchluesselbund>();
    QString m_dienstName;
    QList<std::chrono::milliseconds> m_pausen;
};
