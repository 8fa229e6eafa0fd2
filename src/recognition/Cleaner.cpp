#include "recognition/Cleaner.h"

#include "core/Gebiet.h"
#include "core/DataStore.h"
#include "core/Parallel.h"
#include "core/Statistik.h"
#include "core/UserDefaults.h"
#include "core/Zeichen.h"
#include "platform/Zwischenablage.h"
#include "recognition/AppKategorie.h"
#include "recognition/LokalesLLM.h"
#include "recognition/SofortPolitur.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// Code editors and terminals: the macOS bundle ids and the Linux desktop ids (see AppKategorie).
const QStringList codeEditoren{
    u"com.microsoft.VSCode"_s, u"com.todesktop.230313mzl4w4u92"_s, u"com.exafunction.windsurf"_s,
    u"com.apple.dt.Xcode"_s, u"com.jetbrains.intellij"_s, u"com.googlecode.iterm2"_s, u"com.apple.Terminal"_s,
    // Linux: editors and IDEs
    u"code"_s, u"code-oss"_s, u"com.visualstudio.code"_s, u"codium"_s, u"com.vscodium.codium"_s, u"cursor"_s,
    u"windsurf"_s, u"jetbrains-idea"_s, u"jetbrains-idea-ce"_s, u"com.jetbrains.IntelliJ-IDEA-Community"_s,
    u"com.jetbrains.IntelliJ-IDEA-Ultimate"_s, u"jetbrains-pycharm"_s, u"jetbrains-pycharm-ce"_s,
    u"com.jetbrains.PyCharm-Community"_s, u"jetbrains-clion"_s, u"jetbrains-webstorm"_s, u"jetbrains-goland"_s,
    u"jetbrains-rider"_s, u"jetbrains-phpstorm"_s,
    // Linux: terminals
    u"org.gnome.Terminal"_s, u"org.gnome.Console"_s, u"org.gnome.Ptyxis"_s, u"org.kde.konsole"_s, u"xfce4-terminal"_s,
    u"xterm"_s, u"kitty"_s, u"Alacritty"_s, u"org.wezfurlong.wezterm"_s, u"com.mitchellh.ghostty"_s, u"terminator"_s,
    u"com.gexperts.Tilix"_s};

const QString prompt1 =
    u"Du bist die unsichtbare Nachbearbeitung eines Diktier-Tools. Du bekommst ein rohes Sprach-Transkript und gibst den fertigen Text zurück, der an der Cursor-Position eingefügt wird.\n\nDeine Aufgaben:\n"_s;
const QString promptAufgaben =
    u"- Interpunktion und Groß-/Kleinschreibung korrigieren, sinnvolle Absätze setzen.\n- Gesprochene Befehle umsetzen: „neue Zeile”/„neuer Absatz” → Zeilenumbruch, „Komma”/„Punkt”/„Fragezeichen” als Satzzeichen, wenn sie offensichtlich als Befehl gemeint sind.\n- Die Sprache des Transkripts beibehalten. Nichts hinzuerfinden, nichts weglassen, nicht zusammenfassen."_s;
const QString promptLight =
    u"\nWICHTIG — Zurückhaltung: Der Wortlaut des Nutzers ist heilig. Ändere KEINE Wortwahl, KEINE Satzstellung, KEINEN Stil. Entferne nur eindeutige Verzögerungslaute („ähm”, „äh”, „mh”). Wenn du unsicher bist, lass es stehen."_s;
const QString promptStandard =
    u"\n- Füllwörter und Verzögerungslaute entfernen („ähm”, „äh”, „halt”, „quasi”, „sozusagen” — nur wenn sie reine Füllwörter sind).\n- Selbstkorrekturen anwenden: bei „nein, ich meine …” / „ne, warte …” gilt die letzte Fassung.\n- Wortwahl und Satzbau ansonsten unverändert lassen — du putzt, du schreibst nicht um."_s;
const QString promptStrong =
    u"\n- Füllwörter, Verzögerungslaute und Wortwiederholungen entfernen.\n- Selbstkorrekturen anwenden: die letzte Fassung gilt.\n- Holprige Sätze glätten und den Ton an die Ziel-App anpassen — aber Inhalt, Aussage und Persönlichkeit des Nutzers vollständig bewahren."_s;
