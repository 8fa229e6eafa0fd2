#pragma once

#include <QObject>

/// Faster scrolling with a wheel mouse in the program's own windows: a wheel event without pixel
/// deltas (a notched wheel) is passed on with three times its angle; touchpad scrolling, which
/// comes with pixel deltas, is left as it is. Other programs are not affected. Main thread.
class Mausrad : public QObject
{
    Q_OBJECT
public:
    static constexpr int faktor = 3;

    /// Watches every event of the application until destroyed.
    explicit Mausrad(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;

private:
    bool m_sendet = false;
};
