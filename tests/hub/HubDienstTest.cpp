// The hub's account record, plan badge, web pages and sign-out, against the loopback web peer and
// the real Secret Service.
#include "service/DienstTest.h"

#include "core/UserDefaults.h"
#include "hub/HubKonto.h"
#include "hub/HubKopf.h"
#include "service/VelmoraAPI.h"

#include <QDesktopServices>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString mePfad = u"/api/me"_s;

PeerAntwort konto(const char* tarif)
{
    return PeerAntwort::json(200, QByteArray(R"({"email":"anna@example.org","tier":")") + tarif + R"("})");
}

// Runs the event loop until the load has ended.
bool fertig(const HubKonto& hubKonto)
{
    QSignalSpy ende(&hubKonto, &HubKonto::laedtChanged);
    while (hubKonto.laedt()) {
        if (!ende.wait(10000))
            return false;
    }
    return true;
}

/// Opened web pages are recorded, not handed to a browser.
class Oeffner : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> geoeffnet;
public Q_SLOTS:
    void oeffne(const QUrl& url) { geoeffnet.append(url); }
};

} // namespace

TEST(HubKontoAbzeichen, ThePlanNameOrFreeWithoutARecord)
{
    const std::vector<std::pair<std::optional<QString>, QString>> faelle{
        {u"pro"_s, u"Pro"_s},  {u"team"_s, u"Team"_s}, {u"enterprise"_s, u"Enterprise"_s}, {u"free"_s, u"Frei"_s},
        {u"Pro"_s, u"Frei"_s}, {u"gold"_s, u"Frei"_s}, {std::nullopt, u"Frei"_s},
    };
    for (const auto& [tarif, abzeichen] : faelle) {
        std::optional<VelmoraAPI::Kontostand> konto;
        if (tarif) {
            konto.emplace();
            konto->tarif = *tarif;
        }
        EXPECT_EQ(HubKonto::abzeichenVon(konto), abzeichen) << tarif.value_or(u"(none)"_s).toStdString();
    }
}

TEST_F(DienstTest, SignedOutTheHubAsksForNoRecord)
{
    HubKonto hubKonto;
    ASSERT_FALSE(angemeldet());
    hubKonto.laden();
    EXPECT_FALSE(hubKonto.laedt());
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
    EXPECT_EQ(hubKonto.abzeichen(), u"Frei"_s);
    EXPECT_FALSE(hubKonto.hatKonto());
}

TEST_F(DienstTest, ALoadedRecordStaysThroughFailedLoads)
{
    anmelden();
    ASSERT_TRUE(angemeldet());
    HubKonto hubKonto;
    QSignalSpy kontoGeaendert(&hubKonto, &HubKonto::kontoChanged);
    m_peer.antworte(mePfad, konto("pro"));
    hubKonto.laden();
    ASSERT_TRUE(fertig(hubKonto));
    EXPECT_EQ(hubKonto.abzeichen(), u"Pro"_s);
    EXPECT_EQ(kontoGeaendert.size(), 1);

    // A service error, after its retries.
    m_peer.antworteImmer(mePfad, PeerAntwort::json(500, R"({"error":"kaputt"})"));
    hubKonto.laden();
    ASSERT_TRUE(fertig(hubKonto));
    EXPECT_GE(m_peer.anfragen(mePfad).size(), 2);
    EXPECT_EQ(hubKonto.abzeichen(), u"Pro"_s);

    // No service at all: a port nobody listens on any more.
    QUrl verlassen;
    {
        const WebPeer weg;
        verlassen = weg.basis();
    }
    umgebungAendern([&verlassen](Dienstumgebung& u) { u.installation.dienstBasis = verlassen; });
    ASSERT_TRUE(angemeldet());
    hubKonto.laden();
    ASSERT_TRUE(fertig(hubKonto));
    EXPECT_EQ(hubKonto.abzeichen(), u"Pro"_s);
    EXPECT_TRUE(hubKonto.hatKonto());
    EXPECT_EQ(kontoGeaendert.size(), 1);
}

