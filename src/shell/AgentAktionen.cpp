#include "shell/AgentAktionen.h"

#include "session/SessionController.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void AgentAktionen::schliessen(SessionController* session) const
{
    if (session)
        session->dismissAgent();
}

void AgentAktionen::einfuegen(SessionController* session) const
{
    if (session)
        session->insertAgentResult();
}

void AgentAktionen::senden(SessionController* session, const QString& text) const
{
    if (session)
        session->sendChat(text);
}

void AgentAktionen::kopieren(SessionController* session) const
{
    if (!session)
        return;
    // Only the text: whatever other forms the clipboard held go with it.
    auto* daten = new QMimeData;
    daten->setText(session->agentText());
    QGuiApplication::clipboard()->setMimeData(daten);
}
