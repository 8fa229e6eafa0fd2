#pragma once

#include "session/SessionController.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// What the agent answer panel's buttons and its follow-up field do: the session controller's
/// agent operations, and copying the answer. Stateless.
class AgentAktionen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The close button: ends the conversation.
    Q_INVOKABLE void schliessen(SessionController* session) const;
    /// "Einfügen": puts the newest answer into the application the user came from.
    Q_INVOKABLE void einfuegen(SessionController* session) const;
    /// A typed follow-up; the session ignores a blank one or one while an answer is pending.
    Q_INVOKABLE void senden(SessionController* session, const QString& text) const;
    /// "Kopieren": replaces whatever the clipboard holds by the newest answer, as plain text.
    Q_INVOKABLE void kopieren(SessionController* session) const;
};
