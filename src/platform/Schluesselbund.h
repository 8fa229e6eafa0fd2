#pragma once

#include "core/Abbruch.h"
#include "core/Fehler.h"

#include <QCoroTask>
#include <QString>

#include <optional>

/// The desktop's store of secrets (on Linux the Secret Service): one secret per service name and
/// account. Every operation talks to the store afresh and asynchronously: the store may take its
/// time (a locked keyring asks for its password), and nothing of the program waits for it but the
/// caller. Cancelling the `Abbruch` ends the wait with `Abgebrochen`. Main thread.
class Schluesselbund
{
public:
    virtual ~Schluesselbund();

    /// The secret stored for (service, account); none when there is none. Throws
    /// `SchluesselbundFehler` when the store cannot be reached.
    virtual QCoro::Task<std::optional<QString>> lesen(QString service, QString account, Abbruch abbruch) const = 0;
    /// Stores `geheimnis`, replacing an earlier one. Throws `SchluesselbundFehler` when it is not stored.
    virtual QCoro::Task<void> schreiben(QString service, QString account, QString geheimnis, Abbruch abbruch) = 0;
    /// Removes the secret; a missing one is no error. Throws `SchluesselbundFehler` when the store fails.
    virtual QCoro::Task<void> loeschen(QString service, QString account, Abbruch abbruch) = 0;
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
