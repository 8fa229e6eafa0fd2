#include "shell/PillAktionen.h"

#include "session/Mitteilungen.h"
#include "session/SessionController.h"

void PillAktionen::beenden(SessionController* session) const
{
    if (session)
        session->finishRecording();
}

void PillAktionen::weiterAufnehmen(SessionController* session) const
{
    if (session)
        session->dismissCancelPrompt();
}

void PillAktionen::abbrechen(SessionController* session) const
{
    if (!session)
        return;
    session->dismissCancelPrompt();
    session->cancel(false);
}

void PillAktionen::diktatStarten(SessionController* session) const
{
    if (session)
        session->handsFreeTogglePressed(SessionMode::dictate);
}

void PillAktionen::meetingNotiz() const
{
    Q_EMIT Mitteilungen::geteilt()->meetingNotiz();
}

void PillAktionen::zettel() const
{
    Q_EMIT Mitteilungen::geteilt()->zettel();
}

void PillAktionen::menue() const
{
    if (menueZeigen)
        menueZeigen();
}
