#pragma once

#include "meetings/KalenderWache.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class UserDefaults;

/// The calendar reminders' switch ("kalender.erinnern") and its state as the settings rows show
/// it. Switching on without calendar access asks the calendar watcher; a refusal switches the
/// reminders off again, even when the row is gone by then, and the row says why. Main thread.
class Kalenderschalter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KalenderWache* kalender READ kalender WRITE setKalender NOTIFY kalenderChanged)
    Q_PROPERTY(bool an READ an NOTIFY anChanged)
    /// The last switching on was refused; cleared by the next flip.
    Q_PROPERTY(bool abgelehnt READ abgelehnt NOTIFY abgelehntChanged)
    /// The badge: "haken" (on, with access), "abgelehnt" (access denied) or "ausgeschaltet".
    Q_PROPERTY(QString marke READ marke NOTIFY markeChanged)

public:
    explicit Kalenderschalter(QObject* parent = nullptr);
    /// On another store than the program's one (tests).
    Kalenderschalter(UserDefaults* ablage, QObject* parent = nullptr);

    KalenderWache* kalender() const { return m_kalender; }
    void setKalender(KalenderWache* kalender);
    bool an() const;
    bool abgelehnt() const { return m_abgelehnt; }
    QString marke() const;

    /// The user flipped the switch.
    Q_INVOKABLE void schalten(bool an);

Q_SIGNALS:
    void kalenderChanged();
    void anChanged();
    void abgelehntChanged();
    void markeChanged();

private:
    void setAbgelehnt(bool abgelehnt);

    UserDefaults* m_ablage;
    QPointer<KalenderWache> m_kalender;
    bool m_abgelehnt = false;
};
