#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class SessionController;

/// What the pill's and the idle bar's buttons do: the session controller's operations and the
/// program's in-app notifications, callable from the views. Stateless.
class PillAktionen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The stop badge: ends the take and processes it.
    Q_INVOKABLE void beenden(SessionController* session) const;
    /// The keep-recording button: only closes the cancel confirmation.
    Q_INVOKABLE void weiterAufnehmen(SessionController* session) const;
    /// The stop button of the cancel confirmation: closes it and cancels the take audibly.
    Q_INVOKABLE void abbrechen(SessionController* session) const;
    /// The idle bar's dictation button: the hands-free toggle in dictation mode.
    Q_INVOKABLE void diktatStarten(SessionController* session) const;
    /// Opens the meeting note being recorded, or starts a new one ("velmora.meetingNotiz").
    Q_INVOKABLE void meetingNotiz() const;
    /// Opens the scratch notes ("velmora.zettel").
    Q_INVOKABLE void zettel() const;
    /// A right click on the idle bar: the program's menu at the pointer, as the tray icon opens it.
    /// A desktop without a tray leaves the bar as the one place to reach it.
    Q_INVOKABLE void menue() const;

    /// Shows the program's menu; installed by the shell.
    static inline std::function<void()> menueZeigen;
};
