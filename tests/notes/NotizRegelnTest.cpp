// The meeting-note window's pure rules: saving, the status line, the badge, the stop, the share
// menu; the exports, file names and the chat message; the chat workspace's address; inline Markdown.
#include "notes/InlineMarkdown.h"
#include "notes/NotizExport.h"
#include "notes/NotizRegeln.h"
#include "notes/NotizTeilen.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <md4c.h>

using namespace Qt::StringLiterals;

namespace {

Notiz regelNotiz(const QString& titel, const QString& gedanken, const QString& mitschrift,
                 const QString& zusammenfassung = {})
{
    Notiz n;
    n.titel = titel;
    n.gedanken = gedanken;
    n.mitschrift = mitschrift;
    n.zusammenfassung = zusammenfassung;
    n.datum = QDateTime(QDate(2026, 3, 4), QTime(9, 5), QTimeZone::utc());
    return n;
}

/// Runs the test in a fixed local zone, so dates read the same everywhere.
class RegelZone : public ::testing::Test
{
protected:
    RegelZone()
        : m_vorher(qgetenv("TZ"))
    {
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }
    ~RegelZone() override
    {
        if (m_vorher.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_vorher);
        tzset();
    }

private:
    QByteArray m_vorher;
};

} // namespace

TEST(NotizRegeln, SavingFollowsTheRuleAndKeepsAnUntouchedTitle)
{
    struct Fall {
        const char* name;
        QString gespeicherterTitel;
        std::optional<QString> titel; // none: the field was never touched
        QString gedanken;
        QString mitschrift;
        bool nimmtAuf;
        bool loeschen;
        QString erwarteterTitel;
    };
    const std::vector<Fall> faelle{
        {"new note left untouched", u""_s, std::nullopt, u""_s, u""_s, false, true, u""_s},
        {"cleared title, nothing else", u"Alt"_s, u""_s, u""_s, u""_s, false, true, u""_s},
        {"own notes without title", u""_s, u""_s, u"Idee"_s, u""_s, false, false, u"Ohne Titel"_s},
        {"transcript without title", u""_s, std::nullopt, u""_s, u"Hallo"_s, false, false, u"Ohne Titel"_s},
        {"recording without title", u""_s, std::nullopt, u""_s, u""_s, true, false, u"Ohne Titel"_s},
        {"typed title replaces the stored one", u"Meeting am 4. März"_s, u"Planung"_s, u""_s, u""_s, false, false,
         u"Planung"_s},
        {"untouched title keeps the note-taker's", u"Meeting am 4. März"_s, std::nullopt, u""_s, u""_s, false, false,
         u"Meeting am 4. März"_s},
        {"a title of spaces is a title", u""_s, u"  "_s, u""_s, u""_s, false, false, u"  "_s},
    };
    for (const Fall& f : faelle) {
        Notiz gespeichert = regelNotiz(f.gespeicherterTitel, u"alt"_s, f.mitschrift, u"Z"_s);
        const auto s = NotizRegeln::sichern(gespeichert, f.titel, f.gedanken, f.nimmtAuf);
        EXPECT_EQ(s.loeschen, f.loeschen) << f.name;
        if (!f.loeschen) {
            EXPECT_EQ(s.notiz.titel, f.erwarteterTitel) << f.name;
            EXPECT_EQ(s.notiz.gedanken, f.gedanken) << f.name;
            EXPECT_EQ(s.notiz.mitschrift, gespeichert.mitschrift) << f.name;
            EXPECT_EQ(s.notiz.zusammenfassung, u"Z"_s) << f.name;
            EXPECT_EQ(s.notiz.id, gespeichert.id) << f.name;
        }
    }
    // Before a recording starts, even an empty note stays, as "Ohne Titel".
    const Notiz vorher = NotizRegeln::vorDemStart(regelNotiz({}, {}, {}), std::nullopt, {});
    EXPECT_EQ(vorher.titel, u"Ohne Titel"_s);
}

