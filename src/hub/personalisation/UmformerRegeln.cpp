#include "hub/personalisation/UmformerRegeln.h"

#include "hub/personalisation/Auswahl.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace UmformerRegeln {

QString grenzSatz()
{
    return u"Höchstens 8 Umformer – lösche zuerst einen."_s;
}

const QList<Vorlage>& vorlagen()
{
    static const QList<Vorlage> liste{
        {u"Polieren"_s,
         u"Verbessere Klarheit und Kürze: straffe Sätze, entferne Umständliches — Aussage und Ton bleiben."_s},
        {u"Prompt-Bauer"_s,
         u"Forme den Text in einen präzisen, gut strukturierten Prompt für ein KI-Werkzeug um: Ziel, Kontext, gewünschtes Format."_s},
    };
    return liste;
}

QList<QList<Rule>> standardAnlegen(const QList<Rule>& liste)
{
    QList<QList<Rule>> schritte;
    QList<Rule> stand = liste;
    for (const Vorlage& vorlage : vorlagen()) {
        const bool vorhanden =
            std::any_of(stand.cbegin(), stand.cend(), [&](const Rule& r) { return r.title == vorlage.titel; });
        if (vorhanden || stand.size() > 7)
            continue;
        stand.append(Rule{QUuid::createUuid(), vorlage.titel, vorlage.anweisung, true});
        schritte.append(stand);
    }
    return schritte;
}

QString kuerzel(qsizetype position)
{
    if (position < 0 || position >= grenze)
        return {};
    return u"Alt+%1"_s.arg(position + 1);
}

std::optional<QList<Rule>> umschalten(QList<Rule> liste, const QUuid& id)
{
    for (Rule& regel : liste) {
        if (regel.id == id) {
            regel.enabled = !regel.enabled;
            return liste;
        }
    }
    return std::nullopt;
}

Blattergebnis<Rule> sichern(const QList<Rule>& liste, const std::optional<Rule>& regel, const QString& titel,
                            const QString& anweisung)
{
    if (titel.isEmpty() || anweisung.isEmpty())
        return {};
    if (!regel) {
        if (liste.size() >= grenze)
            return {std::nullopt, false, grenzSatz()};
        QList<Rule> neu = liste;
        neu.append(Rule{QUuid::createUuid(), titel, anweisung, true});
        return {std::move(neu), true, {}};
    }
    Rule kopie = *regel;
    kopie.title = titel;
    kopie.instruction = anweisung;
    return {ersetzeErstes(liste, kopie), true, {}};
}

QList<Rule> loeschen(const QList<Rule>& liste, const QUuid& id)
{
    return Auswahl::ohne(liste, {id});
}

} // namespace UmformerRegeln
