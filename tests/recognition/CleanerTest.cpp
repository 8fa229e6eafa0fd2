// The polish and the agent against the loopback web service, with the real clipboard (X11) and
// the user defaults in a fresh home.
#include "recognition/Cleaner.h"
#include "core/DataStore.h"
#include "core/UserDefaults.h"
#include "platform/linux/QtZwischenablage.h"
#include "service/DienstTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The prompt texts, written out here on their own so that a changed word in the program shows.
const QString kopf =
    u"Du bist die unsichtbare Nachbearbeitung eines Diktier-Tools. Du bekommst ein rohes Sprach-Transkript und gibst den fertigen Text zurück, der an der Cursor-Position eingefügt wird.\n\nDeine Aufgaben:\n- Interpunktion und Groß-/Kleinschreibung korrigieren, sinnvolle Absätze setzen.\n- Gesprochene Befehle umsetzen: „neue Zeile”/„neuer Absatz” → Zeilenumbruch, „Komma”/„Punkt”/„Fragezeichen” als Satzzeichen, wenn sie offensichtlich als Befehl gemeint sind.\n- Die Sprache des Transkripts beibehalten. Nichts hinzuerfinden, nichts weglassen, nicht zusammenfassen."_s;
const QString leicht =
    u"\nWICHTIG — Zurückhaltung: Der Wortlaut des Nutzers ist heilig. Ändere KEINE Wortwahl, KEINE Satzstellung, KEINEN Stil. Entferne nur eindeutige Verzögerungslaute („ähm”, „äh”, „mh”). Wenn du unsicher bist, lass es stehen."_s;
const QString mittel =
    u"\n- Füllwörter und Verzögerungslaute entfernen („ähm”, „äh”, „halt”, „quasi”, „sozusagen” — nur wenn sie reine Füllwörter sind).\n- Selbstkorrekturen anwenden: bei „nein, ich meine …” / „ne, warte …” gilt die letzte Fassung.\n- Wortwahl und Satzbau ansonsten unverändert lassen — du putzt, du schreibst nicht um."_s;
const QString stark =
    u"\n- Füllwörter, Verzögerungslaute und Wortwiederholungen entfernen.\n- Selbstkorrekturen anwenden: die letzte Fassung gilt.\n- Holprige Sätze glätten und den Ton an die Ziel-App anpassen — aber Inhalt, Aussage und Persönlichkeit des Nutzers vollständig bewahren."_s;
const QString antwortRegel =
    u"\n\nAntworte AUSSCHLIESSLICH mit dem fertigen Text. Keine Anführungszeichen drumherum, keine Erklärungen, kein Kommentar."_s;
const QString foermlich = u"STIL: Förmlich — vollständige Groß-/Kleinschreibung und saubere Zeichensetzung."_s;
const QString locker =
    u"STIL: Locker — normale Groß-/Kleinschreibung, aber sparsame Zeichensetzung: Schlusspunkte bei kurzen Nachrichten weglassen."_s;
const QString begeistert =
    u"STIL: Begeistert — positiver Ton, Ausrufezeichen wo es passt, Groß-/Kleinschreibung normal."_s;
const QString ganzLocker =
    u"STIL: Ganz locker — durchgehend kleinschreibung, kaum zeichensetzung, wie eine schnelle chat-nachricht."_s;
const QString zahlen = u"- Zahlwörter als Ziffern schreiben („dreiundzwanzig” → „23”)."_s;
const QString listen = u"- Aufzählungen als Liste mit Spiegelstrichen setzen, wenn der Nutzer erkennbar aufzählt."_s;
const QString absaetze = u"- Längere Diktate in sinnvolle Absätze gliedern."_s;
const QString codeKopf = u"\n\nCODE-KONTEXT (der Text landet in einem Editor):\n"_s;
const QString bezeichner =
    u"- Gesprochene Bezeichner als Code schreiben: „user id“ → `userId`, „snake case“ beibehalten, keine Leerzeichen in Bezeichnern."_s;
