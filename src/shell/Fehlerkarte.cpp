#include "shell/Fehlerkarte.h"

#include "core/Zeichen.h"
#include "shell/Ansichten.h"
#include "shell/Schwebekarte.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// In this order: the first found decides, so "Mikrofon-Freigabe" is about the microphone and
// "Konto … Netz" about the sign-in. A file kept aside comes first: its sentence names a folder,
// which may hold any of the other words.
constexpr std::array<std::pair<QStringView, Fehlerkarte::Art::Fall>, 14> schluesselwoerter{{
    {u"ließ sich nicht lesen", Fehlerkarte::Art::nichtLesbar},
    {u"speichern fehlgeschlagen", Fehlerkarte::Art::nichtGespeichert},
    {u"keine sprache", Fehlerkarte::Art::keineSprache},
    {u"stumm", Fehlerkarte::Art::keineSprache},
    {u"anmeld", Fehlerkarte::Art::nichtAngemeldet},
    {u"konto", Fehlerkarte::Art::nichtAngemeldet},
    {u"sitzung", Fehlerkarte::Art::nichtAngemeldet},
    {u"mikrofon", Fehlerkarte::Art::keinMikro},
    {u"bedienungshilfen", Fehlerkarte::Art::keineFreigabe},
    {u"freigabe", Fehlerkarte::Art::keineFreigabe},
    {u"internet", Fehlerkarte::Art::keinNetz},
    {u"server", Fehlerkarte::Art::keinNetz},
    {u"netz", Fehlerkarte::Art::keinNetz},
    {u"verbindung", Fehlerkarte::Art::keinNetz},
}};

const QString imVerlauf = u"die Aufnahme liegt im Verlauf und geht nicht verloren."_s;

/// The message of an unknown failure, then the assurance that the recording is kept. The session
/// ends some of its messages with a short remark of its own that the recording is in the history;
/// that remark gives way to the card's fuller one, and a message that says so elsewhere needs none.
QString unbekanntText(const QString& meldung)
{
    static const QRegularExpression bemerkung(uR"(\s*[—–-]\s*(?:die\s+)?Aufnahme\s+liegt\s+im\s+Verlauf[.!]?\s*$)"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch treffer = bemerkung.match(meldung); treffer.hasMatch()) {
        const QString davor = meldung.left(treffer.capturedStart());
        return davor.trimmed().isEmpty() ? meldung : zeichen::fortgesetzt(davor, imVerlauf);
    }
    if (meldung.contains(u"liegt im Verlauf"_s, Qt::CaseInsensitive))
        return meldung;
    return zeichen::fortgesetzt(meldung, imVerlauf);
}

Schwebekarte& karte()
{
    // Never destroyed: a card still showing at exit goes with the program.
    static auto* const karte = new Schwebekarte(12s);
    return *karte;
}

} // namespace

Fehlerkarte::Art Fehlerkarte::Art::aus(const QString& text)
{
    const QString klein = text.toLower();
    for (const auto& [wort, fall] : schluesselwoerter) {
        if (klein.contains(wort))
            return {fall, fall == nichtGespeichert || fall == nichtLesbar ? text : QString()};
    }
    return {unbekannt, text};
}

Fehlerkarte::Darstellung Fehlerkarte::darstellung(const Art& art)
{
    switch (art.fall) {
    case Art::keinNetz:
        return {u"wifi.slash"_s, u"Kein Netz erreicht"_s,
                u"Deine Aufnahme liegt vollständig im Verlauf — dort kannst du sie jederzeit erneut erkennen lassen."_s,
                u"Im Verlauf öffnen"_s, Ziel::verlauf};
    case Art::nichtAngemeldet:
        return {u"person.crop.circle.badge.questionmark"_s, u"Nicht angemeldet"_s,
                u"Für die Cloud-Erkennung braucht Velmora dein Konto. Die Aufnahme liegt so lange im Verlauf."_s,
                u"Jetzt anmelden"_s, Ziel::einstellungen};
    case Art::keinMikro:
        // The Linux desktop asks no permission for the microphone: one is missing or did not start.
        return {u"mic.slash"_s, u"Kein Mikrofon bereit"_s,
                u"Velmora hört kein Mikrofon. Welches Mikrofon es nimmt, wählst du in den Toneinstellungen."_s,
                u"Toneinstellungen öffnen"_s, Ziel::mikrofon};
    case Art::keineFreigabe:
        return {u"hand.raised"_s, u"Freigabe fehlt"_s,
                u"Ohne Bedienungshilfen kann Velmora weder die Taste hören noch Text einfügen."_s,
                u"Freigabe erteilen"_s, Ziel::bedienungshilfen};
    case Art::keineSprache:
        return {u"waveform"_s, u"Nichts gehört"_s,
                u"In der Aufnahme war keine Sprache zu finden. Sie liegt trotzdem im Verlauf."_s,
                u"Im Verlauf öffnen"_s, Ziel::verlauf};
    case Art::nichtGespeichert:
        // Nothing was recorded here: no word of the history. The user can only make room.
        return {u"exclamationmark.triangle"_s, u"Nicht gespeichert"_s,
                art.meldung + u". Die zuletzt gespeicherte Fassung bleibt erhalten."_s, u"Verstanden"_s,
                Ziel::keines};
    case Art::nichtGeoeffnet:
        // Nothing of a recording either: the user only learns what to do instead.
        return {u"exclamationmark.triangle"_s, u"Nicht geöffnet"_s, art.meldung, u"Verstanden"_s, Ziel::keines};
    case Art::nichtLesbar: {
        // Nothing is lost: the user learns where the file is now. The copy's name is longer than a
        // line of the card and has no place to break ("-" before a digit is none): it may break
        // after its hyphens rather than before its last letter.
        QString text = art.meldung;
        text.replace(u"-"_s, u"-\u200B"_s);
        return {u"exclamationmark.triangle"_s, u"Nicht lesbar"_s, text, u"Verstanden"_s, Ziel::keines};
    }
    case Art::unbekannt:
        break;
    }
    return {u"exclamationmark.triangle"_s, u"Das hat nicht geklappt"_s, unbekanntText(art.meldung),
            u"Im Verlauf öffnen"_s, Ziel::verlauf};
}