const QString promptAntwort =
    u"\n\nAntworte AUSSCHLIESSLICH mit dem fertigen Text. Keine Anführungszeichen drumherum, keine Erklärungen, kein Kommentar."_s;

const QString agentPersona =
    u"Du bist Nufo, ein blitzschneller Sprach-Assistent auf dem Linux-Desktop. Der Nutzer spricht einen Befehl, du lieferst das fertige Ergebnis — einen Text, den er direkt einfügen kann.\n\nBeispiele: etwas verfassen (E-Mail, Nachricht, Liste), umformulieren, übersetzen, zusammenfassen, beantworten, formatieren.\n\nRegeln:\n- Antworte NUR mit dem Ergebnis. Keine Vorrede, keine Erklärung deiner Schritte, kein „Hier ist …”. Der Text wird direkt eingefügt.\n- Antworte in der Sprache des Befehls, außer der Befehl verlangt eine andere.\n- Wenn sich der Befehl auf „das”/„den Text” bezieht, ist der Zwischenablage-Inhalt gemeint.\n- Fehlt dir eine Information, die du unmöglich erraten kannst (z. B. worum es in einer E-Mail gehen soll), stelle GENAU EINE kurze, konkrete Rückfrage — in einem Satz, ohne Aufzählung. Sobald du genug weißt, liefere direkt das Ergebnis.\n- Rate lieber sinnvoll, als zweimal nachzufragen. Bei Kleinigkeiten (Ton, Länge, Formulierung) entscheidest du selbst.\n- Im weiteren Gesprächsverlauf beziehst du dich auf das zuvor Erstellte: Bittet der Nutzer um Änderungen, gib den vollständigen überarbeiteten Text zurück — nicht nur den geänderten Teil."_s;

/// The clipboard's share of the agent prompt: at most this many characters as the user sees them.
constexpr int zwischenablageGrenze = 6000;
/// Longer texts are polished block by block.
constexpr int blockWoerter = 350;

bool istAiStufe(PolishLevel stufe)
{
    return stufe == PolishLevel::light || stufe == PolishLevel::standard || stufe == PolishLevel::strong;
}

} // namespace

Cleaner::Cleaner(AppConfig config, const DataStore* store, std::shared_ptr<const Zwischenablage> zwischenablage)
    : m_config(std::move(config))
    , m_store(store)
    , m_zwischenablage(std::move(zwischenablage))
    , m_uhr([] { return QDateTime::currentDateTime(); })
{}

void Cleaner::setzeUhr(std::function<QDateTime()> uhr)
{
    m_uhr = std::move(uhr);
}

QCoro::Task<QString> Cleaner::clean(QString transcript, QString appName, QString bundleId) const
{
    // What this call needs of the Cleaner is read before the first suspension; from then on only
    // the copy below is used, so the caller's Cleaner may go.
    const Cleaner selbst = *this;
    // Without a model the polish is the instant result.
    if (!selbst.m_config.cleanupEnabled || !istAiStufe(selbst.m_config.polishLevel))
        co_return selbst.sofort(transcript);
    const QString text = transcript.trimmed();
    if (text.isEmpty())
        co_return QString();

    const DataStore::Texte texte = selbst.m_store ? selbst.m_store->texte() : DataStore::Texte();
    const QString regeln = SofortPolitur::anwenden(text, texte.dictionary, texte.snippets, true);
    // Only filler sounds were said: there is nothing to polish, and a model must not invent any.
    if (regeln.isEmpty())
        co_return QString();

    const QString system = selbst.systemPrompt(texte, appName, bundleId);
    const QStringList bloecke = teileInBloecke(regeln);
    const bool lokal = selbst.m_config.politurLokal;
    QString poliert;
    if (bloecke.size() == 1) {
        poliert = co_await poliere(regeln, system, lokal);
    } else {
        // Every block at once; each result goes back to its block's place.
        const std::function<QCoro::Task<QString>(int, Abbruch)> einzeln = [bloecke, system, lokal](int index, Abbruch) {
            return poliere(bloecke[index], system, lokal);
        };
        const int anzahl = int(bloecke.size());
        const std::function<void(int, int)> keinFortschritt;
        const Abbruch nie;
        const QStringList ergebnisse =
            co_await parallelBegrenzt<QString>(anzahl, anzahl, einzeln, keinFortschritt, nie);
        poliert = ergebnisse.join(u"\n\n"_s);
    }
    co_return selbst.applyDynamicTags(poliert);
}

