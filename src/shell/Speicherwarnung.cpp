#include "shell/Speicherwarnung.h"

Speicherwarnung::Speicherwarnung(std::shared_ptr<Zeitgeber> zeit, std::function<void(const QString&)> zeigen,
                                 QObject* parent)
    : QObject(parent)
    , m_zeit(std::move(zeit))
    , m_zeigen(std::move(zeigen))
{}

void Speicherwarnung::melden(const QString& satz)
{
    const Zeitgeber::Dauer jetzt = m_zeit->jetzt();
    if (m_gezeigt && jetzt - *m_gezeigt < ruhe)
        return;
    m_gezeigt = jetzt;
    m_zeigen(satz);
}