const QString dateinamen =
    u"- Dateinamen exakt schreiben und in Rückstriche setzen: „index punkt t s x“ → `index.tsx`."_s;
const QString persona =
    u"Du bist Nufo, ein blitzschneller Sprach-Assistent auf dem Linux-Desktop. Der Nutzer spricht einen Befehl, du lieferst das fertige Ergebnis — einen Text, den er direkt einfügen kann.\n\nBeispiele: etwas verfassen (E-Mail, Nachricht, Liste), umformulieren, übersetzen, zusammenfassen, beantworten, formatieren.\n\nRegeln:\n- Antworte NUR mit dem Ergebnis. Keine Vorrede, keine Erklärung deiner Schritte, kein „Hier ist …”. Der Text wird direkt eingefügt.\n- Antworte in der Sprache des Befehls, außer der Befehl verlangt eine andere.\n- Wenn sich der Befehl auf „das”/„den Text” bezieht, ist der Zwischenablage-Inhalt gemeint.\n- Fehlt dir eine Information, die du unmöglich erraten kannst (z. B. worum es in einer E-Mail gehen soll), stelle GENAU EINE kurze, konkrete Rückfrage — in einem Satz, ohne Aufzählung. Sobald du genug weißt, liefere direkt das Ergebnis.\n- Rate lieber sinnvoll, als zweimal nachzufragen. Bei Kleinigkeiten (Ton, Länge, Formulierung) entscheidest du selbst.\n- Im weiteren Gesprächsverlauf beziehst du dich auf das zuvor Erstellte: Bittet der Nutzer um Änderungen, gib den vollständigen überarbeiteten Text zurück — nicht nur den geänderten Teil."_s;
const QString nutzerKontext =
    u"WÖRTERBUCH:\n- Wenn du „chat gpt“ hörst oder liest, schreibe „ChatGPT“.\n- Wichtiger Begriff, exakt so schreiben: „Velmora“\n\nSNIPPETS (Auslösephrase → Inhalt):\n- Sagt der Nutzer die Phrase „mfg“, ersetze sie exakt durch: Mit freundlichen Grüßen\n\nSTIL-REGELN DES NUTZERS (immer befolgen):\n- Immer duzen."_s;

const QString llmPfad = u"/api/llm"_s;

QString wiederhole(const QString& satz, int mal)
{
    QStringList teile;
    for (int i = 0; i < mal; ++i)
        teile.append(satz);
    return teile.join(u' ');
}

class CleanerTest : public DienstTest
{
protected:
    CleanerTest()
    {
        anmelden();
        for (const auto key :
             {DefaultsKey::stilPrivat, DefaultsKey::stilArbeit, DefaultsKey::stilEmail, DefaultsKey::stilSonst,
              DefaultsKey::aufraeumenZahlen, DefaultsKey::aufraeumenListen, DefaultsKey::aufraeumenAbsaetze,
              DefaultsKey::codingVariablen, DefaultsKey::codingDateien, DefaultsKey::experimentEnter})
            UserDefaults::geteilt()->entfernen(key);
        QGuiApplication::clipboard()->clear();
    }

    Cleaner cleaner(PolishLevel stufe, bool aufraeumen = true) const
    {
        AppConfig config;
        config.polishLevel = stufe;
        config.cleanupEnabled = aufraeumen;
        Cleaner c(config, &m_store, m_zwischenablage);
        c.setzeUhr([] { return QDateTime(QDate(2026, 12, 15), QTime(14, 5)); });
        return c;
    }

    void benutzerdaten()
    {
        m_store.setDictionary({{QUuid::createUuid(), u"chat gpt"_s, u"ChatGPT"_s, true},
                               {QUuid::createUuid(), {}, u"Velmora"_s, false},
                               {QUuid::createUuid(), u"leer"_s, {}, true}});
        m_store.setSnippets(
            {{QUuid::createUuid(), u"mfg"_s, u"Mit freundlichen Grüßen"_s}, {QUuid::createUuid(), u"leer"_s, {}}});
        m_store.setRules({{QUuid::createUuid(), u"Du"_s, u"Immer duzen."_s, true},
                          {QUuid::createUuid(), u"Aus"_s, u"Nie duzen."_s, false}});
    }