TEST(NotizRegeln, StatusLineInItsOrder)
{
    struct Fall {
        bool dieseAuf, live;
        QString weg;
        bool bessertNach;
        int offen;
        QString text;
    };
    const std::vector<Fall> faelle{
        {true, true, u"über die Cloud"_s, true, 3, u"hört zu — Erkennung über die Cloud"_s},
        {true, true, u"…"_s, false, 0, u"hört zu — Erkennung …"_s},
        {true, false, u"auf dem Mac"_s, false, 0, u"hört zu — die Mitschrift erscheint beim Stoppen"_s},
        {false, true, u"x"_s, true, 2, u"wird genauer erkannt — Fachbegriffe werden gerichtet …"_s},
        {false, true, u"x"_s, false, 2, u"letzte Stücke werden erkannt …"_s},
        {false, true, u"x"_s, false, 0, u""_s},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(NotizRegeln::statusZeile(f.dieseAuf, f.live, f.weg, f.bessertNach, f.offen), f.text);
}

TEST(NotizRegeln, BadgeHasMinutesWithoutHours)
{
    EXPECT_EQ(NotizRegeln::abzeichen(0), u"0:00"_s);
    EXPECT_EQ(NotizRegeln::abzeichen(65), u"1:05"_s);
    EXPECT_EQ(NotizRegeln::abzeichen(4503), u"75:03"_s);
}

TEST(NotizRegeln, AStopAsksAfterElevenWordsOrFewer)
{
    using enum NotizRegeln::NachDemStopp;
    const QString elf = u"eins zwei drei vier fünf sechs sieben acht neun zehn elf"_s;
    EXPECT_EQ(NotizRegeln::nachDemStopp(elf), Nachfragen);
    EXPECT_EQ(NotizRegeln::nachDemStopp(elf + u" zwölf"_s), Mitschrift);
    EXPECT_EQ(NotizRegeln::nachDemStopp(u""_s), Nachfragen);
    // Two spaces make no extra word.
    EXPECT_EQ(NotizRegeln::nachDemStopp(u"a  b c d e f g h i j k"_s), Nachfragen);
    EXPECT_EQ(NotizRegeln::nachDemStopp(u"a  b c d e f g h i j k l"_s), Mitschrift);
}

TEST(NotizRegeln, ShareMenuEntries)
{
    const auto texte = [](const QList<NotizRegeln::Eintrag>& liste) {
        QStringList t;
        for (const auto& e : liste)
            t.append((e.aktion.isEmpty() ? u"—"_s : e.text) + (e.an ? u""_s : u" (aus)"_s));
        return t.join(u" | "_s);
    };
    const QString rest = u" | — | Als Markdown sichern … | Als Webseite sichern … | — | In Slack teilen"_s;
    EXPECT_EQ(texte(NotizRegeln::menue(false, false, true)), u"Link erstellen (30 Tage)"_s + rest);
    EXPECT_EQ(texte(NotizRegeln::menue(false, false, false)), u"Link erstellen (30 Tage) (aus)"_s + rest);
    EXPECT_EQ(texte(NotizRegeln::menue(false, true, true)), u"Link wird erstellt … (aus)"_s + rest);
    EXPECT_EQ(texte(NotizRegeln::menue(true, false, false)),
              u"Link kopieren | Link im Browser öffnen | Freigabe zurückziehen"_s + rest);
}

TEST_F(RegelZone, MarkdownGolden)
{
    EXPECT_EQ(NotizExport::alsMarkdown(regelNotiz({}, {}, {})), u"# Notiz\n\n_4. März 2026, 10:05_\n"_s);
    // The texts stand as they are; only the title's markup is escaped.
    EXPECT_EQ(NotizExport::alsMarkdown(regelNotiz(u"<&>"_s, u"<&>"_s, u"<&>"_s, u"<&>"_s)),
              u"# \\<\\&\\>\n\n_4. März 2026, 10:05_\n\n## Meine Gedanken\n\n<&>\n\n## Zusammenfassung\n\n<&>\n"
              u"\n## Mitschrift\n\n<&>\n"_s);
    EXPECT_EQ(NotizExport::alsMarkdown(regelNotiz(u"Zwei\nZeilen"_s, {}, u"\n\n"_s)),
              u"# Zwei Zeilen\n\n_4. März 2026, 10:05_\n\n## Mitschrift\n\n\n\n\n"_s);
}

namespace {

/// What a Markdown reader makes of the first line of `markdown`: its text, and whether anything in
/// it became markup (emphasis, code, a link, raw HTML, an entity).
struct Gelesen {
    QString text;
    bool markup = false;
};

Gelesen ersteZeileGelesen(const QString& markdown)
{
    const QByteArray zeile = markdown.section(u'\n', 0, 0).toUtf8();
    Gelesen gelesen;
    MD_PARSER parser{};
    parser.flags = MD_DIALECT_GITHUB;
    parser.enter_block = [](MD_BLOCKTYPE, void*, void*) { return 0; };
    parser.leave_block = [](MD_BLOCKTYPE, void*, void*) { return 0; };
    parser.enter_span = [](MD_SPANTYPE, void*, void* selbst) {
        static_cast<Gelesen*>(selbst)->markup = true;
        return 0;
    };
    parser.leave_span = [](MD_SPANTYPE, void*, void*) { return 0; };
    parser.text = [](MD_TEXTTYPE art, const MD_CHAR* text, MD_SIZE laenge, void* selbst) {
        auto* g = static_cast<Gelesen*>(selbst);
        if (art == MD_TEXT_HTML || art == MD_TEXT_ENTITY)
            g->markup = true;
        g->text += QString::fromUtf8(text, qsizetype(laenge));
        return 0;
    };
    md_parse(zeile.constData(), MD_SIZE(zeile.size()), &parser, &gelesen);
    return gelesen;
}

} // namespace

// A title from a calendar or another program's window reads in the Markdown as it is written:
// no link, no HTML, no emphasis comes of it, and a line break in it does not end the heading.
TEST_F(RegelZone, ATitlesMarkupStaysTextInMarkdown)
{
    for (const QString& titel :
         {u"<img src=x onerror=alert(1)>"_s, u"[Agenda](javascript:alert(1))"_s, u"<javascript:alert(1)>"_s,
          u"<b>Plan</b> &amp; &lt;Ziel&gt;"_s, u"**fett** _schräg_ `Code` ~~weg~~"_s, u"Q3 #"_s, u"a\\*b\\"_s,
          u"![Bild](javascript:alert(1))"_s}) {
        SCOPED_TRACE(titel.toStdString());
        const QString markdown = NotizExport::alsMarkdown(regelNotiz(titel, {}, {}));
        ASSERT_TRUE(markdown.startsWith(u"# "_s));
        const Gelesen gelesen = ersteZeileGelesen(markdown);
        EXPECT_FALSE(gelesen.markup);
        EXPECT_EQ(gelesen.text, titel);
    }
    const QString umbrochen = NotizExport::alsMarkdown(regelNotiz(u"Eins\r\n<i>Zwei</i>\u2028Drei"_s, {}, {}));
    EXPECT_TRUE(umbrochen.startsWith(u"# Eins \\<i\\>Zwei\\</i\\> Drei\n\n_"_s)) << umbrochen.toStdString();
}

TEST_F(RegelZone, WebPageGolden)
{
    const QString kopf = u"<!doctype html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">\n<meta name=\"viewport\" "
                         u"content=\"width=device-width,initial-scale=1\">\n<title>"_s;
    const auto seite = [](const Notiz& n) { return NotizExport::alsWebseite(n, u"velmora.example"_s); };
    const QString leer = seite(regelNotiz({}, {}, {}));
    EXPECT_TRUE(leer.startsWith(kopf + u"Notiz</title>\n<style>\n  :root { color-scheme: light dark; }\n"_s));
    EXPECT_TRUE(leer.contains(u"  @media (prefers-color-scheme: dark) {\n    body { background:#141416; "
                              u"color:rgba(255,255,255,.92); }\n"_s));
    EXPECT_TRUE(leer.endsWith(u"  }\n</style></head><body><main>\n<h1>Notiz</h1>\n<div class=\"datum\">4. März 2026, "
                              u"10:05</div>\n\n<footer>Mitgeschrieben mit Velmora · velmora.example</footer>\n"
                              u"</main></body></html>"_s));

    const QString zeichen = seite(regelNotiz(u"<&>"_s, u"a\n\nb"_s, u"<&>"_s, u"x & y\n  \nz"_s));
    EXPECT_TRUE(zeichen.contains(u"<title>&lt;&amp;&gt;</title>"_s));
    EXPECT_TRUE(zeichen.contains(u"<h1>&lt;&amp;&gt;</h1>"_s));
    EXPECT_TRUE(zeichen.contains(u"</div>\n<h2>Zusammenfassung</h2>\n<p>x &amp; y</p>\n<p>  </p>\n<p>z</p>"
                                 u"<h2>Notizen</h2>\n<p>a</p>\n<p>b</p><h2>Mitschrift</h2>\n<div class=\"mit\">"
                                 u"<p>&lt;&amp;&gt;</p></div>\n<footer>"_s));

    const QString zeilen = seite(regelNotiz({}, {}, u"\n\n\n"_s));
    EXPECT_TRUE(zeilen.contains(u"<h2>Mitschrift</h2>\n<div class=\"mit\"></div>\n<footer>"_s));
    // Without a web site configured, the footer names none.
    EXPECT_TRUE(NotizExport::alsWebseite(regelNotiz({}, {}, {}), {}).contains(
        u"<footer>Mitgeschrieben mit Velmora</footer>"_s));
}

TEST_F(RegelZone, FileNamesAndChatMessage)
{
    EXPECT_EQ(NotizExport::dateiname(regelNotiz({}, {}, {}), u".md"_s), u"notiz.md"_s);
    // Every file system takes the name: FAT on a USB stick refuses \ / : * ? " < > |; a time keeps
    // its digits.
    for (const auto& [titel, name] : {
             std::pair{u"Q1/Q2 <Plan>"_s, u"Q1-Q2 -Plan-.html"_s},
             std::pair{u"Meeting am 4. März 2026, 10:05"_s, u"Meeting am 4. März 2026, 10.05.html"_s},
             std::pair{uR"(Plan: a\b*c?"d"|e 10:)"_s, u"Plan- a-b-c--d--e 10-.html"_s},
             std::pair{u":10:05:"_s, u"-10.05-.html"_s},
         })
        EXPECT_EQ(NotizExport::dateiname(regelNotiz(titel, {}, {}), u".html"_s), name) << titel.toStdString();
    // Line breaks, NUL and other control characters from a title become one blank each run.
    EXPECT_EQ(NotizExport::dateiname(regelNotiz(u"\nPlan\r\n"_s + QChar(0) + u"Q1/Q2\t\u2028"_s, {}, {}), u".md"_s),
              u"Plan Q1-Q2.md"_s);
    EXPECT_EQ(NotizExport::dateiname(regelNotiz(u"\n\r"_s + QChar(0), {}, {}), u".md"_s), u"notiz.md"_s);
    // At most 200 bytes before the extension, never half a character.
    const QString lang = NotizExport::dateiname(regelNotiz(QString(300, u'ä') + u"😀"_s, {}, {}), u".md"_s);
    EXPECT_EQ(lang, QString(100, u'ä') + u".md"_s);
    const QString zeichen =
        NotizExport::dateiname(regelNotiz(u"a"_s + QString(60, u'x').replace(u"x"_s, u"😀"_s), {}, {}), u".md"_s);
    EXPECT_EQ(zeichen.toUtf8().size(), 1 + 49 * 4 + 3);

    EXPECT_EQ(NotizExport::chatNachricht(regelNotiz({}, {}, u"Text"_s)),
              std::optional(u"*Meeting* — 4. März, 10:05\n\nText"_s));
    EXPECT_EQ(NotizExport::chatNachricht(regelNotiz(u"A & <B>"_s, {}, u"Text"_s, u"**Kurz**"_s)),
              std::optional(u"*A & <B>* — 4. März, 10:05\n\n**Kurz**"_s));
    EXPECT_EQ(NotizExport::chatNachricht(regelNotiz(u"T"_s, u"nur Gedanken"_s, {})), std::nullopt);
}

TEST(NotizTeilen, WorkspaceMustBeOneDnsLabel)
{
    const QString host = u"slack.com"_s;
    EXPECT_EQ(NotizTeilen::workspaceAdresse(u"meine-firma"_s, host), std::optional(QUrl(u"https://meine-firma.slack.com"_s)));
    EXPECT_EQ(NotizTeilen::workspaceAdresse(u"a1"_s, host), std::optional(QUrl(u"https://a1.slack.com"_s)));
    for (const QString& falsch : {u""_s, u"meine firma"_s, u"evil.com/x"_s, u"a.b"_s, u"-a"_s, u"a-"_s,
                                  u"x@evil.com"_s, QString(64, u'a')})
        EXPECT_EQ(NotizTeilen::workspaceAdresse(falsch, host), std::nullopt) << falsch.toStdString();

    QList<QUrl> geoeffnet;
    int starts = 0;
    bool installiert = false;
    const NotizTeilen::Wege wege{.adresseOeffnen = [&](const QUrl& u) { geoeffnet.append(u); },
                                 .anwendungStarten = [&] { ++starts; return installiert; }};
    NotizTeilen::slackOeffnen(u"team"_s, host, wege);
    NotizTeilen::slackOeffnen(u"kein team"_s, host, wege);
    installiert = true;
    NotizTeilen::slackOeffnen(u""_s, host, wege);
    EXPECT_EQ(geoeffnet, (QList<QUrl>{QUrl(u"https://team.slack.com"_s), QUrl(u"https://slack.com"_s)}));
    EXPECT_EQ(starts, 2);
}

TEST(InlineMarkdown, RendersItsSubsetAndEscapesTheRest)
{
    struct Fall {
        QString md;
        QString text;
    };
    const std::vector<Fall> faelle{
        {u"**fett**"_s, u"<b>fett</b>"_s},
        {u"_kursiv_"_s, u"<i>kursiv</i>"_s},
        {u"[x](https://a)"_s, u"<a href=\"https://a\">x</a>"_s},
        {u"[x](javascript:alert(1))"_s, u"x"_s},
        {u"[x](http://example.org)"_s, u"x"_s},
        {u"[x](http://127.0.0.1:8080/a)"_s, u"<a href=\"http://127.0.0.1:8080/a\">x</a>"_s},
        {u"![Diagramm](http://127.0.0.1:9/bild.png)"_s, u"Diagramm"_s},
        {u"<img src=\"http://127.0.0.1:9/x.png\">"_s, u"&lt;img src=&quot;http://127.0.0.1:9/x.png&quot;&gt;"_s},
        {u"<b>x</b>"_s, u"&lt;b&gt;x&lt;/b&gt;"_s},
        {u"- Punkt"_s, u"- Punkt"_s},
        {u"1. **Erst**\n2. Dann"_s, u"1. <b>Erst</b><br>2. Dann"_s},
        {u"## Kopf\n\n> Zitat"_s, u"## Kopf<br><br>&gt; Zitat"_s},
        {u"a & b < c"_s, u"a &amp; b &lt; c"_s},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(InlineMarkdown::alsText(f.md), f.text) << f.md.toStdString();
}
