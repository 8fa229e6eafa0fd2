// The account loader and the account, team and plans pages against the loopback peer, signed in
// through the real Secret Service, in the real window frame under Xvfb.
#include "Bilder.h"
#include "Buehne.h"

#include "core/DataStore.h"
#include "core/UserDefaults.h"
#include "service/AnmeldeAblauf.h"
#include "service/DienstTest.h"
#include "settings/KontoLader.h"
#include "settings/MCPSeitenModell.h"
#include "settings/SammelImport.h"
#include "shell/AppState.h"

#include <QDesktopServices>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class KontoHeim : public TempHomeFuerDenLauf
{
public:
    void SetUp() override
    {
        TempHomeFuerDenLauf::SetUp();
        UserDefaults::geteilt();
    }
};
[[maybe_unused]] const auto* const kontoHeim = ::testing::AddGlobalTestEnvironment(new KontoHeim);

/// Records the addresses the pages hand the desktop.
class Browser : public QObject
{
    Q_OBJECT
public:
    Browser() { QDesktopServices::setUrlHandler(u"http"_s, this, "oeffne"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler(u"http"_s); }
    QList<QUrl> geoeffnet;
public Q_SLOTS:
    void oeffne(const QUrl& url) { geoeffnet.append(url); }
};

const QByteArray proKonto = R"({"email":"anna@example.org","tier":"pro","allowed":false,"limitWords":1000,
    "usedWords":1200,"orgs":[{"id":"t1","name":"<b>x</b>","plan":"team","role":"Admin"},
                             {"id":"t2","name":"Kern","plan":"","role":"owner"}]})";

class KontoSeiten : public DienstTest
{
protected:
    KontoSeiten()
    {
        EXPECT_TRUE(QDir().mkpath(bilder::ordner()));
        for (const QString& key : QSettings(UserDefaults::standardPath(), QSettings::IniFormat).allKeys())
            UserDefaults::geteilt()->entfernen(key);
    }
    int profilAnfragen() const { return int(m_peer.anfragen(u"/api/me"_s).size()); }

    QQuickItem* zeigeFenster()
    {
        return buehne.zeige(u"EinstellungenFenster"_s, {{u"app"_s, QVariant::fromValue(&app)}}, u"Settings"_s);
    }
    void klickeSeite(const QString& seite)
    {
        buehne.klicke(buehne.teil(u"punkt_"_s + seite));
        buehne.ordnen();
    }
    QQuickItem* seite() const { return qvariant_cast<QQuickItem*>(buehne.teil(u"seitenlader"_s)->property("item")); }
    QString text(const QString& name) const { return Buehne::finde(seite(), name)->property("text").toString(); }
    /// Types ASCII text into the focused field, key by key.
    void tippe(const char* text)
    {
        for (const char* z = text; *z; ++z)
            QTest::keyClick(&buehne.fenster(), *z);
    }
    bool sichtbar(const QString& name) const { return Buehne::finde(seite(), name)->isVisible(); }

    DataStore store;
    AppState app{AppConfig{}, &store, nullptr};
    Buehne buehne;
};

} // namespace

