#pragma once

#include <QCoreApplication>
#include <QObject>

/// Gives a shared instance to the main thread, whichever thread created it first: its changes and
/// queued calls then run where the windows observe them.
inline void moveToMainThread(QObject* object)
{
    if (const auto* app = QCoreApplication::instance(); app && object->thread() != app->thread())
        object->moveToThread(app->thread());
}
