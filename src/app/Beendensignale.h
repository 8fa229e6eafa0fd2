#pragma once

#include <QObject>

class QSocketNotifier;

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