TEST_F(KontoSeiten, TheLoaderAsksOnlyWhileSignedInAtMostOnceAndAgainAfterAFailure)
{
    {
        KontoLader abgemeldet;
        abgemeldet.hole();
        ASSERT_TRUE(wartet([&] { return !abgemeldet.laeuft(); }));
        EXPECT_FALSE(abgemeldet.angemeldet());
        EXPECT_EQ(abgemeldet.fehler(), QString());
    }
    EXPECT_EQ(profilAnfragen(), 0);

    anmelden();
    m_peer.antworte(u"/api/me"_s, PeerAntwort::json(500, R"({"error":"kaputt"})"));
    KontoLader laden;
    laden.hole();
    laden.hole();
    ASSERT_TRUE(wartet([&] { return !laden.laeuft(); }));
    EXPECT_EQ(profilAnfragen(), 1);
    EXPECT_FALSE(laden.hatStand());
    EXPECT_FALSE(laden.fehler().isEmpty());

    m_peer.antworteImmer(u"/api/me"_s, PeerAntwort::json(200, proKonto));
    laden.hole();
    EXPECT_TRUE(laden.fehler().isEmpty()) << "a new load clears the sentence";
    ASSERT_TRUE(wartet([&] { return !laden.laeuft(); }));
    EXPECT_EQ(profilAnfragen(), 2);
    ASSERT_TRUE(laden.hatStand());
    laden.hole();
    EXPECT_FALSE(laden.laeuft());
    EXPECT_EQ(profilAnfragen(), 2);

    EXPECT_EQ(laden.tarifName(), u"Pro"_s);
    EXPECT_FALSE(laden.erlaubt());
    EXPECT_EQ(laden.aktuelleSpalte(), 1);
    EXPECT_DOUBLE_EQ(laden.anteil(), 1.0);
    EXPECT_TRUE(laden.kritisch());
    const QVariantList teams = laden.teams();
    ASSERT_EQ(teams.size(), 2);
    EXPECT_EQ(teams[0].toMap()[u"hinweis"_s], u"Mitglied · Tarif team"_s);
    EXPECT_EQ(teams[1].toMap()[u"hinweis"_s], u"Inhaber · Tarif —"_s);
}

TEST_F(KontoSeiten, TheWebPagesOpenOnTheServicesAddressAndNothingOpensWithoutOne)
{
    Browser browser;
    KontoLader laden;
    EXPECT_TRUE(laden.oeffne(u"/team"_s));
    EXPECT_TRUE(laden.oeffne(u"/upgrade"_s));
    EXPECT_EQ(browser.geoeffnet, (QList<QUrl>{QUrl(m_peer.basis().toString() + u"/team"_s),
                                              QUrl(m_peer.basis().toString() + u"/upgrade"_s)}));
    umgebungAendern([](Dienstumgebung& u) { u.installation.dienstBasis = QUrl(); });
    EXPECT_FALSE(laden.oeffne(u"/team"_s));
    EXPECT_EQ(browser.geoeffnet.size(), 2);
}

