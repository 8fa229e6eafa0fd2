#pragma once

#include <QObject>

#include <atomic>

/// The input level of the running take, from 0 up. The capture thread writes the level of every
/// block; a view reads the latest one when it draws a frame. Nothing is announced, so the blocks
/// never wake the main thread. Reading and writing are safe from any thread.
class Pegelstand : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float wert READ wert)

public:
    using QObject::QObject;

    float wert() const { return m_wert.load(std::memory_order_relaxed); }
    void setze(float wert) { m_wert.store(wert, std::memory_order_relaxed); }

private:
    std::atomic<float> m_wert{0};
};
