// The error card's rules without a desktop: which kind a message is, what each kind shows and
// where its button leads.
#include "shell/Fehlerkarte.h"

#include "core/Beiseite.h"
#include "core/Fehler.h"
#include "core/Schreibergebnis.h"
#include "service/APIError.h"
#include "service/UrlFehler.h"
#include "session/SessionController.h"
#include "shell/Symbole.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

using Art = Fehlerkarte::Art;
using Ziel = Fehlerkarte::Ziel;

// The remark the session puts after a failure whose recording it kept.
const QString imVerlauf = u" — Aufnahme liegt im Verlauf"_s;

QString satz(const std::exception& fehler)
{
    return SessionController::verstaendlich(fehler);
}

struct Fall {
    QString meldung;
    Art::Fall art;
};

} // namespace

void PrintTo(const Fehlerkarte::Art& art, std::ostream* out)
{
    *out << "Art{" << int(art.fall) << ", \"" << art.meldung.toStdString() << "\"}";
}

TEST(FehlerkarteTest, TheSessionsSentencesFindTheirKind)
{
    const std::vector<Fall> faelle{
        // What the session itself says.
        {u"Keine Sprache erkannt"_s + imVerlauf, Art::keineSprache},
        {u"Verarbeitung hing"_s + imVerlauf, Art::unbekannt},
        // The failures it words, as they reach the card.
        {satz(UrlFehler(UrlFehler::offline)), Art::keinNetz},
        {satz(UrlFehler(UrlFehler::zeitUeberschritten)) + imVerlauf, Art::keinNetz},
        {satz(UrlFehler(UrlFehler::hostNichtGefunden)), Art::keinNetz},
        {satz(UrlFehler(UrlFehler::verbindungVerloren)) + imVerlauf, Art::keinNetz},
        {satz(UrlFehler(-1020)), Art::keinNetz},
        {satz(UrlFehler(-1011)), Art::keinNetz},
        {satz(APIError::notSignedIn()) + imVerlauf, Art::nichtAngemeldet},
        {satz(APIError::http(401, u"abgelaufen"_s)), Art::nichtAngemeldet},
        {satz(APIError::http(500, u"kaputt"_s)) + imVerlauf, Art::keinNetz},
        {satz(APIError::parse()) + imVerlauf, Art::unbekannt},
        // The recorder's own failures when a take cannot start.
        {satz(DomainFehler(u"Drovanta"_s, 1, u"Kein Mikrofon verfügbar"_s)), Art::keinMikro},
        {u"Mikrofon nicht bereit — bitte nochmal versuchen"_s, Art::keinMikro},
        {satz(DomainFehler(u"Drovanta"_s, 2, u"Audioformat-Fehler"_s)), Art::unbekannt},
        {u"Kein Schlüsselbund verfügbar: die Anmeldung kann nicht gespeichert werden."_s, Art::nichtAngemeldet},
        {satz(std::runtime_error("")), Art::unbekannt},
    };
    for (const auto& [meldung, art] : faelle) {
        SCOPED_TRACE(meldung.toStdString());
        const Art gefunden = Art::aus(meldung);
        EXPECT_EQ(gefunden.fall, art);
        // Only an unknown failure keeps its message, unchanged.
        EXPECT_EQ(gefunden.meldung, art == Art::unbekannt ? meldung : QString());
    }
}

