#include "core/Wecker.h"

#include <utility>

void Wecker::wecken()
{
    m_geweckt = true;
    if (!m_wartend || m_geplant)
        return;
    m_geplant = true;
    QMetaObject::invokeMethod(
        &m_kontext,
        [this] {
            m_geplant = false;
            if (const auto wartend = std::exchange(m_wartend, {}))
                wartend.resume();
        },
        Qt::QueuedConnection);
}
