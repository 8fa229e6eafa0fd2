#include "settings/Einstellungshilfe.h"

#include "core/ConfigStore.h"
#include "core/DataStore.h"
#include "core/Files.h"
#include "platform/Freigaben.h"
#include "service/Installation.h"
#include "settings/Einstellungsregeln.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

Einstellungshilfe::Einstellungshilfe(QObject* parent)
    : QObject(parent)
{}

QString Einstellungshilfe::kurzbefehlHinweis(const AppConfig& config) const
{
    return Einstellungsregeln::kurzbefehlHinweis(config);
}

QString Einstellungshilfe::sprachHinweis(const QString& code) const
{
    return Einstellungsregeln::sprachHinweis(code);
}

QString Einstellungshilfe::einfuegeHinweis(const QString& modus) const
{
    return Einstellungsregeln::einfuegeHinweis(fromRawValue<PasteMode>(modus).value_or(PasteMode::autoPaste));
}

QString Einstellungshilfe::zwischenablageHinweis(const QString& wahl) const
{
    return Einstellungsregeln::zwischenablageHinweis(
        fromRawValue<ClipboardRestore>(wahl).value_or(ClipboardRestore::afterPaste));
}

QString Einstellungshilfe::musikHinweis(const QString& modus) const
{
    return Einstellungsregeln::musikHinweis(fromRawValue<DuckMode>(modus).value_or(DuckMode::lower));
}

QString Einstellungshilfe::kalenderHinweis(bool an, bool abgelehnt) const
{
    return Einstellungsregeln::kalenderHinweis(an, abgelehnt);
}

QString Einstellungshilfe::arbeitsbereichHinweis(const QString& arbeitsbereich) const
{
    return Einstellungsregeln::arbeitsbereichHinweis(arbeitsbereich, chatHost());
}

QString Einstellungshilfe::linkHinweis() const
{
    return Einstellungsregeln::linkHinweis(dienstHost());
}

QString Einstellungshilfe::mikrofonHinweis() const
{
    Freigaben& freigaben = Freigaben::aktuell();
    const QString name = freigaben.mikrofonName();
    if (!name.isEmpty())
        return name;
    switch (freigaben.mikrofon()) {
    case Freigaben::Mikrofon::eingeschraenkt:
        return u"Kein Mikrofon gefunden"_s;
    case Freigaben::Mikrofon::verweigert:
        return u"Kein Tonserver erreichbar"_s;
    case Freigaben::Mikrofon::erlaubt:
        break;
    }
    return u"Der Standard-Eingang des Systems"_s;
}

QString Einstellungshilfe::verlaufHinweis() const
{
    return u"Diktate samt Ton liegen nur in "_s + files::anzeigePfad(ConfigStore::directory()) + u'/';
}

QVariant Einstellungshilfe::kurzbefehl(const AppConfig& config, const QString& feld) const
{
    if (feld == "dictationShortcut"_L1)
        return QVariant::fromValue(config.dictationShortcut);
    if (feld == "handsFreeShortcut"_L1)
        return QVariant::fromValue(config.handsFreeShortcut);
    if (feld == "agentShortcut"_L1)
        return QVariant::fromValue(config.agentShortcut);
    if (feld == "agentHandsFreeShortcut"_L1)
        return QVariant::fromValue(config.agentHandsFreeShortcut);
    return {};
}

QVariantList Einstellungshilfe::andere(const AppConfig& config, const QString& feld) const
{
    const QVariant eigener = kurzbefehl(config, feld);
    QVariantList liste;
    if (!eigener.canConvert<Shortcut>())
        return liste;
    for (const Shortcut& s : Einstellungsregeln::andere(config, eigener.value<Shortcut>()))
        liste.append(QVariant::fromValue(s));
    return liste;
}

QVariantList Einstellungshilfe::sprachen() const
{
    QVariantList liste;
    for (const Language& sprache : AppConfig::languages())
        liste.append(QVariantMap{{u"code"_s, sprache.code}, {u"name"_s, sprache.name}});
    return liste;
}

QString Einstellungshilfe::verlaufLoeschen(DataStore* store) const
{
    if (!store)
        return u"Der Verlauf ist nicht geladen."_s;
    QString satz;
    const auto verbindung =
        connect(store, &DataStore::speichernFehlgeschlagen, this, [&satz](const QString& grund) { satz = grund; });
    const bool geschrieben = store->setHistory({});
    disconnect(verbindung);
    const QStringList uebrig = store->pruneAudio();
    QStringList fehler;
    if (!geschrieben)
        fehler.append(satz.isEmpty() ? u"history.json konnte nicht geschrieben werden."_s : satz);
    if (!uebrig.isEmpty())
        fehler.append(Einstellungsregeln::nichtGeloescht(uebrig.size()));
    return fehler.join(u' ');
}

QString Einstellungshilfe::chatHost()
{
    return Installation::laden().chatHost;
}

QString Einstellungshilfe::dienstHost()
{
    return Installation::laden().dienstBasis.host();
}
