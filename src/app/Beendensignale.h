#pragma once

#include "core/Schreibergebnis.h"

#include <QObject>
#include <QString>

class QSocketNotifier;

/// What quitting could not write (`was`: "Die Notizen", "Die Einstellungen", ...) is said on
/// standard error, for the terminal or the session's log: no window is left to show it. Nothing
/// when `ergebnis` is success.
void beimBeendenNichtGesichert(const QString& was, const Schreibergebnis& ergebnis);

/// Turns SIGTERM and SIGINT (the session's logout, Ctrl+C) into a regular quit of the event loop,
/// so that everything that saves at quitting (open note windows, the running meeting) does. One per
/// program, made on the main thread after the application.
class Beendensignale : public QObject
{
    Q_OBJECT

public:
    explicit Beendensignale(QObject* parent = nullptr);
    ~Beendensignale() override;

private:
    QSocketNotifier* m_melder = nullptr;
};