TEST_F(KontoSeiten, PlansShowTheProPlanAfterOneRequestReachedBySidebarClicks)
{
    anmelden();
    m_peer.antworteImmer(u"/api/me"_s, PeerAntwort::json(200, proKonto));
    ASSERT_NE(zeigeFenster(), nullptr);
    klickeSeite(u"tarife"_s);
    ASSERT_TRUE(wartet([&] { return text(u"deinTarif"_s) == u"Dein Tarif: Pro"_s && sichtbar(u"deinTarif"_s); }));
    EXPECT_EQ(profilAnfragen(), 1);
    const QList<PeerAnfrage> anfragen = m_peer.anfragen(u"/api/me"_s);
    EXPECT_EQ(anfragen[0].methode, "GET");
    EXPECT_TRUE(sichtbar(u"limitErreicht"_s));
    EXPECT_TRUE(Buehne::finde(Buehne::finde(seite(), u"spalte_pro"_s), u"aktuell"_s)->isVisible());
    EXPECT_FALSE(Buehne::finde(Buehne::finde(seite(), u"spalte_frei"_s), u"aktuell"_s)->isVisible());
    // Yearly prices first; the switch changes Pro and Team only.
    EXPECT_EQ(Buehne::finde(Buehne::finde(seite(), u"spalte_pro"_s), u"preis"_s)->property("text"),
              u"12 € je Nutzer/Mon."_s);
    buehne.klicke(Buehne::finde(seite(), u"monatlich"_s));
    EXPECT_EQ(Buehne::finde(Buehne::finde(seite(), u"spalte_team"_s), u"preis"_s)->property("text"),
              u"30 € je Nutzer/Mon."_s);
    EXPECT_EQ(Buehne::finde(Buehne::finde(seite(), u"spalte_frei"_s), u"preis"_s)->property("text"), u"0 €/Mon."_s);
    bilder::speichere(buehne.bild(), u"einstellungen-tarife-pro"_s);

    // Team: a name as typed, and every visit asks anew.
    klickeSeite(u"team"_s);
    ASSERT_TRUE(wartet([&] { return Buehne::finde(seite(), u"team_0"_s) != nullptr; }));
    EXPECT_EQ(profilAnfragen(), 2);
    QQuickItem* erstes = Buehne::finde(seite(), u"team_0"_s);
    EXPECT_EQ(Buehne::finde(erstes, u"zeilentitel"_s)->property("text"), u"<b>x</b>"_s);
    EXPECT_EQ(Buehne::finde(erstes, u"zeilentitel"_s)->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(Buehne::finde(erstes, u"hinweis"_s)->property("text"), u"Mitglied · Tarif team"_s);
    buehne.ordnen();
    bilder::speichere(buehne.bild(), u"einstellungen-team"_s);
    klickeSeite(u"tarife"_s);
    ASSERT_TRUE(wartet([&] { return sichtbar(u"deinTarif"_s); }));
    EXPECT_EQ(profilAnfragen(), 3);
}

TEST_F(KontoSeiten, SignedOutThePagesAskNothingAndSayWhereToSignIn)
{
    ASSERT_NE(zeigeFenster(), nullptr);
    klickeSeite(u"team"_s);
    ASSERT_TRUE(wartet([&] { return sichtbar(u"anmeldeHinweis"_s); }));
    klickeSeite(u"tarife"_s);
    EXPECT_EQ(text(u"standText"_s),
              u"Nicht angemeldet — melde dich unter „Konto“ an, dann steht hier dein Tarif."_s);
    EXPECT_TRUE(Buehne::finde(Buehne::finde(seite(), u"spalte_frei"_s), u"aktuell"_s)->isVisible());
    QTest::qWait(50);
    EXPECT_EQ(profilAnfragen(), 0);
}

TEST_F(KontoSeiten, TheAccountPageSignsInByCodeAndStoresTheNamesAsTyped)
{
    AnmeldeAblauf::setzeWortung({});
    ASSERT_NE(zeigeFenster(), nullptr);
    klickeSeite(u"konto"_s);
    ASSERT_TRUE(sichtbar(u"anmeldenZeile"_s));
    buehne.ordnen();
    bilder::speichere(buehne.bild(), u"einstellungen-konto"_s);

    QQuickItem* vorname = Buehne::finde(seite(), u"vornameEingabe"_s);
    buehne.klicke(vorname);
    tippe(" Anna ");
    EXPECT_EQ(UserDefaults::geteilt()->text(DefaultsKey::kontoVorname), u" Anna "_s);

    QQuickItem* senden = Buehne::finde(seite(), u"codeSenden"_s);
    EXPECT_FALSE(senden->isEnabled());
    buehne.klicke(Buehne::finde(seite(), u"adresseEingabe"_s));
    tippe("anna@example.org");
    EXPECT_TRUE(senden->isEnabled());
    buehne.klicke(senden);
    ASSERT_TRUE(wartet([&] { return sichtbar(u"codeZeile"_s); }));
    buehne.ordnen();
    EXPECT_EQ(Buehne::finde(Buehne::finde(seite(), u"codeZeile"_s), u"hinweis"_s)->property("text"),
              u"Wir haben dir einen Code an anna@example.org geschickt."_s);
    buehne.klicke(Buehne::finde(seite(), u"codeEingabe"_s));
    tippe("123456");
    buehne.klicke(Buehne::finde(seite(), u"anmelden"_s));
    ASSERT_TRUE(wartet([&] { return sichtbar(u"emailZeile"_s); }));
    buehne.ordnen();
    EXPECT_EQ(Buehne::finde(Buehne::finde(seite(), u"emailZeile"_s), u"hinweis"_s)->property("text"),
              u"anna@example.org"_s);
    bilder::speichere(buehne.bild(), u"einstellungen-konto-angemeldet"_s);

    buehne.klicke(Buehne::finde(seite(), u"abmelden"_s));
    ASSERT_TRUE(wartet([&] { return sichtbar(u"anmeldenZeile"_s); }));
    EXPECT_EQ(Buehne::finde(seite(), u"adresseEingabe"_s)->property("text"), u"anna@example.org"_s);
    // Both tokens go, one after the other; the fixture's own clean-up must not race the second.
    ASSERT_TRUE(wartet(
        [&] { return !imSchluesselbund(Sitzung::accessToken) && !imSchluesselbund(Sitzung::refreshToken); }));
}

TEST_F(KontoSeiten, TheMcpPageShowsTheScriptItFoundAndCopiesTheEntry)
{
    ASSERT_NE(zeigeFenster(), nullptr);
    klickeSeite(u"mcp"_s);
    buehne.ordnen();
    // The test program finds the script of the source tree above its build folder.
    const QString hinweis =
        Buehne::finde(Buehne::finde(seite(), u"kopierenZeile"_s), u"hinweis"_s)->property("text").toString();
    EXPECT_TRUE(hinweis.startsWith(u"node /"_s) && hinweis.endsWith(u"/velmora-mcp.mjs"_s)) << hinweis.toStdString();
    EXPECT_TRUE(Buehne::finde(seite(), u"kopieren"_s)->isEnabled());
    bilder::speichere(buehne.bild(), u"einstellungen-mcp"_s);

    // A program with no script anywhere near: the button stays disabled.
    const QTemporaryDir leer;
    MCPSeitenModell::setzeProgramm(leer.filePath(u"bin/velmora"_s));
    klickeSeite(u"konto"_s);
    klickeSeite(u"mcp"_s);
    EXPECT_EQ(Buehne::finde(Buehne::finde(seite(), u"kopierenZeile"_s), u"hinweis"_s)->property("text"),
              u"Sucht den MCP-Server …"_s);
    EXPECT_FALSE(Buehne::finde(seite(), u"kopieren"_s)->isEnabled());
    MCPSeitenModell::setzeProgramm({});
}

TEST_F(KontoSeiten, TheImportButtonsReadTheChosenFileIntoTheStores)
{
    const QTemporaryDir ordner;
    const QString woerter = ordner.filePath(u"woerter.csv"_s);
    TempHome::write(woerter, "Kubernetes\nteh;the\n");
    const QString kaputt = ordner.filePath(u"x.csv"_s);
    TempHome::write(kaputt, "\xFF");
    QString gewaehlt = woerter;
    SammelImport::setzeDateiwahl([&](const QString&, const QStringList&, bool) { return QStringList{gewaehlt}; });
    ASSERT_NE(zeigeFenster(), nullptr);
    klickeSeite(u"experimentell"_s);
    // The file is read in the background: the row shows the outcome once it is in.
    const auto steht = [&](const QString& stand) {
        return QTest::qWaitFor([&] { return text(u"importStand"_s) == stand; }, 60000);
    };
    buehne.klicke(Buehne::finde(seite(), u"woerterbuchImport"_s));
    EXPECT_TRUE(steht(u"2 Einträge übernommen"_s)) << text(u"importStand"_s).toStdString();
    EXPECT_EQ(store.dictionary().size(), 2);
    gewaehlt = kaputt;
    buehne.klicke(Buehne::finde(seite(), u"bausteineImport"_s));
    EXPECT_TRUE(steht(u"„x.csv“ ist keine lesbare UTF-8-Textdatei (höchstens 10 MB)."_s))
        << text(u"importStand"_s).toStdString();
    EXPECT_TRUE(store.snippets().isEmpty());
    SammelImport::setzeDateiwahl({});
}

#include "KontoSeitenTest.moc"
