#include "shell/Webseite.h"

#include "service/Installation.h"
#include "shell/Fehlerkarte.h"

#include <QDesktopServices>

using namespace Qt::StringLiterals;

bool webseite::oeffnen(const QUrl& seite)
{
    if (seite.isEmpty() || !Installation::istSicher(seite)) {
        Fehlerkarte::nichtGeoeffnet(u"Diese Installation nennt keine Adresse des Dienstes, also auch keine Seite, "
                                    u"die Velmora öffnen könnte."_s);
        return false;
    }
    if (!QDesktopServices::openUrl(seite)) {
        Fehlerkarte::nichtGeoeffnet(u"Kein Browser gefunden. Die Seite ist "_s + seite.toDisplayString() + u"."_s);
        return false;
    }
    return true;
}
