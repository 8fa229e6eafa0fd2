// The settings window's page catalogue and the texts that follow a setting, without a desktop.
#include "settings/EinstellungsSeite.h"
#include "settings/Einstellungsregeln.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(EinstellungsSeiteTest, ElevenPagesWithTheirTextsSymbolsAndGroupsInSidebarOrder)
{
    using S = EinstellungsSeite;
    using G = Einstellungsseite::Gruppe;
    struct Fall {
        S seite;
        const char16_t* raw;
        const char16_t* label;
        const char16_t* icon;
        G gruppe;
    };
    const Fall faelle[] = {
        {S::allgemein, u"allgemein", u"Allgemein", u"slider.horizontal.3", G::einstellungen},
        {S::system, u"system", u"System", u"laptopcomputer", G::einstellungen},
        {S::mitschreiber, u"mitschreiber", u"Mitschreiber", u"record.circle", G::einstellungen},
        {S::coding, u"coding", u"Coding", u"number", G::einstellungen},
        {S::experimentell, u"experimentell", u"Experimentell", u"flask", G::einstellungen},
        {S::verbindungen, u"verbindungen", u"Verbindungen", u"cable.connector", G::einstellungen},
        {S::mcp, u"mcp", u"MCP", u"waveform.path", G::einstellungen},
        {S::konto, u"konto", u"Konto", u"person.circle", G::konto},
        {S::team, u"team", u"Team", u"person.2", G::konto},
        {S::tarife, u"tarife", u"Tarife", u"creditcard", G::konto},
        {S::daten, u"daten", u"Daten & Privatsphäre", u"checkmark.shield", G::konto},
    };
    const QList<S> alle = Einstellungsseite::alle();
    ASSERT_EQ(alle.size(), std::size(faelle));
    for (qsizetype i = 0; i < alle.size(); ++i) {
        const Fall& f = faelle[i];
        SCOPED_TRACE(QString::fromUtf16(f.raw).toStdString());
        EXPECT_EQ(alle[i], f.seite);
        EXPECT_EQ(Einstellungsseite::raw(f.seite), QString::fromUtf16(f.raw));
        EXPECT_EQ(Einstellungsseite::fromRaw(QString::fromUtf16(f.raw)), f.seite);
        EXPECT_EQ(Einstellungsseite::label(f.seite), QString::fromUtf16(f.label));
        EXPECT_EQ(Einstellungsseite::icon(f.seite), QString::fromUtf16(f.icon));
        EXPECT_EQ(Einstellungsseite::gruppe(f.seite), f.gruppe);
    }
    EXPECT_EQ(Einstellungsseite::seiten(G::einstellungen), alle.mid(0, 7));
    EXPECT_EQ(Einstellungsseite::seiten(G::konto), alle.mid(7));
    EXPECT_EQ(Einstellungsseite::gruppenTitel(G::einstellungen), u"EINSTELLUNGEN"_s);
    EXPECT_EQ(Einstellungsseite::gruppenTitel(G::konto), u"KONTO"_s);
}

TEST(EinstellungsSeiteTest, OnlyTheElevenRawValuesNameAPage)
{
    for (const QString& text : {u""_s, u"Allgemein"_s, u"allgemein "_s, u"privatsphaere"_s, u"einstellungen"_s})
        EXPECT_FALSE(Einstellungsseite::fromRaw(text).has_value()) << text.toStdString();
    const EinstellungsSeiten katalog;
    EXPECT_EQ(katalog.label(u"unbekannt"_s), QString());
    EXPECT_EQ(katalog.ansicht(u"unbekannt"_s), QUrl());
    EXPECT_EQ(katalog.erste(), u"allgemein"_s);
}

TEST(EinstellungsSeiteTest, TheFootShowsTheApplicationsVersionOrZeroPointOne)
{
    EXPECT_EQ(Einstellungsseite::version(QString()), u"0.1"_s);
    EXPECT_EQ(Einstellungsseite::version(u"2.4.1"_s), u"2.4.1"_s);
}

TEST(EinstellungsSeiteTest, EveryPageHasAViewOfItsOwn)
{
    const EinstellungsSeiten katalog;
    for (const EinstellungsSeite seite : Einstellungsseite::alle())
        EXPECT_TRUE(katalog.ansichtVorhanden(Einstellungsseite::raw(seite))) << Einstellungsseite::raw(seite).toStdString();
    EXPECT_FALSE(katalog.ansichtVorhanden(u"keine"_s));
}

