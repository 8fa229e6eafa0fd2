#include "meetings/Nachbesserung.h"

#include "core/Gebiet.h"

using namespace Qt::StringLiterals;

namespace mitschreiber {

QString Nachbesserung::wort() const
{
    switch (m_art) {
    case Art::zuKurz:
        return u"verworfen (nur "_s + QString::number(m_cloud) + u" von "_s
               + gebiet::anzahl(m_bisher, u"Wort"_s, u"Wörtern"_s) + u")"_s;
    case Art::ersetzen:
        return u"ersetzt"_s;
    case Art::leer:
        return u"verworfen (Cloud lieferte nichts)"_s;
    case Art::halluziniert:
        return u"verworfen (Halluzination)"_s;
    }
    return {};
}

} // namespace mitschreiber
