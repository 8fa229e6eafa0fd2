#include "service/DienstTest.h"

#include "service/VelmoraAPI.h"

using namespace Qt::StringLiterals;

DienstTest::DienstTest()
    : m_dienstName(u"velmora-test-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    Dienstumgebung umgebung;
    umgebung.installation.dienstBasis = m_peer.basis();
    umgebung.installation.anmeldeBasis = m_peer.basis();
    umgebung.installation.publishableKey = u"sb_publishable_test"_s;
    umgebung.installation.schluesselbundDienst = m_dienstName;
    umgebung.schluesselbund = m_schluesselbund;
    umgebung.pause = [this](std::chrono::milliseconds dauer, Abbruch) -> QCoro::Task<void> {
        m_pausen.append(dauer);
        co_return;
    };
    Dienstumgebung::setzen(umgebung);
}

DienstTest::~DienstTest()
{
    const Abbruch nie;
    for (const QLatin1StringView key : {Sitzung::accessToken, Sitzung::refreshToken}) {
        const auto ausgang = warte(m_schluesselbund->loeschen(m_dienstName, key, nie));
        if (!ausgang.ok())
            ADD_FAILURE() << ausgang.beschreibung().toStdString();
    }
    Dienstumgebung::setzen({});
}

void DienstTest::anmelden(const QString& access, const QString& refresh)
{
    const Abbruch nie;
    if (!access.isEmpty()) {
        EXPECT_TRUE(warte(m_schluesselbund->schreiben(m_dienstName, Sitzung::accessToken, access, nie)).ok());
    }
    if (!refresh.isEmpty()) {
        EXPECT_TRUE(warte(m_schluesselbund->schreiben(m_dienstName, Sitzung::refreshToken, refresh, nie)).ok());
    }
    // Written past the store, which reads the keychain again.
    Sitzung::zuruecksetzen();
}

void DienstTest::entfernen(QLatin1StringView key)
{
    EXPECT_TRUE(warte(m_schluesselbund->loeschen(m_dienstName, key, Abbruch())).ok());
    Sitzung::zuruecksetzen();
}

std::optional<QString> DienstTest::imSchluesselbund(QLatin1StringView key) const
{
    const auto ausgang = warte(m_schluesselbund->lesen(m_dienstName, key, Abbruch()));
    EXPECT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();
    return ausgang.ok() ? *ausgang.wert : std::nullopt;
}

bool DienstTest::angemeldet()
{
    (void)warte(Sitzung::laden(Sitzung::accessToken));
    return VelmoraAPI::isSignedIn();
}

std::optional<QString> DienstTest::geladen(QLatin1StringView key)
{
    const auto ausgang = warte(Sitzung::laden(key));
    return ausgang.ok() ? *ausgang.wert : std::nullopt;
}

void DienstTest::umgebungAendern(const std::function<void(Dienstumgebung&)>& aenderung)
{
    Dienstumgebung umgebung = Dienstumgebung::aktuell();
    aenderung(umgebung);
    Dienstumgebung::setzen(umgebung);
}
