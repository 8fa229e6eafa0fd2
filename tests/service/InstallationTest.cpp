#include "service/Installation.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(InstallationTest, BaseAddressesMustBeSecureExceptOnLoopback)
{
    const struct {
        QString text;
        QString basis; // empty: refused
    } faelle[] = {
        {u"https://api.example.org"_s, u"https://api.example.org"_s},
        {u"https://api.example.org/"_s, u"https://api.example.org"_s},
        {u"https://api.example.org:8443/v2/"_s, u"https://api.example.org:8443/v2"_s},
        {u"http://127.0.0.1:8080"_s, u"http://127.0.0.1:8080"_s},
        {u"http://localhost:3000"_s, u"http://localhost:3000"_s},
        {u"http://[::1]:3000"_s, u"http://[::1]:3000"_s},
        {u"http://api.example.org"_s, {}},
        {u"http://10.0.0.1"_s, {}},
        {u"ftp://api.example.org"_s, {}},
        {u"https://"_s, {}},
        {u"api.example.org"_s, {}},
        {u"https://user:pw@api.example.org"_s, {}},
        {u"https://api.example.org/?x=1"_s, {}},
        {{}, {}},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Installation::basisAdresse(fall.text).toString(), fall.basis) << fall.text.toStdString();
}

TEST(InstallationTest, ReadsTheInstallationFileAndRefusesWhatIsUnsafe)
{
    TempHome home;
    const QString pfad = home.dataHome() + u"/installation.ini"_s;
    TempHome::write(pfad,
                    "[dienst]\nbasis=https://dienst.example.org/\n"
                    "[anmeldung]\nbasis=http://auth.example.org\nschluessel=\"sb_publishable_abc\\r\\nX-Evil: 1\"\n"
                    "[schluesselbund]\ndienst=Velmora Test\n");
    const Installation installation = Installation::ausDatei(pfad);
    EXPECT_EQ(installation.dienstBasis, QUrl(u"https://dienst.example.org"_s));
    EXPECT_TRUE(installation.anmeldeBasis.isEmpty()) << "plain http to a remote host";
    EXPECT_TRUE(installation.publishableKey.isEmpty()) << "a key that would break the header";
    EXPECT_EQ(installation.schluesselbundDienst, u"Velmora Test"_s);

    const Installation ohneDatei = Installation::ausDatei(home.dataHome() + u"/fehlt.ini"_s);
    EXPECT_TRUE(ohneDatei.dienstBasis.isEmpty());
    EXPECT_EQ(ohneDatei.schluesselbundDienst, u"Velmora"_s);
}

TEST(InstallationTest, TheEnvironmentNamesAnotherInstallationFile)
{
    qputenv("VELMORA_INSTALLATION", "/etc/velmora-test/installation.ini");
    EXPECT_EQ(Installation::standardPfad(), u"/etc/velmora-test/installation.ini"_s);
    qunsetenv("VELMORA_INSTALLATION");
    EXPECT_TRUE(Installation::standardPfad().endsWith(u"/share/velmora/installation.ini"_s));
}

TEST(InstallationTest, TheUpdateFeedNeedsASafeAddressAndAWholeKey)
{
    TempHome home;
    const QString pfad = home.dataHome() + u"/installation.ini"_s;
    const QByteArray schluessel = QByteArray(32, 'k').toBase64();
    const struct {
        const char* fall;
        QByteArray abschnitt;
        QString feed; // empty: none
        bool mitSchluessel;
    } faelle[] = {
        {"https and a key", "feed=https://updates.example.org/velmora.json\nschluessel=" + schluessel, u"https://updates.example.org/velmora.json"_s, true},
        {"loopback http", "feed=http://127.0.0.1:9/feed.json\nschluessel=" + schluessel, u"http://127.0.0.1:9/feed.json"_s, true},
        {"plain http to a remote host", "feed=http://updates.example.org/feed.json", {}, false},
        {"a file", "feed=file:///tmp/feed.json", {}, false},
        {"a short key", "feed=https://u.example.org/f.json\nschluessel=" + QByteArray(31, 'k').toBase64(), u"https://u.example.org/f.json"_s, false},
        {"a key that is no base64", "schluessel=%%%%", {}, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        TempHome::write(pfad, "[aktualisierung]\n" + fall.abschnitt + "\n");
        const Installation installation = Installation::ausDatei(pfad);
        EXPECT_EQ(installation.aktualisierungFeed.toString(), fall.feed);
        EXPECT_EQ(installation.aktualisierungSchluessel, fall.mitSchluessel ? QByteArray(32, 'k') : QByteArray());
    }
}
