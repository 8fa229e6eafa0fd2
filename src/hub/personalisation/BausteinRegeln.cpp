#include "hub/personalisation/BausteinRegeln.h"

namespace BausteinRegeln {

QString einzeilig(const QString& inhalt)
{
    QString zeile = inhalt;
    return zeile.replace(u'\n', u' ');
}

Blattergebnis<Snippet> sichern(const QList<Snippet>& liste, const std::optional<Snippet>& baustein,
                               const QString& ausloeser, const QString& inhalt)
{
    if (ausloeser.isEmpty() || inhalt.isEmpty())
        return {};
    if (!baustein) {
        QList<Snippet> neu = liste;
        neu.append(Snippet{QUuid::createUuid(), ausloeser, inhalt});
        return {std::move(neu), true, {}};
    }
    Snippet kopie = *baustein;
    kopie.trigger = ausloeser;
    kopie.content = inhalt;
    return {ersetzeErstes(liste, kopie), true, {}};
}

} // namespace BausteinRegeln
