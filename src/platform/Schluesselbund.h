#pragma once

#include "core/Fehler.h"

#include <QString>

#include <optional>

/// The desktop's store of secrets (on Linux the Secret Service): one secret per service name and
/// account. Every operation talks to the store afresh; nothing is kept in memory.
class Schluesselbund
{
public:
    virtual ~Schluesselbund();

    /// The secret stored for (service, account); none when there is none. Throws
    /// `SchluesselbundFehler` when the store cannot be reached.
    virtual std::optional<QString> lesen(const QString& service, const QString& account) const = 0;
    /// Stores `geheimnis`, replacing an earlier one. Throws `SchluesselbundFehler` when it is not stored.
    virtual void schreiben(const QString& service, const QString& account, const QString& geheimnis) = 0;
    /// Removes the secret; a missing one is no error. Throws `SchluesselbundFehler` when the store fails.
    virtual void loeschen(const QString& service, const QString& account) = 0;
};

/// The secret store failed; the text says what the user can do.
class SchluesselbundFehler : public Fehler
{
public:
    explicit SchluesselbundFehler(QString text)
        : m_text(std::move(text))
    {}
    QString beschreibung() const override { return m_text; }

private:
    QString m_text;
};