QString Cleaner::sofort(const QString& transcript) const
{
    const QString text = transcript.trimmed();
    if (text.isEmpty())
        return {};
    if (!m_config.cleanupEnabled || m_config.polishLevel == PolishLevel::raw)
        return applyDynamicTags(text);
    const DataStore::Texte texte = m_store ? m_store->texte() : DataStore::Texte();
    return applyDynamicTags(SofortPolitur::anwenden(text, texte.dictionary, texte.snippets, true));
}

QCoro::Task<QString> Cleaner::poliere(QString text, QString system, bool lokal)
{
    if (lokal && LokalesLLM::verfuegbar()) {
        QString antwort;
        try {
            antwort = co_await LokalesLLM::politur(text, system);
        } catch (...) {
            // The cloud model follows.
        }
        if (!antwort.isEmpty())
            co_return antwort;
    }
    QString antwort;
    try {
        const QList<VelmoraAPI::Nachricht> nachrichten{{u"user"_s, text}};
        antwort = co_await VelmoraAPI::llm(system, nachrichten);
    } catch (...) {
        // The rule-cleaned text stays.
    }
    co_return antwort.isEmpty() ? text : antwort;
}

QString Cleaner::systemPrompt(const DataStore::Texte& texte, const QString& appName, const QString& bundleId) const
{
    QString prompt = prompt1 + promptAufgaben;
    switch (m_config.polishLevel) {
    case PolishLevel::light:
        prompt += promptLight;
        break;
    case PolishLevel::standard:
        prompt += promptStandard;
        break;
    case PolishLevel::strong:
        prompt += promptStrong;
        break;
    case PolishLevel::raw:
    case PolishLevel::sofort:
        break;
    }
    prompt += promptAntwort;
    if (const QString kontext = userContext(texte); !kontext.isEmpty())
        prompt += u"\n\n"_s + kontext;
    prompt += u"\n\n"_s + stilAnweisung(bundleId);
    prompt += codingAnweisung(bundleId);
    if (m_config.polishLevel == PolishLevel::strong && !appName.isEmpty())
        prompt += u"\n\nKONTEXT: Der Text wird in die App „"_s + appName
                  + u"“ eingefügt. Passe Ton und Format dezent an (z. B. E-Mail vs. Chat vs. Code-Editor)."_s;
    return prompt;
}

QString Cleaner::userContext(const DataStore::Texte& texte)
{
    QStringList abschnitte;

    QStringList woerterbuch;
    for (const DictEntry& eintrag : texte.dictionary) {
        if (eintrag.correct.isEmpty())
            continue;
        if (eintrag.isTypo && !eintrag.wrong.isEmpty())
            woerterbuch.append(u"- Wenn du „"_s + eintrag.wrong + u"“ hörst oder liest, schreibe „"_s + eintrag.correct
                               + u"“."_s);
        else
            woerterbuch.append(u"- Wichtiger Begriff, exakt so schreiben: „"_s + eintrag.correct + u"“"_s);
    }
    if (!woerterbuch.isEmpty())
        abschnitte.append(u"WÖRTERBUCH:\n"_s + woerterbuch.join(u'\n'));

    QStringList bausteine;
    for (const Snippet& snippet : texte.snippets) {
        if (!snippet.trigger.isEmpty() && !snippet.content.isEmpty())
            bausteine.append(u"- Sagt der Nutzer die Phrase „"_s + snippet.trigger + u"“, ersetze sie exakt durch: "_s
                             + snippet.content);
    }
    if (!bausteine.isEmpty())
        abschnitte.append(u"SNIPPETS (Auslösephrase → Inhalt):\n"_s + bausteine.join(u'\n'));

    QStringList regeln;
    for (const Rule& regel : texte.rules) {
        if (regel.enabled && !regel.instruction.isEmpty())
            regeln.append(u"- "_s + regel.instruction);
    }
    if (!regeln.isEmpty())
        abschnitte.append(u"STIL-REGELN DES NUTZERS (immer befolgen):\n"_s + regeln.join(u'\n'));

    return abschnitte.join(u"\n\n"_s);
}

