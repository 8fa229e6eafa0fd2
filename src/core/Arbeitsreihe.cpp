#include "core/Arbeitsreihe.h"

#include <pthread.h>

Arbeitsreihe::Arbeitsreihe(const QString& name)
    : m_thread([this, name = name.left(15).toUtf8()] {
        ::pthread_setname_np(::pthread_self(), name.constData());
        laufen();
    })
{
}

Arbeitsreihe::~Arbeitsreihe()
{
    {
        const std::lock_guard sperre(m_mutex);
        m_ende = true;
    }
    m_arbeitDa.notify_one();
    m_thread.join();
}

void Arbeitsreihe::einreihen(std::function<void()> arbeit)
{
    {
        const std::lock_guard sperre(m_mutex);
        m_arbeiten.push_back(std::move(arbeit));
    }
    m_arbeitDa.notify_one();
}

void Arbeitsreihe::warten()
{
    std::unique_lock sperre(m_mutex);
    m_leer.wait(sperre, [this] { return m_arbeiten.empty() && !m_beschaeftigt; });
}

void Arbeitsreihe::laufen()
{
    std::unique_lock sperre(m_mutex);
    for (;;) {
        m_arbeitDa.wait(sperre, [this] { return m_ende || !m_arbeiten.empty(); });
        if (m_arbeiten.empty())
            return; // ending, and nothing left to do
        std::function<void()> arbeit = std::move(m_arbeiten.front());
        m_arbeiten.pop_front();
        m_beschaeftigt = true;
        sperre.unlock();
        arbeit();
        arbeit = nullptr; // what it holds goes here, not under the lock
        sperre.lock();
        m_beschaeftigt = false;
        if (m_arbeiten.empty())
            m_leer.notify_all();
    }
}
