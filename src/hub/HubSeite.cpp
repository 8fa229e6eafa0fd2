#include "hub/HubSeite.h"

#include "meetings/Mitschreiber.h"

#include <QQmlEngine>

#include <QFile>
#include <QQmlEngine>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace HubSeite {

namespace {

/// What the catalogue knows of one page.
struct Eintrag {
    Seite seite;
    QString titel;
    QLatin1StringView symbol;
    QLatin1StringView modul; ///< the QML module of the view, its folder under "qrc:/Velmora/"
    QLatin1StringView ansicht;
    QStringList argumente;
};

// In the order of the enumeration: a page's entry is found by its case's value.
const QList<Eintrag>& katalog()
{
    static const QList<Eintrag> eintraege{
        {Seite::diktat,
         u"Diktat"_s,
         "mic"_L1,
         "Insights"_L1,
         "DiktatSeite"_L1,
         {u"app"_s, u"store"_s, u"oeffneUebung"_s}},
        {Seite::mitschreiber,
         u"Mitschreiber"_s,
         "record.circle"_L1,
         "Notes"_L1,
         "MitschreiberSeite"_L1,
         {u"app"_s, u"ablage"_s, u"schreiber"_s, u"kalender"_s}},
        {Seite::notizzettel, u"Notizzettel"_s, "note.text"_L1, "Notes"_L1, "NotizzettelSeite"_L1, {u"ablage"_s}},
        {Seite::politur, u"Politur"_s, "bolt"_L1, "Personalisation"_L1, "PoliturSeite"_L1, {u"app"_s}},
        {Seite::woerterbuch,
         u"Wörterbuch"_s,
         "book.closed"_L1,
         "Personalisation"_L1,
         "WoerterbuchSeite"_L1,
         {u"store"_s}},
        {Seite::bausteine, u"Bausteine"_s, "scissors"_L1, "Personalisation"_L1, "BausteineSeite"_L1, {u"store"_s}},
        {Seite::stil, u"Stil"_s, "textformat"_L1, "Personalisation"_L1, "StilSeite"_L1, {}},
        {Seite::umformer, u"Umformer"_s, "wand.and.rays"_L1, "Personalisation"_L1, "UmformerSeite"_L1, {u"store"_s}},
        {Seite::einblicke, u"Einblicke"_s, "chart.bar"_L1, "Insights"_L1, "EinblickeSeite"_L1, {u"app"_s, u"store"_s}},
    };
    return eintraege;
}

const Eintrag& eintrag(Seite seite)
{
    return katalog().at(qsizetype(seite));
}

} // namespace

QList<Seite> alle()
{
    const auto faelle = allCases<Seite>();
    return {faelle.begin(), faelle.end()};
}

std::optional<Seite> fromRaw(QStringView raw)
{
    return fromRawValue<Seite>(raw);
}

QString raw(Seite seite)
{
    return rawValue(seite);
}

QString titel(Seite seite)
{
    return eintrag(seite).titel;
}

QString symbol(Seite seite)
{
    return eintrag(seite).symbol;
}

const QList<Gruppe>& gruppen()
{
    static const QList<Gruppe> liste{
        {u"Festhalten"_s, {Seite::diktat, Seite::mitschreiber, Seite::notizzettel}},
        {u"Anpassen"_s, {Seite::politur, Seite::woerterbuch, Seite::bausteine, Seite::stil, Seite::umformer}},
        {u"Auswerten"_s, {Seite::einblicke}},
    };
    return liste;
}

QUrl ansicht(Seite seite)
{
    const Eintrag& e = eintrag(seite);
    return QUrl(u"qrc:/Velmora/%1/%2.qml"_s.arg(e.modul, e.ansicht));
}

bool vorhanden(const QUrl& adresse)
{
    return adresse.scheme() == "qrc"_L1 && QFile::exists(u':' + adresse.path());
}

QStringList argumente(Seite seite)
{
    return eintrag(seite).argumente;
}

} // namespace HubSeite

HubSeiten::HubSeiten(QObject* parent)
    : QObject(parent)
{}

QStringList HubSeiten::alle() const
{
    QStringList raws;
    for (const HubSeite::Seite seite : HubSeite::alle())
        raws.append(HubSeite::raw(seite));
    return raws;
}

QVariantList HubSeiten::gruppen() const
{
    QVariantList liste;
    for (const HubSeite::Gruppe& gruppe : HubSeite::gruppen()) {
        QStringList seiten;
        for (const HubSeite::Seite seite : gruppe.seiten)
            seiten.append(HubSeite::raw(seite));
        liste.append(QVariantMap{{u"titel"_s, gruppe.titel}, {u"seiten"_s, seiten}});
    }
    return liste;
}

QString HubSeiten::erste() const
{
    return HubSeite::raw(HubSeite::Seite::diktat);
}

bool HubSeiten::istSeite(const QString& raw) const
{
    return HubSeite::fromRaw(raw).has_value();
}

QString HubSeiten::titel(const QString& raw) const
{
    const auto seite = HubSeite::fromRaw(raw);
    return seite ? HubSeite::titel(*seite) : QString();
}

QString HubSeiten::symbol(const QString& raw) const
{
    const auto seite = HubSeite::fromRaw(raw);
    return seite ? HubSeite::symbol(*seite) : QString();
}

QUrl HubSeiten::ansicht(const QString& raw) const
{
    const auto seite = HubSeite::fromRaw(raw);
    return seite ? HubSeite::ansicht(*seite) : QUrl();
}

bool HubSeiten::ansichtVorhanden(const QString& raw) const
{
    const auto seite = HubSeite::fromRaw(raw);
    return seite && HubSeite::vorhanden(HubSeite::ansicht(*seite));
}

QStringList HubSeiten::argumente(const QString& raw) const
{
    const auto seite = HubSeite::fromRaw(raw);
    return seite ? HubSeite::argumente(*seite) : QStringList();
}

Mitschreiber* HubSeiten::notizSchreiber() const
{
    Mitschreiber* schreiber = Mitschreiber::geteilt();
    QQmlEngine::setObjectOwnership(schreiber, QQmlEngine::CppOwnership);
    return schreiber;
}

NotizStore* HubSeiten::notizAblage() const
{
    // An object without a parent returned to QML becomes the JavaScript engine's, which would
    // collect the shared store and leave every later caller a dangling pointer.
    NotizStore* ablage = NotizStore::geteilt();
    QQmlEngine::setObjectOwnership(ablage, QQmlEngine::CppOwnership);
    // A notes page opened before the start read the notes reads them now; it lists them once read.
    ablage->laden();
    return ablage;
}