QString Cleaner::stilAnweisung(const QString& bundleId)
{
    QLatin1StringView key = DefaultsKey::stilSonst;
    switch (AppKategorie::von(bundleId)) {
    case AppKategorie::Art::privat:
        key = DefaultsKey::stilPrivat;
        break;
    case AppKategorie::Art::arbeit:
        key = DefaultsKey::stilArbeit;
        break;
    case AppKategorie::Art::mail:
        key = DefaultsKey::stilEmail;
        break;
    default:
        break;
    }

    const UserDefaults* defaults = UserDefaults::geteilt();
    QStringList zeilen;
    const int stil = defaults->zahl(key);
    switch (stil) {
    case 0:
        zeilen.append(u"STIL: Förmlich — vollständige Groß-/Kleinschreibung und saubere Zeichensetzung."_s);
        break;
    case 1:
        zeilen.append(
            u"STIL: Locker — normale Groß-/Kleinschreibung, aber sparsame Zeichensetzung: Schlusspunkte bei kurzen Nachrichten weglassen."_s);
        break;
    default:
        if (stil == 2 && key == DefaultsKey::stilArbeit)
            zeilen.append(
                u"STIL: Begeistert — positiver Ton, Ausrufezeichen wo es passt, Groß-/Kleinschreibung normal."_s);
        else
            zeilen.append(
                u"STIL: Ganz locker — durchgehend kleinschreibung, kaum zeichensetzung, wie eine schnelle chat-nachricht."_s);
        break;
    }
    if (defaults->schalter(DefaultsKey::aufraeumenZahlen))
        zeilen.append(u"- Zahlwörter als Ziffern schreiben („dreiundzwanzig” → „23”)."_s);
    if (defaults->schalter(DefaultsKey::aufraeumenListen))
        zeilen.append(u"- Aufzählungen als Liste mit Spiegelstrichen setzen, wenn der Nutzer erkennbar aufzählt."_s);
    if (defaults->schalter(DefaultsKey::aufraeumenAbsaetze))
        zeilen.append(u"- Längere Diktate in sinnvolle Absätze gliedern."_s);
    return zeilen.join(u'\n');
}

QString Cleaner::codingAnweisung(const QString& bundleId)
{
    if (!codeEditoren.contains(bundleId))
        return {};
    const UserDefaults* defaults = UserDefaults::geteilt();
    QStringList zeilen;
    if (defaults->schalter(DefaultsKey::codingVariablen))
        zeilen.append(
            u"- Gesprochene Bezeichner als Code schreiben: „user id“ → `userId`, „snake case“ beibehalten, keine Leerzeichen in Bezeichnern."_s);
    if (defaults->schalter(DefaultsKey::codingDateien))
        zeilen.append(u"- Dateinamen exakt schreiben und in Rückstriche setzen: „index punkt t s x“ → `index.tsx`."_s);
    if (zeilen.isEmpty())
        return {};
    return u"\n\nCODE-KONTEXT (der Text landet in einem Editor):\n"_s + zeilen.join(u'\n');
}

QStringList Cleaner::teileInBloecke(const QString& text)
{
    if (Statistik::woerter(text) <= blockWoerter)
        return {text};

    QStringList saetze;
    QString satz;
    const auto schliesse = [&saetze, &satz] {
        if (const QString fertig = satz.trimmed(); !fertig.isEmpty())
            saetze.append(fertig);
        satz.clear();
    };
    // A mark ends a sentence only before white space or at the end, so that "3.50", "15.12.2026" and
    // "www.example.de" stay whole.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar zeichen = text[i];
        satz.append(zeichen);
        const bool satzzeichen = zeichen == u'.' || zeichen == u'!' || zeichen == u'?';
        if (zeichen == u'\n' || (satzzeichen && (i + 1 == text.size() || text[i + 1].isSpace())))
            schliesse();
    }
    schliesse();
    if (saetze.isEmpty())
        return {text};

    QStringList bloecke;
    QString block;
    qsizetype blockZahl = 0;
    for (const QString& s : std::as_const(saetze)) {
        const qsizetype zahl = Statistik::woerter(s);
        if (blockZahl > 0 && blockZahl + zahl > blockWoerter) {
            bloecke.append(block);
            block.clear();
            blockZahl = 0;
        }
        if (!block.isEmpty())
            block += u' ';
        block += s;
        blockZahl += zahl;
    }
    if (!block.isEmpty())
        bloecke.append(block);
    return bloecke;
}

