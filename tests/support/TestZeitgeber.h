#pragma once

#include "core/Zeitgeber.h"

#include <QMutex>
#include <QPointer>

#include <vector>

/// A clock that stands still until the test moves it: delayed jobs run when `vorspulen` passes
/// their time, in time order, with the event loop turned between them.
class TestZeitgeber : public Zeitgeber
{
public:
    Dauer jetzt() const override;
    /// Moves the time forward, running every job that falls due on the way.
    void vorspulen(Dauer dauer);
    void vorspulen(double sekunden);
    /// Jobs still scheduled (cancelled ones included until their time comes).
    int geplant() const;

protected:
    void planen(Dauer dauer, QObject* kontext, std::function<void()> ausfuehren) override;

private:
    struct Job {
        Dauer wann;
        quint64 nummer;
        QPointer<QObject> kontext;
        std::function<void()> ausfuehren;
    };
    mutable QMutex m_schloss;
    Dauer m_jetzt{0};
    quint64 m_zaehler = 0;
    std::vector<Job> m_jobs;
};