TEST(FehlerkarteTest, TheFirstKeywordDecidesWhateverItsCase)
{
    const std::vector<Fall> faelle{
        {u"Mikrofon-Freigabe fehlt"_s, Art::keinMikro},
        {u"Freigabe für das Mikrofon fehlt"_s, Art::keinMikro},
        {u"Konto über das Netz nicht erreichbar"_s, Art::nichtAngemeldet},
        {u"Sitzung abgelaufen"_s, Art::nichtAngemeldet},
        {u"Die VERBINDUNG riss ab"_s, Art::keinNetz},
        {u"SeRvEr schweigt"_s, Art::keinNetz},
        {u"NETZ"_s, Art::keinNetz},
        {u"Stumm: Keine Sprache, kein Netz"_s, Art::keineSprache},
        {u"Bedienungshilfen aus"_s, Art::keineFreigabe},
        {u"Internet weg"_s, Art::keinNetz},
    };
    for (const auto& [meldung, art] : faelle)
        EXPECT_EQ(Art::aus(meldung), (Art{art, {}})) << meldung.toStdString();
    // Not lower-cased.
    EXPECT_EQ(Art::aus(u"Etwas ging SCHIEF"_s), (Art{Art::unbekannt, u"Etwas ging SCHIEF"_s}));
    EXPECT_EQ(Art::aus(QString()), (Art{Art::unbekannt, QString()}));
}

TEST(FehlerkarteTest, EachKindHasItsCard)
{
    using D = Fehlerkarte::Darstellung;
    const std::vector<std::pair<Art, D>> faelle{
        {{Art::keinNetz, {}},
         {u"wifi.slash"_s, u"Kein Netz erreicht"_s,
          u"Deine Aufnahme liegt vollständig im Verlauf — dort kannst du sie jederzeit erneut erkennen lassen."_s,
          u"Im Verlauf öffnen"_s, Ziel::verlauf}},
        {{Art::nichtAngemeldet, {}},
         {u"person.crop.circle.badge.questionmark"_s, u"Nicht angemeldet"_s,
          u"Für die Cloud-Erkennung braucht Velmora dein Konto. Die Aufnahme liegt so lange im Verlauf."_s,
          u"Jetzt anmelden"_s, Ziel::einstellungen}},
        {{Art::keinMikro, {}},
         {u"mic.slash"_s, u"Kein Mikrofon bereit"_s,
          u"Velmora hört kein Mikrofon. Welches Mikrofon es nimmt, wählst du in den Toneinstellungen."_s,
          u"Toneinstellungen öffnen"_s, Ziel::mikrofon}},
        {{Art::keineFreigabe, {}},
         {u"hand.raised"_s, u"Freigabe fehlt"_s,
          u"Ohne Bedienungshilfen kann Velmora weder die Taste hören noch Text einfügen."_s, u"Freigabe erteilen"_s,
          Ziel::bedienungshilfen}},
        {{Art::keineSprache, {}},
         {u"waveform"_s, u"Nichts gehört"_s,
          u"In der Aufnahme war keine Sprache zu finden. Sie liegt trotzdem im Verlauf."_s, u"Im Verlauf öffnen"_s,
          Ziel::verlauf}},
        {{Art::unbekannt, u"Etwas ging schief"_s},
         {u"exclamationmark.triangle"_s, u"Das hat nicht geklappt"_s,
          u"Etwas ging schief — die Aufnahme liegt im Verlauf und geht nicht verloren."_s, u"Im Verlauf öffnen"_s,
          Ziel::verlauf}},
        {{Art::nichtLesbar,
          u"„rules.json“ ließ sich nicht lesen und liegt jetzt beiseite als „rules.unlesbar-1.json“ in ~."_s},
         {u"exclamationmark.triangle"_s, u"Nicht lesbar"_s,
          u"„rules.json“ ließ sich nicht lesen und liegt jetzt beiseite als „rules.unlesbar-\u200B1.json“ in ~."_s,
          u"Verstanden"_s, Ziel::keines}},
        {{Art::nichtGespeichert, u"Speichern fehlgeschlagen: kein Platz auf dem Datenträger"_s},
         {u"exclamationmark.triangle"_s, u"Nicht gespeichert"_s,
          u"Speichern fehlgeschlagen: kein Platz auf dem Datenträger. Die zuletzt gespeicherte Fassung bleibt erhalten."_s,
          u"Verstanden"_s, Ziel::keines}},
    };
    for (const auto& [art, erwartet] : faelle) {
        const D d = Fehlerkarte::darstellung(art);
        SCOPED_TRACE(d.titel.toStdString());
        EXPECT_EQ(d.symbol, erwartet.symbol);
        EXPECT_EQ(d.titel, erwartet.titel);
        EXPECT_EQ(d.text, erwartet.text);
        EXPECT_EQ(d.knopf, erwartet.knopf);
        EXPECT_EQ(d.ziel, erwartet.ziel);
        // Every symbol is drawn.
        EXPECT_EQ(Symbole::glyphe(d.symbol).size(), 1);
    }
}

