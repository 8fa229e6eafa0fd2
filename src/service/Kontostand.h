#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace VelmoraAPI {

/// The signed-in user's account record as the web service reports it.
struct Kontostand {
    /// One team the user belongs to.
    struct Team {
        QString id;
        QString name = QStringLiteral("Team");
        QString plan;
        QString rolle;

        bool operator==(const Team&) const = default;
    };

    QString email;
    QString name;
    QString tarif = QStringLiteral("free"); ///< "free", "pro", "team", "enterprise", or any other text as sent
    bool erlaubt = true;
    std::optional<qint64> limitWoerter;
    qint64 genutzteWoerter = 0;
    QList<Team> teams;
    QString status; ///< the subscription's status
    std::optional<QDateTime> periodeEnde;

    /// The plan's display name.
    QString tarifName() const;

    /// Reads the reply of "/api/me": members of another type than expected keep their defaults.
    static Kontostand ausJson(const QJsonObject& objekt);

    bool operator==(const Kontostand&) const = default;
};

} // namespace VelmoraAPI