TEST_F(DienstTest, HidingTheHubCancelsTheLoadUnderWay)
{
    anmelden();
    ASSERT_TRUE(angemeldet());
    HubKonto hubKonto;
    m_peer.antworte(mePfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    hubKonto.laden();
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    EXPECT_TRUE(hubKonto.laedt());
    hubKonto.abbrechen();
    // The load ends while the service still holds the request.
    ASSERT_TRUE(fertig(hubKonto));
    m_peer.freigeben(0, konto("team"));
    QCoreApplication::processEvents();
    EXPECT_EQ(hubKonto.abzeichen(), u"Frei"_s);
    EXPECT_FALSE(hubKonto.hatKonto());
    EXPECT_TRUE(m_pausen.isEmpty());

    // Shown again: a new load.
    m_peer.antworte(mePfad, konto("team"));
    hubKonto.laden();
    ASSERT_TRUE(fertig(hubKonto));
    EXPECT_EQ(hubKonto.abzeichen(), u"Team"_s);
}

TEST_F(DienstTest, TheSidebarsWebPagesLieUnderTheServicesAddress)
{
    const HubKonto hubKonto;
    const QString basis = m_peer.basis().toString();
    EXPECT_EQ(hubKonto.webSeite(u"/team"_s), QUrl(basis + u"/team"_s));
    EXPECT_EQ(hubKonto.webSeite(u"/affiliate"_s), QUrl(basis + u"/affiliate"_s));
    EXPECT_EQ(hubKonto.webSeite({}), m_peer.basis());

    Oeffner oeffner;
    QDesktopServices::setUrlHandler(u"http"_s, &oeffner, "oeffne");
    const auto aufraeumen = qScopeGuard([] { QDesktopServices::unsetUrlHandler(u"http"_s); });
    EXPECT_TRUE(hubKonto.oeffneWebSeite(u"/team"_s));
    EXPECT_EQ(oeffner.geoeffnet, QList<QUrl>{QUrl(basis + u"/team"_s)});

    // Without a usable address the rows open nothing.
    umgebungAendern([](Dienstumgebung& u) { u.installation.dienstBasis = {}; });
    EXPECT_TRUE(hubKonto.webSeite(u"/team"_s).isEmpty());
    EXPECT_TRUE(hubKonto.webSeite({}).isEmpty());
    EXPECT_FALSE(hubKonto.oeffneWebSeite(u"/affiliate"_s));
    EXPECT_EQ(oeffner.geoeffnet.size(), 1);
}

TEST_F(DienstTest, SigningOutInTheAccountMenu)
{
    anmelden();
    ASSERT_TRUE(angemeldet());
    UserDefaults defaults(UserDefaults::standardPath());
    defaults.setzen(DefaultsKey::kontoEmail, u"anna@example.org"_s);
    defaults.setzen(DefaultsKey::kontoVorname, u"Anna"_s);
    defaults.setzen(DefaultsKey::glockeGesehen, 2);
    HubKopf kopf(&defaults);
    EXPECT_TRUE(kopf.angemeldet());
    EXPECT_EQ(kopf.untertitel(), u"anna@example.org"_s);

    QSignalSpy abgemeldet(&kopf, &HubKopf::abgemeldet);
    kopf.abmelden();
    ASSERT_TRUE(abgemeldet.size() == 1 || abgemeldet.wait(10000));
    EXPECT_EQ(abgemeldet.at(0).at(0).toString(), QString());
    EXPECT_TRUE(kopf.abmeldeFehler().isEmpty());
    EXPECT_FALSE(kopf.angemeldet());
    EXPECT_EQ(kopf.untertitel(), u"Nicht angemeldet"_s);
    EXPECT_FALSE(imSchluesselbund(Sitzung::refreshToken).has_value());
    // The names and what was seen stay.
    EXPECT_EQ(kopf.titel(), u"Anna "_s);
    EXPECT_EQ(defaults.zahl(DefaultsKey::glockeGesehen), 2);
}

TEST_F(DienstTest, AFailedSignOutIsToldAndTheMenuShowsTheStateAsItIs)
{
    anmelden();
    umgebungAendern(
        [this](Dienstumgebung& u) { u.schluesselbund = std::make_shared<LoeschVerweigerer>(m_schluesselbund); });
    ASSERT_TRUE(angemeldet());
    UserDefaults defaults(UserDefaults::standardPath());
    defaults.setzen(DefaultsKey::kontoEmail, u"anna@example.org"_s);
    HubKopf kopf(&defaults);
    ASSERT_TRUE(kopf.angemeldet());
    // Every subtitle the header shows while the sign-out runs.
    QStringList untertitel;
    QObject::connect(&kopf, &HubKopf::geaendert, [&] { untertitel.append(kopf.untertitel()); });

    QSignalSpy abgemeldet(&kopf, &HubKopf::abgemeldet);
    kopf.abmelden();
    ASSERT_TRUE(abgemeldet.size() == 1 || abgemeldet.wait(10000));
    EXPECT_EQ(abgemeldet.at(0).at(0).toString(), u"Der Schlüsselbund hat das Löschen verweigert."_s);
    EXPECT_EQ(kopf.abmeldeFehler(), u"Der Schlüsselbund hat das Löschen verweigert."_s);
    // The tokens stay in the keychain, so the next start finds the user signed in: so does the header.
    EXPECT_EQ(imSchluesselbund(Sitzung::refreshToken), u"erneuerung-0"_s);
    EXPECT_TRUE(VelmoraAPI::isSignedIn());
    EXPECT_TRUE(kopf.angemeldet());
    EXPECT_EQ(kopf.untertitel(), u"anna@example.org"_s);
    EXPECT_FALSE(untertitel.contains(u"Nicht angemeldet"_s)) << untertitel.join(u" | "_s).toStdString();
    EXPECT_EQ(defaults.text(DefaultsKey::kontoEmail), u"anna@example.org"_s);
    // No call uses the tokens any more.
    EXPECT_EQ(geladen(Sitzung::accessToken), std::nullopt);
}

#include "HubDienstTest.moc"
