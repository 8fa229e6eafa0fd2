#include "settings/EinstellungsSeite.h"

#include "hub/HubSeite.h"

#include <QCoreApplication>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace Einstellungsseite {

namespace {

/// What the catalogue knows of one page.
struct Eintrag {
    EinstellungsSeite seite;
    QString label;
    QLatin1StringView icon;
    Gruppe gruppe;
    QLatin1StringView ansicht;
    bool mitApp;
};

// In the order of the enumeration: a page's entry is found by its case's value.
const QList<Eintrag>& katalog()
{
    using S = EinstellungsSeite;
    static const QList<Eintrag> eintraege{
        {S::allgemein, u"Allgemein"_s, "slider.horizontal.3"_L1, Gruppe::einstellungen, "AllgemeinSeite"_L1, true},
        {S::system, u"System"_s, "laptopcomputer"_L1, Gruppe::einstellungen, "SystemSeite"_L1, true},
        {S::mitschreiber, u"Mitschreiber"_s, "record.circle"_L1, Gruppe::einstellungen, "MitschreiberEinstellungen"_L1,
         true},
        {S::coding, u"Coding"_s, "number"_L1, Gruppe::einstellungen, "CodingSeite"_L1, false},
        {S::experimentell, u"Experimentell"_s, "flask"_L1, Gruppe::einstellungen, "ExperimentellSeite"_L1, true},
        {S::verbindungen, u"Verbindungen"_s, "cable.connector"_L1, Gruppe::einstellungen, "VerbindungenSeite"_L1, true},
        {S::mcp, u"MCP"_s, "waveform.path"_L1, Gruppe::einstellungen, "MCPSeite"_L1, false},
        {S::konto, u"Konto"_s, "person.circle"_L1, Gruppe::konto, "KontoSeite"_L1, false},
        {S::team, u"Team"_s, "person.2"_L1, Gruppe::konto, "TeamSeite"_L1, false},
        {S::tarife, u"Tarife"_s, "creditcard"_L1, Gruppe::konto, "TarifeSeite"_L1, false},
        {S::daten, u"Daten & Privatsphäre"_s, "checkmark.shield"_L1, Gruppe::konto, "DatenSeite"_L1, true},
    };
    return eintraege;
}

const Eintrag& eintrag(EinstellungsSeite seite)
{
    return katalog().at(qsizetype(seite));
}

} // namespace

QList<EinstellungsSeite> alle()
{
    const auto faelle = allCases<EinstellungsSeite>();
    return {faelle.begin(), faelle.end()};
}

std::optional<EinstellungsSeite> fromRaw(QStringView raw)
{
    return fromRawValue<EinstellungsSeite>(raw);
}

QString raw(EinstellungsSeite seite)
{
    return rawValue(seite);
}

QString label(EinstellungsSeite seite)
{
    return eintrag(seite).label;
}

QString icon(EinstellungsSeite seite)
{
    return eintrag(seite).icon;
}

Gruppe gruppe(EinstellungsSeite seite)
{
    return eintrag(seite).gruppe;
}

QString gruppenTitel(Gruppe gruppe)
{
    return gruppe == Gruppe::einstellungen ? u"EINSTELLUNGEN"_s : u"KONTO"_s;
}

QList<EinstellungsSeite> seiten(Gruppe gewaehlt)
{
    QList<EinstellungsSeite> liste;
    for (const Eintrag& e : katalog()) {
        if (e.gruppe == gewaehlt)
            liste.append(e.seite);
    }
    return liste;
}

QUrl ansicht(EinstellungsSeite seite)
{
    return QUrl(u"qrc:/Velmora/Settings/%1.qml"_s.arg(eintrag(seite).ansicht));
}

QStringList argumente(EinstellungsSeite seite)
{
    return eintrag(seite).mitApp ? QStringList{u"app"_s} : QStringList{};
}

QString version(const QString& anwendungsversion)
{
    return anwendungsversion.isEmpty() ? u"0.1"_s : anwendungsversion;
}

} // namespace Einstellungsseite

EinstellungsSeiten::EinstellungsSeiten(QObject* parent)
    : QObject(parent)
{}

QVariantList EinstellungsSeiten::gruppen() const
{
    QVariantList liste;
    for (const auto g : {Einstellungsseite::Gruppe::einstellungen, Einstellungsseite::Gruppe::konto}) {
        QStringList seiten;
        for (const EinstellungsSeite seite : Einstellungsseite::seiten(g))
            seiten.append(Einstellungsseite::raw(seite));
        liste.append(QVariantMap{{u"titel"_s, Einstellungsseite::gruppenTitel(g)}, {u"seiten"_s, seiten}});
    }
    return liste;
}

QString EinstellungsSeiten::erste() const
{
    return Einstellungsseite::raw(EinstellungsSeite::allgemein);
}

QString EinstellungsSeiten::version() const
{
    return Einstellungsseite::version(QCoreApplication::applicationVersion());
}

bool EinstellungsSeiten::istSeite(const QString& raw) const
{
    return Einstellungsseite::fromRaw(raw).has_value();
}

QString EinstellungsSeiten::label(const QString& raw) const
{
    const auto seite = Einstellungsseite::fromRaw(raw);
    return seite ? Einstellungsseite::label(*seite) : QString();
}

QString EinstellungsSeiten::icon(const QString& raw) const
{
    const auto seite = Einstellungsseite::fromRaw(raw);
    return seite ? Einstellungsseite::icon(*seite) : QString();
}

QUrl EinstellungsSeiten::ansicht(const QString& raw) const
{
    const auto seite = Einstellungsseite::fromRaw(raw);
    return seite ? Einstellungsseite::ansicht(*seite) : QUrl();
}

bool EinstellungsSeiten::ansichtVorhanden(const QString& raw) const
{
    const auto seite = Einstellungsseite::fromRaw(raw);
    return seite && HubSeite::vorhanden(Einstellungsseite::ansicht(*seite));
}

QStringList EinstellungsSeiten::argumente(const QString& raw) const
{
    const auto seite = Einstellungsseite::fromRaw(raw);
    return seite ? Einstellungsseite::argumente(*seite) : QStringList();
}
