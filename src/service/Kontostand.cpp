#include "service/Kontostand.h"

#include "core/JsonFields.h"

#include <QJsonArray>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

/// An internet date-time with or without fractional seconds ("2025-03-01T12:00:00.123Z",
/// "2025-03-01T12:00:00Z"); a bare date or anything else is none.
std::optional<QDateTime> internetDatum(const QString& text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        u"\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(\\.\\d+)?(Z|[+-]\\d{2}:\\d{2})"_s));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    const QDateTime datum = QDateTime::fromString(text, Qt::ISODateWithMs);
    return datum.isValid() ? std::optional(datum) : std::nullopt;
}

} // namespace

namespace VelmoraAPI {

QString Kontostand::tarifName() const
{
    if (tarif == "pro"_L1)
        return u"Pro"_s;
    if (tarif == "team"_L1)
        return u"Team"_s;
    if (tarif == "enterprise"_L1)
        return u"Enterprise"_s;
    return u"Frei"_s;
}

Kontostand Kontostand::ausJson(const QJsonObject& objekt)
{
    Kontostand konto;
    konto.email = json::string(objekt, "email"_L1).value_or(konto.email);
    konto.name = json::string(objekt, "name"_L1).value_or(konto.name);
    konto.tarif = json::string(objekt, "tier"_L1).value_or(konto.tarif);
    konto.erlaubt = json::boolean(objekt, "allowed"_L1).value_or(konto.erlaubt);
    konto.limitWoerter = json::integer(objekt, "limitWords"_L1);
    konto.genutzteWoerter = json::integer(objekt, "usedWords"_L1).value_or(konto.genutzteWoerter);

    if (const QJsonValue abo = objekt.value("subscription"_L1); abo.isObject()) {
        const QJsonObject aboObjekt = abo.toObject();
        konto.status = json::string(aboObjekt, "status"_L1).value_or(konto.status);
        if (const auto ende = json::string(aboObjekt, "periodEnd"_L1))
            konto.periodeEnde = internetDatum(*ende);
    }

    // Teams only when every element is an object; an element without a string "id" is left out.
    if (const QJsonValue orgs = objekt.value("orgs"_L1); orgs.isArray()) {
        const QJsonArray liste = orgs.toArray();
        const bool alleObjekte =
            std::all_of(liste.begin(), liste.end(), [](const QJsonValue& v) { return v.isObject(); });
        if (alleObjekte) {
            for (const QJsonValue& eintrag : liste) {
                const QJsonObject team = eintrag.toObject();
                const auto id = json::string(team, "id"_L1);
                if (!id)
                    continue;
                Team t;
                t.id = *id;
                t.name = json::string(team, "name"_L1).value_or(t.name);
                t.plan = json::string(team, "plan"_L1).value_or(t.plan);
                t.rolle = json::string(team, "role"_L1).value_or(t.rolle);
                konto.teams.append(t);
            }
        }
    }
    return konto;
}

} // namespace VelmoraAPI
