#pragma once

#include "core/Config.h"
#include "core/KeyEvent.h"
#include "platform/Tastatur.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>

class SessionController;

/// Turns the four configured hotkeys into calls of the session controller, hands Return, keypad
/// Enter, Escape and every other key to it while a take records, is processed or an agent answer
/// is shown, offers Option-M (meeting note) and Option-S (scratch notes) anywhere, and notices the
/// user's own paste. The key source holds back only the keys that may have to be swallowed; the
/// tap tells it which ones whenever the settings or the session's state change. A held key's
/// auto-repeat belongs to its press: it is swallowed or passed on as the press was and means
/// nothing of its own. Main thread.
class HotkeyTap : public QObject
{
    Q_OBJECT
public:
    explicit HotkeyTap(std::shared_ptr<Tastatur> tastatur, QObject* parent = nullptr);
    ~HotkeyTap() override;

    void setSession(SessionController* session);
    /// The getter of the current settings, read once per key event.
    void setConfig(std::function<AppConfig()> config);
    /// The user's own paste (not one the program made), queued onto the main thread.
    std::function<void()> onUserPaste;

    /// Starts the key source; nothing when it runs. False when the desktop cannot be reached.
    bool start();
    void stop();
    bool laeuft() const;

    /// One key event: true to swallow it.
    bool handle(const KeyEvent& event);
    /// The keys that may have to be swallowed now, for the current settings and session state.
    QList<Griff> griffe() const;
    /// Tells the key source the keys to hold back (after a change of the settings or the state).
    void griffeAktualisieren();

Q_SIGNALS:
    /// The key source stopped by itself (its connection to the desktop was lost).
    void beendet();

private:
    AppConfig config() const;
    /// What one key event means, its repeats aside: true to swallow it.
    bool entscheide(SessionController& session, const KeyEvent& event);

    std::shared_ptr<Tastatur> m_tastatur;
    QPointer<SessionController> m_session;
    std::function<AppConfig()> m_config;
    QSet<qint64> m_down;
    /// Every key down now (modifiers aside), with whether its press was swallowed.
    QHash<qint64, bool> m_unten;
    QMetaObject::Connection m_zustandsVerbindung;
};
