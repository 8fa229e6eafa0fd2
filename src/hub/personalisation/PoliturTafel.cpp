#include "hub/personalisation/PoliturTafel.h"

using namespace Qt::StringLiterals;

namespace PoliturTafel {

namespace {

Zeile zeile(PolishLevel stufe, QString badge, QString beschreibung)
{
    const bool ohne = ohneModell(stufe);
    return {stufe, polishLevelName(stufe), std::move(badge), std::move(beschreibung), ohne,
            ohne ? u"unter 0,1 s"_s : u"2–4 s · KI"_s, ohne ? u"bolt.fill"_s : u"hourglass"_s};
}

} // namespace

bool ohneModell(PolishLevel stufe)
{
    return stufe == PolishLevel::raw || stufe == PolishLevel::sofort;
}

const QList<Zeile>& zeilen()
{
    static const QList<Zeile> liste{
        zeile(PolishLevel::sofort, u"Empfohlen"_s,
              u"Ohne KI: Wörterbuch, Satzzeichen aufräumen, „ähm“ raus — augenblicklich"_s),
        zeile(PolishLevel::raw, {}, u"Nichts ändern — genau das, was du gesagt hast"_s),
        zeile(PolishLevel::light, {}, u"Nur Satzzeichen und Groß-/Kleinschreibung, dein Wortlaut bleibt"_s),
        zeile(PolishLevel::standard, {}, u"Zusätzlich Füllwörter und Versprecher entfernen"_s),
        zeile(PolishLevel::strong, {}, u"Zusätzlich glätten und den Ton an die App anpassen"_s),
    };
    return liste;
}

} // namespace PoliturTafel