    QJsonObject letzteAnfrage() const
    {
        const auto anfragen = m_peer.anfragen(llmPfad);
        return anfragen.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(anfragen.last().inhalt).object();
    }

    static void zwischenablage(const QString& text, bool geheim = false)
    {
        auto* daten = new QMimeData;
        daten->setText(text);
        if (geheim)
            daten->setData(u"x-kde-passwordManagerHint"_s, "secret");
        QGuiApplication::clipboard()->setMimeData(daten);
    }

    DataStore m_store;
    std::shared_ptr<QtZwischenablage> m_zwischenablage = std::make_shared<QtZwischenablage>();
};

} // namespace

TEST_F(CleanerTest, EachAiLevelSendsItsGoldenPrompt)
{
    benutzerdaten();
    const struct {
        PolishLevel stufe;
        QString app;
        QString bundle;
        QString system;
    } faelle[] = {
        {PolishLevel::light, u"Mail"_s, u"com.apple.mail"_s,
         kopf + leicht + antwortRegel + u"\n\n"_s + nutzerKontext + u"\n\n"_s + foermlich},
        {PolishLevel::standard, u"Slack"_s, u"slack"_s,
         kopf + mittel + antwortRegel + u"\n\n"_s + nutzerKontext + u"\n\n"_s + foermlich},
        {PolishLevel::strong, u"Code"_s, u"code"_s,
         kopf + stark + antwortRegel + u"\n\n"_s + nutzerKontext + u"\n\n"_s + foermlich + codeKopf + bezeichner
             + u"\n"_s + dateinamen
             + u"\n\nKONTEXT: Der Text wird in die App „Code“ eingefügt. Passe Ton und Format dezent an (z. B. E-Mail vs. Chat vs. Code-Editor)."_s},
        {PolishLevel::strong,
         {},
         u"org.telegram.desktop"_s,
         kopf + stark + antwortRegel + u"\n\n"_s + nutzerKontext + u"\n\n"_s + locker},
    };
    for (const auto& fall : faelle) {
        m_peer.antworte(llmPfad, PeerAntwort::json(200, R"({"text":"  Poliert.\n"})"));
        const auto ausgang =
            warte(cleaner(fall.stufe).clean(u"  ähm ich nutze chat gpt, mfg  "_s, fall.app, fall.bundle));
        EXPECT_EQ(ausgang.wert, u"Poliert."_s);
        const QJsonObject anfrage = letzteAnfrage();
        EXPECT_EQ(anfrage.value("system"_L1).toString(), fall.system) << fall.bundle.toStdString();
        const QJsonArray erwartet{
            QJsonObject{{u"role"_s, u"user"_s}, {u"content"_s, u"Ich nutze ChatGPT, Mit freundlichen Grüßen"_s}}};
        EXPECT_EQ(anfrage.value("messages"_L1).toArray(), erwartet);
    }
}

TEST_F(CleanerTest, AStoreWithoutEntriesAddsNoUserSection)
{
    m_peer.antworte(llmPfad, PeerAntwort::json(200, R"({"text":"ok"})"));
    ASSERT_TRUE(warte(cleaner(PolishLevel::light).clean(u"hallo"_s, {}, {})).ok());
    EXPECT_EQ(letzteAnfrage().value("system"_L1).toString(), kopf + leicht + antwortRegel + u"\n\n"_s + foermlich);
}

