#include "core/Schreibergebnis.h"

#include <cerrno>

using namespace Qt::StringLiterals;

Schreibergebnis Schreibergebnis::fehlgeschlagen(int fehlernummer)
{
    Schreibergebnis ergebnis;
    ergebnis.m_fehlgeschlagen = true;
    ergebnis.m_fehlernummer = fehlernummer;
    return ergebnis;
}

QString Schreibergebnis::satz() const
{
    return ok() ? QString() : satz(m_fehlernummer);
}

QString Schreibergebnis::satz(int fehlernummer)
{
    switch (fehlernummer) {
    // A file-size limit (EFBIG) stops a write just as a full disk does.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return u"Speichern fehlgeschlagen: kein Platz auf dem Datenträger"_s;
    case EROFS:
        return u"Speichern fehlgeschlagen: der Datenträger ist schreibgeschützt"_s;
    case EACCES:
    case EPERM:
        return u"Speichern fehlgeschlagen: keine Schreibrechte für die Datei"_s;
    case EIO:
        return u"Speichern fehlgeschlagen: der Datenträger meldet einen Fehler"_s;
    default:
        return u"Speichern fehlgeschlagen: die Datei ließ sich nicht schreiben"_s;
    }
}
