#include "service/DienstTest.h"

using namespace Qt::StringLiterals;

// The real Secret Service of the session (gnome-keyring under scripts/headless).
TEST_F(DienstTest, SecretServiceStoresReplacesAndDeletesSecrets)
{
    SecretServiceSchluesselbund bund;
    EXPECT_EQ(bund.lesen(m_dienstName, Sitzung::accessToken), std::nullopt);

    bund.schreiben(m_dienstName, Sitzung::accessToken, u"eins ✓ \"quoted\""_s);
    EXPECT_EQ(bund.lesen(m_dienstName, Sitzung::accessToken), u"eins ✓ \"quoted\""_s);
    EXPECT_EQ(bund.lesen(m_dienstName, Sitzung::refreshToken), std::nullopt) << "one item per account";
    EXPECT_EQ(bund.lesen(m_dienstName + u"-anders"_s, Sitzung::accessToken), std::nullopt) << "one item per service";

    bund.schreiben(m_dienstName, Sitzung::accessToken, u"zwei"_s);
    EXPECT_EQ(bund.lesen(m_dienstName, Sitzung::accessToken), u"zwei"_s);

    bund.loeschen(m_dienstName, Sitzung::accessToken);
    EXPECT_EQ(bund.lesen(m_dienstName, Sitzung::accessToken), std::nullopt);
    EXPECT_NO_THROW(bund.loeschen(m_dienstName, Sitzung::accessToken)) << "a missing item is no error";
}

TEST_F(DienstTest, TokensGoThroughTheStoreIntoTheSecretService)
{
    Sitzung::save(Sitzung::refreshToken, u"erneuerung-x"_s);
    EXPECT_EQ(imSchluesselbund(Sitzung::refreshToken), u"erneuerung-x"_s);
    EXPECT_EQ(Sitzung::load(Sitzung::refreshToken), u"erneuerung-x"_s);
    EXPECT_FALSE(QFile::exists(m_home.data(u"session.json"_s))) << "never a plain file";

    Sitzung::save(Sitzung::refreshToken, {});
    EXPECT_EQ(imSchluesselbund(Sitzung::refreshToken), std::nullopt);
    EXPECT_EQ(Sitzung::load(Sitzung::refreshToken), std::nullopt);
}
