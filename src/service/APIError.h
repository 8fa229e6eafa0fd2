#pragma once

#include "core/Fehler.h"

#include <QString>

#include <optional>

/// The error of the web-service and sign-in calls, with its German message.
class APIError : public Fehler
{
public:
    enum class Art {
        limitReached, ///< 402: the account's quota is used up; maybe with the service's upgrade link
        http,         ///< any other status outside 200 to 299 (0: the reply was not an HTTP reply)
        notSignedIn,  ///< no token stored, or the refresh was refused
        parse,        ///< a 2xx reply that is not what the call expects
    };

    static APIError limitReached(std::optional<QString> upgradeURL);
    static APIError http(qint64 status, QString text);
    static APIError notSignedIn();
    static APIError parse();

    Art art() const { return m_art; }
    const std::optional<QString>& upgradeURL() const { return m_upgradeURL; }
    qint64 status() const { return m_status; }
    const QString& text() const { return m_text; }

    /// The German message of the case.
    QString errorDescription() const;
    QString beschreibung() const override { return errorDescription(); }

private:
    explicit APIError(Art art)
        : m_art(art)
    {}

    Art m_art;
    std::optional<QString> m_upgradeURL;
    qint64 m_status = 0;
    QString m_text;
};