TEST_F(CleanerTest, StylesFollowTheKindOfApplicationAndTheSwitches)
{
    const struct {
        QString bundle;
        std::optional<int> gespeichert;
        QLatin1StringView key;
        QString zeile;
    } faelle[] = {
        {u"net.whatsapp.WhatsApp"_s, std::nullopt, DefaultsKey::stilPrivat, locker},
        {u"signal-desktop"_s, std::nullopt, DefaultsKey::stilPrivat, locker},
        {u"net.whatsapp.WhatsApp"_s, 2, DefaultsKey::stilPrivat, ganzLocker},
        {u"com.tinyspeck.slackmacgap"_s, 2, DefaultsKey::stilArbeit, begeistert},
        {u"com.slack.Slack"_s, 2, DefaultsKey::stilArbeit, begeistert},
        {u"com.tinyspeck.slackmacgap"_s, std::nullopt, DefaultsKey::stilArbeit, foermlich},
        {u"com.apple.mail"_s, std::nullopt, DefaultsKey::stilEmail, foermlich},
        {u"org.mozilla.Thunderbird"_s, 1, DefaultsKey::stilEmail, locker},
        {u"org.mozilla.Thunderbird"_s, 7, DefaultsKey::stilEmail, ganzLocker},
        {u"com.apple.Safari"_s, std::nullopt, DefaultsKey::stilSonst, foermlich},
        {QString(), 2, DefaultsKey::stilSonst, ganzLocker},
        {u"SLACK"_s, 2, DefaultsKey::stilSonst, ganzLocker},
    };
    for (const auto& fall : faelle) {
        UserDefaults::geteilt()->entfernen(fall.key);
        if (fall.gespeichert)
            UserDefaults::geteilt()->setzen(fall.key, *fall.gespeichert);
        EXPECT_EQ(Cleaner::stilAnweisung(fall.bundle), fall.zeile) << fall.bundle.toStdString();
    }

    UserDefaults::geteilt()->setzen(DefaultsKey::aufraeumenZahlen, true);
    UserDefaults::geteilt()->setzen(DefaultsKey::aufraeumenAbsaetze, true);
    EXPECT_EQ(Cleaner::stilAnweisung(u"x"_s), ganzLocker + u"\n"_s + zahlen + u"\n"_s + absaetze);
    UserDefaults::geteilt()->setzen(DefaultsKey::aufraeumenListen, true);
    EXPECT_EQ(Cleaner::stilAnweisung(u"x"_s), ganzLocker + u"\n"_s + zahlen + u"\n"_s + listen + u"\n"_s + absaetze);
}

TEST_F(CleanerTest, CodeLinesOnlyInEditorsAndTerminals)
{
    EXPECT_EQ(Cleaner::codingAnweisung(u"com.microsoft.VSCode"_s), codeKopf + bezeichner + u"\n"_s + dateinamen);
    EXPECT_EQ(Cleaner::codingAnweisung(u"org.gnome.Terminal"_s), codeKopf + bezeichner + u"\n"_s + dateinamen);
    EXPECT_EQ(Cleaner::codingAnweisung(QString()), QString());
    EXPECT_EQ(Cleaner::codingAnweisung(u"com.apple.mail"_s), QString());
    UserDefaults::geteilt()->setzen(DefaultsKey::codingVariablen, false);
    EXPECT_EQ(Cleaner::codingAnweisung(u"jetbrains-idea"_s), codeKopf + dateinamen);
    UserDefaults::geteilt()->setzen(DefaultsKey::codingDateien, false);
    EXPECT_EQ(Cleaner::codingAnweisung(u"com.microsoft.VSCode"_s), QString());
}

