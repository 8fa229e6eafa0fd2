#pragma once

#include "core/Zeitgeber.h"

#include <QDateTime>
#include <QTimeZone>

#include <functional>

/// Runs `job` just after every midnight in `zone` while `kontext` lives: the pages whose figures
/// name "today" move on with the day. The time of day comes from `jetzt`, the wait from `zeitgeber`.
/// Cancel the returned Termin to stop.
class Tageswechsel
{
public:
    Tageswechsel(Zeitgeber& zeitgeber, std::function<QDateTime()> jetzt, QTimeZone zone);
    ~Tageswechsel();
    Tageswechsel(const Tageswechsel&) = delete;
    Tageswechsel& operator=(const Tageswechsel&) = delete;

    /// Starts the turns; `job` runs on the thread of `kontext`.
    void starten(QObject* kontext, std::function<void()> job);

private:
    void planen();

    Zeitgeber& m_zeitgeber;
    std::function<QDateTime()> m_jetzt;
    QTimeZone m_zone;
    QObject* m_kontext = nullptr;
    std::function<void()> m_job;
    Termin m_termin;
};
