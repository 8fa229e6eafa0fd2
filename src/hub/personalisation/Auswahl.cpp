#include "hub/personalisation/Auswahl.h"

using namespace Qt::StringLiterals;

void Auswahl::umschalten(const QUuid& id)
{
    if (!m_ids.removeOne(id))
        m_ids.append(id);
}

void Auswahl::entfernen(const QUuid& id)
{
    m_ids.removeAll(id);
}

QString Auswahl::beschriftung() const
{
    if (m_ids.size() == 1)
        return u"1 löschen"_s;
    return u"%1 löschen"_s.arg(m_ids.size());
}