TEST_F(CleanerTest, LevelsWithoutAModelNeverTouchTheNetwork)
{
    benutzerdaten();
    const struct {
        PolishLevel stufe;
        bool aufraeumen;
        QString ergebnis;
    } faelle[] = {
        {PolishLevel::raw, true, u"ähm hallo 14:05, mfg"_s},
        {PolishLevel::strong, false, u"ähm hallo 14:05, mfg"_s},
        {PolishLevel::sofort, true, u"Hallo 14:05, Mit freundlichen Grüßen"_s},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(
            warte(cleaner(fall.stufe, fall.aufraeumen).clean(u"  ähm hallo {uhrzeit}, mfg "_s, u"App"_s, {})).wert,
            fall.ergebnis);
    EXPECT_EQ(warte(cleaner(PolishLevel::strong).clean(u" \n "_s, u"App"_s, {})).wert, QString());
    // Filler sounds alone leave nothing to polish.
    EXPECT_EQ(warte(cleaner(PolishLevel::strong).clean(u"ähm äh"_s, u"App"_s, {})).wert, QString());
    // The instant insertion at an AI level: the rules, no model.
    EXPECT_EQ(cleaner(PolishLevel::strong).sofort(u"ähm hallo {datum}"_s), u"Hallo 15. Dezember 2026"_s);
    EXPECT_EQ(cleaner(PolishLevel::raw).sofort(u" ähm "_s), u"ähm"_s);
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
}

TEST_F(CleanerTest, AFailingModelLeavesTheRuleCleanedText)
{
    const struct {
        PeerAntwort antwort;
    } faelle[] = {{PeerAntwort::json(500, "kaputt")},
                  {PeerAntwort::json(200, R"({"text":"  "})")},
                  {PeerAntwort::json(200, "kein json")}};
    for (const auto& fall : faelle) {
        m_peer.antworte(llmPfad, fall.antwort);
        EXPECT_EQ(warte(cleaner(PolishLevel::standard).clean(u"hallo welt. {datum}"_s, {}, {})).wert,
                  u"Hallo welt. 15. Dezember 2026"_s);
    }
    ASSERT_TRUE(warte(VelmoraAPI::signOut()).ok());
    EXPECT_EQ(warte(cleaner(PolishLevel::standard).clean(u"abgemeldet"_s, {}, {})).wert, u"Abgemeldet"_s);
}

TEST(CleanerBloecke, LongTextsAreCutIntoBlocksOfWholeSentences)
{
    const QString satz = u"eins zwei drei vier fünf sechs sieben acht neun zehn."_s; // 10 words
    EXPECT_EQ(Cleaner::teileInBloecke(wiederhole(satz, 35)).size(), 1) << "350 words are one block";
    const QString ohneSatzende = wiederhole(u"wort"_s, 400);
    EXPECT_EQ(Cleaner::teileInBloecke(ohneSatzende), QStringList{ohneSatzende});

    const QStringList bloecke = Cleaner::teileInBloecke(wiederhole(satz, 35) + u" elf."_s); // 351 words
    ASSERT_EQ(bloecke.size(), 2);
    EXPECT_EQ(bloecke[0], wiederhole(satz, 35));
    EXPECT_EQ(bloecke[1], u"elf."_s);

    // Line breaks end sentences and become single spaces; a sentence longer than a block stands alone.
    const QString lang = wiederhole(u"wort"_s, 360) + u"."_s;
    const QStringList drei = Cleaner::teileInBloecke(u"Kurz!\n"_s + lang + u"\nEnde? ja"_s);
    EXPECT_EQ(drei, (QStringList{u"Kurz!"_s, lang, u"Ende? ja"_s}));
    // Marks inside numbers, dates and addresses end no sentence.
    const QString zahlen = wiederhole(u"wort"_s, 345) + u" kostet 3.50 Euro am 15.12.2026 auf www.example.de!"_s;
    EXPECT_EQ(Cleaner::teileInBloecke(zahlen + u" Ja."_s), (QStringList{zahlen, u"Ja."_s}));
    // 351 words: "a" and "b." share a block, which closes before the 349-word sentence, which takes "c.".
    EXPECT_EQ(Cleaner::teileInBloecke(u"a\nb. "_s + wiederhole(u"w"_s, 349) + u". c."_s),
              (QStringList{u"a b."_s, wiederhole(u"w"_s, 349) + u". c."_s}));
}

TEST_F(CleanerTest, BlocksArePolishedAtOnceAndJoinedInTheirOrder)
{
    const QString a = u"eins zwei drei vier fünf sechs sieben acht neun zehn."_s;
    const QString b = u"elf zwölf dreizehn vierzehn fünfzehn sechzehn siebzehn achtzehn neunzehn zwanzig."_s;
    const QString erster = wiederhole(u"Eins zwei drei vier fünf sechs sieben acht neun zehn."_s, 35);
    const QString zweiter =
        wiederhole(u"Elf zwölf dreizehn vierzehn fünfzehn sechzehn siebzehn achtzehn neunzehn zwanzig."_s, 25);
    const auto blockVon = [&erster](const PeerAnfrage& anfrage) {
        const QString inhalt = QJsonDocument::fromJson(anfrage.inhalt)["messages"_L1][0]["content"_L1].toString();
        return inhalt == erster ? 0 : 1;
    };

    // Both blocks go out at once; whichever answers first, the texts keep the blocks' order.
    m_peer.antworteImmer(llmPfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    for (const int zuerst : {1, 0}) {
        auto aufruf = cleaner(PolishLevel::light).clean(wiederhole(a, 35) + u" "_s + wiederhole(b, 25), {}, {});
        ASSERT_TRUE(m_peer.warteAufGehaltene(2));
        const int index = blockVon(m_peer.zurueckgehaltene()[0]) == zuerst ? 0 : 1;
        m_peer.freigeben(index, PeerAntwort::json(200, zuerst == 1 ? R"({"text":"B"})" : R"({"text":"A"})"));
        QTimer::singleShot(50ms, &m_peer, [this, zuerst] {
            m_peer.freigeben(0, PeerAntwort::json(200, zuerst == 1 ? R"({"text":"A"})" : R"({"text":"B"})"));
        });
        EXPECT_EQ(warte(std::move(aufruf)).wert, u"A\n\nB"_s) << zuerst;
    }

    // A block whose polish fails keeps its own text; the other is polished.
    m_peer.vergiss();
    m_peer.antworteMit(llmPfad, [&blockVon](const PeerAnfrage& anfrage) {
        return blockVon(anfrage) == 0 ? PeerAntwort::json(503, "weg") : PeerAntwort::json(200, R"({"text":"B"})");
    });
    EXPECT_EQ(warte(cleaner(PolishLevel::light).clean(wiederhole(a, 35) + u" "_s + wiederhole(b, 25), {}, {})).wert,
              erster + u"\n\nB"_s);
}

TEST_F(CleanerTest, TagsAreExpandedInGermanAndTheClipboardLast)
{
    zwischenablage(u"kopiert {datum}"_s);
    EXPECT_EQ(cleaner(PolishLevel::raw).applyDynamicTags(u"{datum}, {uhrzeit}: {zwischenablage} {Datum}"_s),
              u"15. Dezember 2026, 14:05: kopiert {datum} {Datum}"_s);
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(cleaner(PolishLevel::raw).applyDynamicTags(u"[{zwischenablage}]"_s), u"[]"_s);
    m_peer.antworte(llmPfad, PeerAntwort::json(200, R"({"text":"Am {datum}"})"));
    EXPECT_EQ(warte(cleaner(PolishLevel::light).clean(u"x"_s, {}, {})).wert, u"Am 15. Dezember 2026"_s);
}

TEST_F(CleanerTest, TheAgentGetsPersonaContextAppAndClipboard)
{
    benutzerdaten();
    // 6000 characters as the user sees them: each "é" is two UTF-16 units here.
    QString lang;
    for (int i = 0; i < 7000; ++i)
        lang += u"e\u0301"_s;
    zwischenablage(lang);
    m_peer.antworte(llmPfad, PeerAntwort::json(200, R"({"text":" Erledigt am {datum}.\n"})"));
    const QList<VelmoraAPI::Nachricht> verlauf{{u"user"_s, u"schreib was"_s}, {u"assistant"_s, u"Worüber?"_s}};
    const auto ausgang = warte(cleaner(PolishLevel::sofort).agent(u"über das Wetter"_s, verlauf, u"Thunderbird"_s));
    ASSERT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();
    EXPECT_EQ(*ausgang.wert, u"Erledigt am 15. Dezember 2026."_s);

    const QJsonObject anfrage = letzteAnfrage();
    EXPECT_EQ(anfrage.value("system"_L1).toString(), persona + u"\n\n"_s + nutzerKontext
                                                         + u"\n\nAKTIVE APP: Thunderbird\n\nZWISCHENABLAGE:\n"_s
                                                         + lang.left(12000));
    const QJsonArray nachrichten{QJsonObject{{u"role"_s, u"user"_s}, {u"content"_s, u"schreib was"_s}},
                                 QJsonObject{{u"role"_s, u"assistant"_s}, {u"content"_s, u"Worüber?"_s}},
                                 QJsonObject{{u"role"_s, u"user"_s}, {u"content"_s, u"über das Wetter"_s}}};
    EXPECT_EQ(anfrage.value("messages"_L1).toArray(), nachrichten);
}

TEST_F(CleanerTest, ASecretOrEmptyClipboardNeverReachesTheAgent)
{
    for (const bool geheim : {true, false}) {
        zwischenablage(geheim ? u"hunter2"_s : QString(), geheim);
        m_peer.antworte(llmPfad, PeerAntwort::json(200, R"({"text":"ok"})"));
        ASSERT_TRUE(warte(cleaner(PolishLevel::light).agent(u"fass das zusammen"_s, {}, {})).ok());
        const QJsonObject anfrage = letzteAnfrage();
        EXPECT_EQ(anfrage.value("system"_L1).toString(), persona) << geheim;
        EXPECT_EQ(anfrage.value("messages"_L1).toArray(),
                  (QJsonArray{QJsonObject{{u"role"_s, u"user"_s}, {u"content"_s, u"fass das zusammen"_s}}}));
    }
}

TEST_F(CleanerTest, AgentErrorsReachTheCaller)
{
    m_peer.antworte(llmPfad, PeerAntwort::json(402, R"({"upgradeUrl":"https://x/up"})"));
    const auto ausgang = warte(cleaner(PolishLevel::light).agent(u"hallo"_s, {}, {}));
    ASSERT_NE(ausgang.fehlerAls<APIError>(), nullptr);
    EXPECT_EQ(ausgang.fehlerAls<APIError>()->art(), APIError::Art::limitReached);
}

TEST_F(CleanerTest, ASpokenSendCommandIsCutOffWhenSwitchedOn)
{
    EXPECT_EQ(Cleaner::enterBefehl(u"Bis morgen. Abschicken."_s),
              (Cleaner::Enter{u"Bis morgen. Abschicken."_s, false}));
    UserDefaults::geteilt()->setzen(DefaultsKey::experimentEnter, true);
    const struct {
        QString text;
        Cleaner::Enter ergebnis;
    } faelle[] = {
        {u"Bis morgen. Enter drücken."_s, {u"Bis morgen."_s, true}},
        {u"Bis morgen, und abschicken"_s, {u"Bis morgen"_s, true}},
        {u"Abschicken."_s, {QString(), true}},
        {u"Send it!"_s, {QString(), true}},
        {u"  Fertig! PRESS ENTER!  "_s, {u"Fertig!"_s, true}},
        {u"Gut;  absenden"_s, {u"Gut"_s, true}},
        {u"Ich will das abschicken"_s, {u"Ich will das abschicken"_s, false}},
        {u"Bis morgen und abschicken"_s, {u"Bis morgen und abschicken"_s, false}},
        {u"Hallo.\nabschicken"_s, {u"Hallo.\nabschicken"_s, false}},
        {u" Nichts zu tun "_s, {u" Nichts zu tun "_s, false}},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Cleaner::enterBefehl(fall.text), fall.ergebnis) << fall.text.toStdString();
}
