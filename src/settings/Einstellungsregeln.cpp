#include "settings/Einstellungsregeln.h"

#include "core/Gebiet.h"

using namespace Qt::StringLiterals;

namespace Einstellungsregeln {

QString kurzbefehlHinweis(const AppConfig& config)
{
    return u"Halte "_s + config.dictationShortcut.label() + u" und sprich."_s;
}

QString sprachHinweis(const QString& code)
{
    for (const Language& sprache : AppConfig::languages()) {
        if (sprache.code == code)
            return sprache.name;
    }
    return u"Automatisch"_s;
}

QString einfuegeHinweis(PasteMode modus)
{
    switch (modus) {
    case PasteMode::clipboardOnly:
        return u"Text nur in die Zwischenablage legen, du fügst selbst mit Strg+V ein"_s;
    case PasteMode::autoPaste:
        break;
    }
    return u"Text landet direkt am Cursor — falls kein Textfeld aktiv ist, wartet er in der Zwischenablage"_s;
}

QString zwischenablageHinweis(ClipboardRestore wahl)
{
    switch (wahl) {
    case ClipboardRestore::keep:
        return u"Dein diktierter Text bleibt in der Zwischenablage — die alte ist weg"_s;
    case ClipboardRestore::afterPaste:
        return u"Sobald du den Text einmal selbst mit Strg+V einfügst, kommt deine alte Zwischenablage zurück"_s;
    case ClipboardRestore::after30:
        return u"Du hast 30 Sekunden zum Nachfassen, dann kommt deine alte Zwischenablage zurück"_s;
    case ClipboardRestore::immediate:
        break;
    }
    return u"Alte Zwischenablage sofort zurück — der diktierte Text ist dann nur noch im Verlauf"_s;
}

QString musikHinweis(DuckMode modus)
{
    switch (modus) {
    case DuckMode::off:
        return u"Musik und Videos laufen unverändert weiter"_s;
    case DuckMode::lower:
        return u"Läuft leise weiter und wird danach wieder lauter"_s;
    case DuckMode::mute:
        break;
    }
    return u"Wird komplett stummgeschaltet und danach zurückgeholt"_s;
}

QString kalenderHinweis(bool an, bool abgelehnt)
{
    if (abgelehnt)
        return u"Ohne Zugriff auf den Kalender geht es nicht. Velmora liest ihn über den Evolution-Datenserver – "
               u"läuft er, und ist ein Kalender eingerichtet?"_s;
    if (an)
        return u"Velmora liest nur Titel und Uhrzeit der nächsten Termine — nichts wird geschrieben, nichts "
               u"verlässt den Rechner."_s;
    return u"Beim Einschalten liest Velmora den Kalender des Desktops. Vorher wird nichts gelesen."_s;
}

KalenderMarke kalenderMarke(bool an, bool erlaubt, bool verweigert)
{
    if (an && erlaubt)
        return KalenderMarke::haken;
    return verweigert ? KalenderMarke::abgelehnt : KalenderMarke::ausgeschaltet;
}

QString arbeitsbereichHinweis(const QString& arbeitsbereich, const QString& chatHost)
{
    const QString name = arbeitsbereich.trimmed();
    if (name.isEmpty())
        return u"Trag deinen Arbeitsbereich ein (z. B. bolvanix), dann öffnet „In Slack teilen“ direkt dort"_s;
    return name + u'.' + chatHost;
}

QString linkHinweis(const QString& dienstHost)
{
    const QString auf = dienstHost.isEmpty() ? QString() : u" auf "_s + dienstHost;
    return u"Erzeugt einen Link"_s + auf
           + u", gültig 30 Tage, jederzeit zurückziehbar. Der Ton bleibt auf deinem Rechner."_s;
}

QList<Shortcut> andere(const AppConfig& config, const Shortcut& eigener)
{
    QList<Shortcut> liste;
    for (const Shortcut& s :
         {config.dictationShortcut, config.handsFreeShortcut, config.agentShortcut, config.agentHandsFreeShortcut}) {
        if (!(s == eigener))
            liste.append(s);
    }
    return liste;
}

QString nichtGeloescht(qsizetype anzahl)
{
    return gebiet::anzahl(anzahl, u"Aufnahme konnte"_s, u"Aufnahmen konnten"_s) + u" nicht gelöscht werden."_s;
}

} // namespace Einstellungsregeln
