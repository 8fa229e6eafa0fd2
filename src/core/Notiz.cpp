#include "core/Notiz.h"

#include "core/JsonFields.h"
#include "core/JsonText.h"

using namespace Qt::StringLiterals;

std::optional<Notiz> Notiz::fromJson(const QJsonObject& o)
{
    const auto id = json::uuid(o, "id"_L1);
    const auto art = json::string(o, "art"_L1);
    const auto titel = json::string(o, "titel"_L1);
    const auto datum = json::date(o, "datum"_L1);
    const auto gedanken = json::string(o, "gedanken"_L1);
    const auto mitschrift = json::string(o, "mitschrift"_L1);
    const auto zusammenfassung = json::string(o, "zusammenfassung"_L1);
    const auto freigabeToken = json::string(o, "freigabeToken"_L1);
    const auto freigabeLink = json::string(o, "freigabeLink"_L1);
    if (!id || !art || !titel || !datum || !gedanken || !mitschrift || !zusammenfassung || !freigabeToken
        || !freigabeLink)
        return std::nullopt;
    return Notiz{*id, *art, *titel, *datum, *gedanken, *mitschrift, *zusammenfassung, *freigabeToken, *freigabeLink};
}

QJsonObject Notiz::toJson() const
{
    return {
        {u"id"_s, json::fromUuid(id)},
        {u"art"_s, art},
        {u"titel"_s, titel},
        {u"datum"_s, json::fromDate(datum)},
        {u"gedanken"_s, gedanken},
        {u"mitschrift"_s, mitschrift},
        {u"zusammenfassung"_s, zusammenfassung},
        {u"freigabeToken"_s, freigabeToken},
        {u"freigabeLink"_s, freigabeLink},
    };
}

void Notiz::listeneintrag(QByteArray& ziel) const
{
    // The members in the order Qt's writer sorts the keys, one level inside the file's array.
    const auto feld = [&ziel](const char* schluessel, QStringView wert, bool letztes = false) {
        ziel.append("        \"").append(schluessel).append("\": ");
        json::zeichenkette(ziel, wert);
        ziel.append(letztes ? "\n" : ",\n");
    };
    ziel.reserve(ziel.size() + (gedanken.size() + mitschrift.size() + zusammenfassung.size() + titel.size()) * 3 + 512);
    ziel.append("    {\n");
    feld("art", art);
    ziel.append("        \"datum\": ");
    json::zahl(ziel, json::fromDate(datum));
    ziel.append(",\n");
    feld("freigabeLink", freigabeLink);
    feld("freigabeToken", freigabeToken);
    feld("gedanken", gedanken);
    feld("id", json::fromUuid(id));
    feld("mitschrift", mitschrift);
    feld("titel", titel);
    feld("zusammenfassung", zusammenfassung, true);
    ziel.append("    }");
}
