#pragma once

#include <QObject>

/// The program's in-app notifications, posted by the hotkey tap and observed by the shell from
/// launch on. Main thread.
class Mitteilungen : public QObject
{
    Q_OBJECT
public:
    /// The one instance of the program.
    static Mitteilungen* geteilt();

Q_SIGNALS:
    /// "velmora.meetingNotiz": open the meeting note being recorded, or start a new one.
    void meetingNotiz();
    /// "velmora.zettel": open the scratch notes.
    void zettel();
};