TEST(FehlerkarteTest, AnUnknownFailureSaysOnceThatTheRecordingIsKept)
{
    const QString zusage = u" — die Aufnahme liegt im Verlauf und geht nicht verloren."_s;
    const std::vector<std::pair<QString, QString>> faelle{
        {u"Audioformat-Fehler"_s, u"Audioformat-Fehler"_s + zusage},
        // The session's own short remark gives way to the card's.
        {u"Verarbeitung hing"_s + imVerlauf, u"Verarbeitung hing"_s + zusage},
        {satz(APIError::parse()) + imVerlauf, u"Antwort konnte nicht gelesen werden"_s + zusage},
        {satz(std::runtime_error("")) + imVerlauf, u"Unbekannter Fehler"_s + zusage},
        {u"Verarbeitung hing – die Aufnahme liegt im Verlauf."_s, u"Verarbeitung hing"_s + zusage},
        // The sentence goes on after the dash: its full stop goes, other marks stay.
        {u"Die Adresse des Dienstes ist nicht eingerichtet oder ungültig."_s + imVerlauf,
         u"Die Adresse des Dienstes ist nicht eingerichtet oder ungültig"_s + zusage},
        {u"Das Format ist ungültig."_s, u"Das Format ist ungültig"_s + zusage},
        {u"Wer hat das gesagt?"_s, u"Wer hat das gesagt?"_s + zusage},
        {u"Es dauert …"_s, u"Es dauert …"_s + zusage},
        {u"Es dauert..."_s, u"Es dauert..."_s + zusage},
        // A message that says so in its own way keeps its words.
        {u"Die Aufnahme liegt im Verlauf, das Einfügen schlug fehl"_s,
         u"Die Aufnahme liegt im Verlauf, das Einfügen schlug fehl"_s},
        {u" — Aufnahme liegt im Verlauf"_s, u" — Aufnahme liegt im Verlauf"_s},
        // "im Verlauf" in another sense is no such remark.
        {u"Abbruch im Verlauf der Umwandlung"_s, u"Abbruch im Verlauf der Umwandlung"_s + zusage},
    };
    for (const auto& [meldung, text] : faelle) {
        const Art art = Art::aus(meldung);
        ASSERT_EQ(art.fall, Art::unbekannt) << meldung.toStdString();
        const QString gezeigt = Fehlerkarte::darstellung(art).text;
        EXPECT_EQ(gezeigt, text);
        EXPECT_LE(gezeigt.count(u"liegt im Verlauf"_s, Qt::CaseInsensitive), 1) << gezeigt.toStdString();
    }
}

TEST(FehlerkarteTest, EveryFailedSaveHasTheSaveCardWithItsOwnCause)
{
    for (const int fehlernummer : {ENOSPC, EFBIG, EDQUOT, EROFS, EACCES, EIO, ENOTDIR, 0}) {
        const QString meldung = Schreibergebnis::fehlgeschlagen(fehlernummer).satz();
        SCOPED_TRACE(meldung.toStdString());
        const Art art = Art::aus(meldung);
        EXPECT_EQ(art, (Art{Art::nichtGespeichert, meldung}));
        // Nothing was recorded: the card speaks of no recording.
        const Fehlerkarte::Darstellung d = Fehlerkarte::darstellung(art);
        EXPECT_TRUE(d.text.startsWith(meldung));
        EXPECT_FALSE(d.text.contains(u"Verlauf"_s));
        EXPECT_EQ(d.ziel, Ziel::keines);
    }
}

