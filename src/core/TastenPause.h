#pragma once

#include <QObject>
#include <QSet>

/// Holds the global hotkeys back while a hotkey is being recorded: while anyone holds the pause,
/// the hotkey tap grabs no key and acts on none, and when the last holder lets go it grabs the
/// current hotkeys again. Main thread.
class TastenPause : public QObject
{
    Q_OBJECT

public:
    /// The program's one pause.
    static TastenPause* geteilt();

    /// `halter` holds the pause until it lets go (several holders may hold it at once).
    void halten(const void* halter);
    void loslassen(const void* halter);
    bool aktiv() const { return !m_halter.isEmpty(); }

Q_SIGNALS:
    /// The pause began or ended.
    void geaendert(bool aktiv);

private:
    using QObject::QObject;
    QSet<const void*> m_halter;
};
