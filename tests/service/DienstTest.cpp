#include "service/DienstTest.h"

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
    for (const QLatin1StringView key : {Sitzung::accessToken, Sitzung::refreshToken}) {
        try {
            m_schluesselbund->loeschen(m_dienstName, key);
        } catch (const SchluesselbundFehler& fehler) {
            ADD_FAILURE() << fehler.beschreibung().toStdString();
        }
    }
    Dienstumgebung::setzen({});
}

void DienstTest::anmelden(const QString& access, const QString& refresh)
{
    if (!access.isEmpty())
        m_schluesselbund->schreiben(m_dienstName, Sitzung::accessToken, access);
    if (!refresh.isEmpty())
        m_schluesselbund->schreiben(m_dienstName, Sitzung::refreshToken, refresh);
}

std::optional<QString> DienstTest::imSchluesselbund(QLatin1StringView key) const
{
    return m_schluesselbund->lesen(m_dienstName, key);
}

void DienstTest::umgebungAendern(const std::function<void(Dienstumgebung&)>& aenderung)
{
    Dienstumgebung umgebung = Dienstumgebung::aktuell();
    aenderung(umgebung);
    Dienstumgebung::setzen(umgebung);
}
