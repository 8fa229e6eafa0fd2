#pragma once

// The time from a change of a window to its next frame on the screen.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

#include <functional>

/// Runs `zeigen` and returns the seconds from `uhr`'s start until `fenster` swapped its next frame;
/// -1 when none came within 10 s.
inline double bisZumErstenBild(QQuickWindow& fenster, const std::function<void()>& zeigen, const QElapsedTimer& uhr)
{
    QEventLoop schleife;
    double sekunden = -1;
    QObject::connect(&fenster, &QQuickWindow::frameSwapped, &schleife, [&] {
        if (sekunden < 0)
            sekunden = double(uhr.nsecsElapsed()) / 1e9;
        schleife.quit();
    });
    QTimer::singleShot(10000, &schleife, &QEventLoop::quit);
    zeigen();
    schleife.exec();
    return sekunden;
}