QString Cleaner::zwischenablageText() const
{
    if (!m_zwischenablage)
        return {};
    return m_zwischenablage->lesen().text.value_or(QString());
}

QString Cleaner::applyDynamicTags(const QString& text) const
{
    QString ergebnis = text;
    const QLocale& deutsch = gebiet::deutsch();
    if (ergebnis.contains(u"{datum}"_s) || ergebnis.contains(u"{uhrzeit}"_s)) {
        const QDateTime jetzt = m_uhr();
        ergebnis.replace(u"{datum}"_s, deutsch.toString(jetzt.date(), u"d. MMMM yyyy"_s));
        ergebnis.replace(u"{uhrzeit}"_s, deutsch.toString(jetzt.time(), u"HH:mm"_s));
    }
    // Last, so that tags inside the clipboard's text stay as they are.
    if (ergebnis.contains(u"{zwischenablage}"_s))
        ergebnis.replace(u"{zwischenablage}"_s, zwischenablageText());
    return ergebnis;
}

QCoro::Task<QString> Cleaner::agent(QString command, QList<VelmoraAPI::Nachricht> conversation, QString appName) const
{
    const Cleaner selbst = *this;
    QString system = agentPersona;
    const DataStore::Texte texte = selbst.m_store ? selbst.m_store->texte() : DataStore::Texte();
    if (const QString kontext = userContext(texte); !kontext.isEmpty())
        system += u"\n\n"_s + kontext;
    if (!appName.isEmpty())
        system += u"\n\nAKTIVE APP: "_s + appName;
    // A clipboard a password manager marked as secret never goes to the cloud model.
    if (selbst.m_zwischenablage) {
        const Zwischenablage::Inhalt inhalt = selbst.m_zwischenablage->lesen();
        if (!inhalt.geheim && inhalt.text && !inhalt.text->isEmpty())
            system += u"\n\nZWISCHENABLAGE:\n"_s + zeichen::anfang(*inhalt.text, zwischenablageGrenze);
    }

    QList<VelmoraAPI::Nachricht> nachrichten = conversation;
    nachrichten.append({u"user"_s, command});
    const QString antwort = co_await VelmoraAPI::llm(system, nachrichten);
    co_return selbst.applyDynamicTags(antwort);
}

Cleaner::Enter Cleaner::enterBefehl(const QString& text)
{
    if (!UserDefaults::geteilt()->schalter(DefaultsKey::experimentEnter))
        return {text, false};

    static const QStringList phrasen{u"enter drücken"_s, u"enter druecken"_s, u"press enter"_s,
                                     u"abschicken"_s,    u"absenden"_s,       u"send it"_s};
    static const QStringList praefixe{u"und "_s, QString()};
    static const QStringList suffixe{u"."_s, u"!"_s, QString()};
    const auto ohneLeerzeichen = [](QString s) {
        qsizetype anfang = 0;
        while (anfang < s.size() && (s[anfang] == u' ' || s[anfang] == u'\t'))
            ++anfang;
        qsizetype ende = s.size();
        while (ende > anfang && (s[ende - 1] == u' ' || s[ende - 1] == u'\t'))
            --ende;
        return s.mid(anfang, ende - anfang);
    };

    const QString getrimmt = text.trimmed();
    const QString klein = getrimmt.toLower();
    for (const QString& phrase : phrasen) {
        for (const QString& praefix : praefixe) {
            for (const QString& suffix : suffixe) {
                const QString kandidat = praefix + phrase + suffix;
                if (!klein.endsWith(kandidat))
                    continue;
                const QString rest = ohneLeerzeichen(getrimmt.left(getrimmt.size() - kandidat.size()));
                if (rest.isEmpty())
                    return {QString(), true};
                const QChar letztes = rest.back();
                if (letztes == u'.' || letztes == u'!' || letztes == u'?')
                    return {rest, true};
                if (letztes == u',' || letztes == u':' || letztes == u';')
                    return {ohneLeerzeichen(rest.chopped(1)), true};
            }
        }
    }
    return {text, false};
}
