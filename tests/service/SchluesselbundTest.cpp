#include "service/DienstTest.h"

using namespace Qt::StringLiterals;

// The real Secret Service of the session (gnome-keyring under scripts/headless).
TEST_F(DienstTest, SecretServiceStoresReplacesAndDeletesSecrets)
{
    SecretServiceSchluesselbund bund;
    const Abbruch nie;
    const auto lies = [&](const QString& dienst, QLatin1StringView konto) {
        const auto ausgang = warte(bund.lesen(dienst, konto, nie));
        EXPECT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();
        return ausgang.ok() ? *ausgang.wert : std::optional<QString>(u"FEHLER"_s);
    };
    EXPECT_EQ(lies(m_dienstName, Sitzung::accessToken), std::nullopt);

    ASSERT_TRUE(warte(bund.schreiben(m_dienstName, Sitzung::accessToken, u"eins ✓ \"quoted\""_s, nie)).ok());
    EXPECT_EQ(lies(m_dienstName, Sitzung::accessToken), u"eins ✓ \"quoted\""_s);
    EXPECT_EQ(lies(m_dienstName, Sitzung::refreshToken), std::nullopt) << "one item per account";
    EXPECT_EQ(lies(m_dienstName + u"-anders"_s, Sitzung::accessToken), std::nullopt) << "one item per service";

    ASSERT_TRUE(warte(bund.schreiben(m_dienstName, Sitzung::accessToken, u"zwei"_s, nie)).ok());
    EXPECT_EQ(lies(m_dienstName, Sitzung::accessToken), u"zwei"_s);

    ASSERT_TRUE(warte(bund.loeschen(m_dienstName, Sitzung::accessToken, nie)).ok());
    EXPECT_EQ(lies(m_dienstName, Sitzung::accessToken), std::nullopt);
    EXPECT_TRUE(warte(bund.loeschen(m_dienstName, Sitzung::accessToken, nie)).ok()) << "a missing item is no error";
}

TEST_F(DienstTest, ACancelledKeychainCallEndsAtOnce)
{
    SecretServiceSchluesselbund bund;
    Abbruch abbruch;
    abbruch.ausloesen();
    const auto ausgang = warte(bund.lesen(m_dienstName, Sitzung::accessToken, abbruch));
    EXPECT_NE(ausgang.fehlerAls<Abgebrochen>(), nullptr);
}

TEST_F(DienstTest, TokensGoThroughTheStoreIntoTheSecretService)
{
    const quint64 abmeldungen = Sitzung::abmeldungen();
    ASSERT_TRUE(warte(Sitzung::speichern(Sitzung::refreshToken, u"erneuerung-x"_s, abmeldungen)).ok());
    EXPECT_EQ(imSchluesselbund(Sitzung::refreshToken), u"erneuerung-x"_s);
    EXPECT_EQ(geladen(Sitzung::refreshToken), u"erneuerung-x"_s);
    EXPECT_FALSE(QFile::exists(m_home.data(u"session.json"_s))) << "never a plain file";

    ASSERT_TRUE(warte(Sitzung::speichern(Sitzung::refreshToken, {}, abmeldungen)).ok());
    EXPECT_EQ(imSchluesselbund(Sitzung::refreshToken), std::nullopt);
    EXPECT_EQ(geladen(Sitzung::refreshToken), std::nullopt);
}
