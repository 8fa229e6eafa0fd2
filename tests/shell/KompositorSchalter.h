#pragma once

#include "platform/Kompositor.h"

/// A compositing manager's watch that the test switches on and off.
class KompositorSchalter : public Kompositor
{
public:
    explicit KompositorSchalter(bool laeuft)
        : m_laeuft(laeuft)
    {}

    bool laeuft() const override { return m_laeuft; }
    void schalte(bool laeuft)
    {
        m_laeuft = laeuft;
        Q_EMIT geaendert(laeuft);
    }

private:
    bool m_laeuft;
};