// The card shows a sentence or two: a longer message is cut after its last whole character as the
// user sees it, with "…", and the whole stays within the limit.
TEST(FehlerkarteTest, ALongMessageIsCutAfterAWholeCharacter)
{
    const QString lachen = u"\U0001F600"_s;                                 // a surrogate pair
    const QString familie = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s; // one character of 8 code units
    const QString akzent = u"\u0301"_s;                                     // combining, on the letter before
    const QString tremolo = u"\U0001D167"_s;                                // combining, a surrogate pair
    struct Schnitt {
        const char* was;
        QString meldung;
        qsizetype hoechstens;
        QString erwartet;
    };
    const std::vector<Schnitt> faelle{
        {"short: unchanged", u"Kein Netz"_s, 10, u"Kein Netz"_s},
        {"as long as the limit: unchanged", u"0123456789"_s, 10, u"0123456789"_s},
        {"one longer: cut with the ellipsis inside the limit", u"0123456789A"_s, 10, u"012345678…"_s},
        {"a pair of surrogates stays whole", u"01234567"_s + lachen + u"9"_s, 10, u"01234567…"_s},
        {"a letter keeps its accent", u"01234567e"_s + akzent + u"X"_s, 10, u"01234567…"_s},
        {"a family of emoji stays whole", u"012"_s + familie + u"xyz"_s, 10, u"012…"_s},
        {"a family ending at the cut is kept", u"0"_s + familie + u"xyz"_s, 10, u"0"_s + familie + u"…"_s},
        {"spaces before the cut go", u"01234567  9ABC"_s, 10, u"01234567…"_s},
        // One character longer than the limit can only be cut between code points, never inside one.
        {"one endless character: between code points", u"a"_s + tremolo.repeated(10), 11,
         u"a"_s + tremolo.repeated(4) + u"…"_s},
    };
    for (const Schnitt& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const QString gekuerzt = Fehlerkarte::gekuerzt(fall.meldung, fall.hoechstens);
        EXPECT_EQ(gekuerzt, fall.erwartet);
        EXPECT_LE(gekuerzt.size(), fall.hoechstens);
    }

    // A message of a megabyte: the card's own limit.
    const QString megabyte = u"Etwas ist schiefgegangen. "_s.repeated(40000);
    const QString gekuerzt = Fehlerkarte::gekuerzt(megabyte);
    EXPECT_LE(gekuerzt.size(), Fehlerkarte::hoechsteLaenge);
    EXPECT_GE(gekuerzt.size(), Fehlerkarte::hoechsteLaenge - 30);
    EXPECT_TRUE(megabyte.startsWith(gekuerzt.chopped(1)));
    EXPECT_TRUE(gekuerzt.endsWith(u"…"_s));
}

TEST(FehlerkarteTest, AFileKeptAsideHasItsCardWhateverItsFolderIsCalled)
{
    // Folders named like other kinds' keywords.
    for (const QString& ordner : {u"/home/netz"_s, u"/srv/konto/Speichern fehlgeschlagen"_s, u"/tmp/mikrofon"_s}) {
        const QString satz = Beiseite::satz(ordner + u"/history.json"_s, ordner + u"/history.unlesbar-2.json"_s);
        SCOPED_TRACE(satz.toStdString());
        EXPECT_EQ(satz,
                  u"„history.json“ ließ sich nicht lesen und liegt jetzt beiseite als „history.unlesbar-2.json“ in "_s
                      + ordner + u"."_s);
        const Art art = Art::aus(satz);
        EXPECT_EQ(art, (Art{Art::nichtLesbar, satz}));
        // Nothing of a recording: the user learns where the file is, its long name breaking after a hyphen.
        const Fehlerkarte::Darstellung d = Fehlerkarte::darstellung(art);
        EXPECT_EQ(d.text, QString(satz).replace(u"unlesbar-"_s, u"unlesbar-\u200B"_s));
        EXPECT_EQ(d.ziel, Ziel::keines);
    }
}