QString Fehlerkarte::gekuerzt(QStringView meldung, qsizetype hoechstens)
{
    if (meldung.size() <= hoechstens)
        return meldung.toString();
    const QString auslassung = u"…"_s;
    const qsizetype spaetestens = std::max<qsizetype>(hoechstens - auslassung.size(), 0);
    // The finder reads up to the end of the code point after the latest cut: enough to tell whether
    // a character ends there, and no more of a message of megabytes.
    const qsizetype danach = meldung.at(spaetestens).isHighSurrogate() ? 2 : 1;
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, meldung.left(spaetestens + danach));
    grenzen.setPosition(spaetestens);
    qsizetype schnitt = grenzen.isAtBoundary() ? spaetestens : grenzen.toPreviousBoundary();
    if (schnitt <= 0) {
        // A single character longer than the card (a letter under thousands of accents): cut
        // between two code points.
        schnitt = spaetestens;
        if (schnitt > 0 && meldung.at(schnitt - 1).isHighSurrogate())
            --schnitt;
    }
    while (schnitt > 0 && meldung.at(schnitt - 1).isSpace())
        --schnitt;
    return meldung.left(schnitt).toString() + auslassung;
}

void Fehlerkarte::zeigen(const QString& meldung)
{
    // The card shows a sentence or two: a message of megabytes would be laid out in full.
    zeigeArt(Art::aus(gekuerzt(meldung)));
}

void Fehlerkarte::nichtGeoeffnet(const QString& satz)
{
    zeigeArt(Art{Art::nichtGeoeffnet, gekuerzt(satz)});
}

void Fehlerkarte::zeigeArt(const Art& art)
{
    const Darstellung d = darstellung(art);
    // The card before goes first, also when the new one cannot be made.
    karte().schliesse();
    QQuickItem* ansicht = Ansichten::erzeuge(
        u"FehlerAnsicht"_s,
        {{u"symbol"_s, d.symbol}, {u"titel"_s, d.titel}, {u"text"_s, d.text}, {u"knopf"_s, d.knopf}});
    if (!ansicht)
        return;
    Ansichten::beiSignal(ansicht, SIGNAL(tat()), [ziel = d.ziel] { tat(ziel); });
    Ansichten::beiSignal(ansicht, SIGNAL(schliessen()), [] { schliessen(); });
    karte().zeige(ansicht);
}

void Fehlerkarte::schliessen()
{
    karte().schliesse();
}

FloatingPanel* Fehlerkarte::panel()
{
    return karte().panel();
}

void Fehlerkarte::setzeZeitgeber(std::shared_ptr<Zeitgeber> zeitgeber)
{
    karte().setzeZeitgeber(std::move(zeitgeber));
}

void Fehlerkarte::tat(Ziel ziel)
{
    schliessen();
    // A copy: the callback may install another one while it runs.
    std::function<void()> oeffnen;
    switch (ziel) {
    case Ziel::verlauf:
        oeffnen = verlaufOeffnen;
        break;
    case Ziel::einstellungen:
        oeffnen = einstellungenOeffnen;
        break;
    case Ziel::mikrofon:
        oeffnen = mikrofonEinstellungenOeffnen;
        break;
    case Ziel::bedienungshilfen:
        // X11 has no trust prompt of its own: the settings are where the user grants it.
        oeffnen = bedienungshilfenOeffnen;
        break;
    case Ziel::keines:
        break;
    }
    if (oeffnen)
        oeffnen();
}
