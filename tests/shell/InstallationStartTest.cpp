// The program installed as a package installs it (`cmake --install` into a folder of the test's own):
// its files, entries and icons lie in place; the installed program finds its installation file
// beside it (the polish test reaches the service it names), shows its idle bar, registers the start
// at login naming itself, and ends when asked.
#include "LaufendesVelmora.h"

#include "core/BerichtSchreiber.h"
#include "support/TempHome.h"
#include "support/WebPeer.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

TEST(InstallationStartTest, TheInstalledProgramFindsItsFilesShowsItsBarAndEndsWhenAsked)
{
    const TempHome home;
    const QTemporaryDir praefix;
    QProcess installieren;
    installieren.setProcessChannelMode(QProcess::ForwardedChannels);
    installieren.start(QStringLiteral(VELMORA_CMAKE),
                       {u"--install"_s, QStringLiteral(VELMORA_BAUORDNER), u"--prefix"_s, praefix.path()});
    ASSERT_TRUE(installieren.waitForFinished(120'000));
    ASSERT_EQ(installieren.exitCode(), 0);

    const QString p = praefix.path() + u'/';
    for (const char* datei :
         {"bin/velmora", "share/velmora/installation.ini", "share/velmora/mcp/velmora-mcp.mjs",
          "share/applications/velmora.desktop", "share/applications/velmora-transkribieren.desktop",
          "share/metainfo/io.velmora.Velmora.metainfo.xml", "share/icons/hicolor/scalable/apps/velmora.svg",
          "share/man/man1/velmora.1.gz", "share/doc/velmora/copyright", "share/doc/velmora/changelog.gz"})
        EXPECT_TRUE(QFileInfo(p + QLatin1StringView(datei)).isFile()) << datei;
    for (const int n : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QImage symbol(p + u"share/icons/hicolor/%1x%1/apps/velmora.png"_s.arg(n));
        EXPECT_EQ(symbol.size(), QSize(n, n)) << n;
        // The orb in the middle, transparency in the corners.
        EXPECT_EQ(symbol.pixelColor(0, 0).alpha(), 0) << n;
        EXPECT_GT(symbol.pixelColor(n / 2, n / 2).alpha(), 200) << n;
    }
    EXPECT_TRUE(QFileInfo(p + u"share/velmora/mcp/velmora-mcp.mjs"_s).isExecutable());

    // The service named in the installed installation file answers the polish test.
    WebPeer peer;
    peer.antworteImmer(u"/api/llm"_s, PeerAntwort::json(200, QJsonDocument(QJsonObject{{u"text"_s, u"Aus der Installation."_s}})
                                                                 .toJson(QJsonDocument::Compact)));
    const QString programm = p + u"bin/velmora"_s;
    LaufendesVelmora velmora({.einstellungen = {{u"launchAtLogin"_s, true}, {u"polishLevel"_s, u"standard"_s}},
                              .dienst = peer.basis(),
                              .programm = programm});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !velmora.sichtbareFenster().isEmpty(); }, 60000));
    const QString autostart = home.configHome() + u"/autostart/velmora.desktop"_s;
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(autostart); }, 60000));
    EXPECT_TRUE(TempHome::read(autostart).split('\n').contains("Exec=" + programm.toUtf8()))
        << TempHome::read(autostart).toStdString();

    const QString bericht = BerichtSchreiber::pfad(BerichtSchreiber::Bericht::politur);
    const LaufendesVelmora::Lauf politur = velmora.weitererStart({u"--politurtest"_s});
    EXPECT_EQ(politur.code, 0) << politur.fehlerausgabe.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return TempHome::read(bericht).contains("Aus der Installation."); }, 60000))
        << TempHome::read(bericht).toStdString();

    const LaufendesVelmora::Lauf beenden = velmora.weitererStart({u"--beenden"_s});
    EXPECT_EQ(beenden.code, 0) << beenden.fehlerausgabe.toStdString();
    EXPECT_TRUE(velmora.endetSauber());
}