TEST(EinstellungsregelnTest, HintsFollowTheirSetting)
{
    using namespace Einstellungsregeln;
    struct Fall {
        QString ist;
        QString soll;
    };
    const Fall faelle[] = {
        {sprachHinweis(u"auto"_s), u"Automatisch erkennen"_s},
        {sprachHinweis(u"de"_s), u"Deutsch"_s},
        {sprachHinweis(u"xx"_s), u"Automatisch"_s},
        {sprachHinweis(QString()), u"Automatisch"_s},
        {einfuegeHinweis(PasteMode::clipboardOnly),
         u"Text nur in die Zwischenablage legen, du fügst selbst mit Strg+V ein"_s},
        {einfuegeHinweis(PasteMode::autoPaste),
         u"Text landet direkt am Cursor — falls kein Textfeld aktiv ist, wartet er in der Zwischenablage"_s},
        {zwischenablageHinweis(ClipboardRestore::keep),
         u"Dein diktierter Text bleibt in der Zwischenablage — die alte ist weg"_s},
        {zwischenablageHinweis(ClipboardRestore::afterPaste),
         u"Sobald du den Text einmal selbst mit Strg+V einfügst, kommt deine alte Zwischenablage zurück"_s},
        {zwischenablageHinweis(ClipboardRestore::after30),
         u"Du hast 30 Sekunden zum Nachfassen, dann kommt deine alte Zwischenablage zurück"_s},
        {zwischenablageHinweis(ClipboardRestore::immediate),
         u"Alte Zwischenablage sofort zurück — der diktierte Text ist dann nur noch im Verlauf"_s},
        {musikHinweis(DuckMode::off), u"Musik und Videos laufen unverändert weiter"_s},
        {musikHinweis(DuckMode::lower), u"Läuft leise weiter und wird danach wieder lauter"_s},
        {musikHinweis(DuckMode::mute), u"Wird komplett stummgeschaltet und danach zurückgeholt"_s},
        {kalenderHinweis(true, true),
         u"Ohne Zugriff auf den Kalender geht es nicht. Velmora liest ihn über den Evolution-Datenserver – "
         u"läuft er, und ist ein Kalender eingerichtet?"_s},
        {kalenderHinweis(false, true), kalenderHinweis(true, true)},
        {kalenderHinweis(true, false),
         u"Velmora liest nur Titel und Uhrzeit der nächsten Termine — nichts wird geschrieben, nichts verlässt den "
         u"Rechner."_s},
        {kalenderHinweis(false, false),
         u"Beim Einschalten liest Velmora den Kalender des Desktops. Vorher wird nichts gelesen."_s},
        {arbeitsbereichHinweis(u"bolvanix"_s, u"slack.com"_s), u"bolvanix.slack.com"_s},
        {arbeitsbereichHinweis(u"  "_s, u"slack.com"_s),
         u"Trag deinen Arbeitsbereich ein (z. B. bolvanix), dann öffnet „In Slack teilen“ direkt dort"_s},
        {linkHinweis(u"velmora.example"_s),
         u"Erzeugt einen Link auf velmora.example, gültig 30 Tage, jederzeit zurückziehbar. Der Ton bleibt auf "
         u"deinem Rechner."_s},
        {linkHinweis(QString()),
         u"Erzeugt einen Link, gültig 30 Tage, jederzeit zurückziehbar. Der Ton bleibt auf deinem Rechner."_s},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.ist, f.soll);

    AppConfig config;
    config.dictationShortcut = Shortcut::modifierOnly(KeyCode::rightControl);
    EXPECT_EQ(kurzbefehlHinweis(config), u"Halte "_s + config.dictationShortcut.label() + u" und sprich."_s);
}

TEST(EinstellungsregelnTest, TheCalendarBadgeHasThreeStates)
{
    using namespace Einstellungsregeln;
    struct Fall {
        bool an, erlaubt, verweigert;
        KalenderMarke marke;
    };
    const Fall faelle[] = {
        {true, true, false, KalenderMarke::haken},          {false, true, false, KalenderMarke::ausgeschaltet},
        {true, false, false, KalenderMarke::ausgeschaltet}, {false, false, false, KalenderMarke::ausgeschaltet},
        {true, false, true, KalenderMarke::abgelehnt},      {false, false, true, KalenderMarke::abgelehnt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(kalenderMarke(f.an, f.erlaubt, f.verweigert), f.marke) << f.an << f.erlaubt << f.verweigert;
}

TEST(EinstellungsregelnTest, RecordingsLeftByTheDeletionAreCountedInGerman)
{
    const std::pair<qsizetype, QString> faelle[] = {
        {1, u"1 Aufnahme konnte nicht gelöscht werden."_s},
        {2, u"2 Aufnahmen konnten nicht gelöscht werden."_s},
        {21, u"21 Aufnahmen konnten nicht gelöscht werden."_s},
    };
    for (const auto& [anzahl, satz] : faelle)
        EXPECT_EQ(Einstellungsregeln::nichtGeloescht(anzahl), satz);
}

TEST(EinstellungsregelnTest, EachRecorderRefusesTheOtherHotkeys)
{
    const Shortcut diktat = Shortcut::modifierOnly(KeyCode::rightControl);
    const Shortcut freihaendig{KeyCode::space, ModifierFlag::control | ModifierFlag::option, false};
    const Shortcut agent = Shortcut::modifierOnly(KeyCode::rightCommand);
    const Shortcut agentFrei{KeyCode::a, ModifierFlag::control | ModifierFlag::option, false};
    AppConfig verschieden;
    verschieden.dictationShortcut = diktat;
    verschieden.handsFreeShortcut = freihaendig;
    verschieden.agentShortcut = agent;
    verschieden.agentHandsFreeShortcut = agentFrei;
    AppConfig gleich = verschieden;
    gleich.handsFreeShortcut = diktat;

    struct Fall {
        const AppConfig* config;
        Shortcut eigener;
        QList<Shortcut> abgelehnt;
    };
    const Fall faelle[] = {
        {&verschieden, diktat, {freihaendig, agent, agentFrei}},
        {&verschieden, freihaendig, {diktat, agent, agentFrei}},
        {&verschieden, agent, {diktat, freihaendig, agentFrei}},
        {&verschieden, agentFrei, {diktat, freihaendig, agent}},
        {&gleich, diktat, {agent, agentFrei}},
        // Same key, other modifiers: a hotkey of its own.
        {&verschieden, Shortcut{KeyCode::space, ModifierFlag::control, false}, {diktat, freihaendig, agent, agentFrei}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Einstellungsregeln::andere(*f.config, f.eigener), f.abgelehnt) << f.eigener.label().toStdString();
}
