#include "platform/linux/XdgAutostart.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;

TEST(XdgAutostartTest, ExecLinesQuoteWhatTheRulesReserve)
{
    const std::pair<QString, QString> faelle[] = {
        {u"/usr/bin/velmora"_s, u"/usr/bin/velmora"_s},
        {u"/opt/Meine Programme/velmora"_s, uR"("/opt/Meine Programme/velmora")"_s},
        {uR"(/home/a"b/velmora)"_s, uR"("/home/a\\"b/velmora")"_s},
        {u"/home/$USER/`x`/velmora"_s, uR"("/home/\\$USER/\\`x\\`/velmora")"_s},
        {uR"(/tmp/back\slash/velmora)"_s, uR"("/tmp/back\\\\slash/velmora")"_s},
        {u"/tmp/100%/velmora"_s, u"env /tmp/100%%/velmora"_s},
        {u"/tmp/it's/velmora"_s, uR"("/tmp/it's/velmora")"_s},
    };
    for (const auto& [pfad, zeile] : faelle)
        EXPECT_EQ(XdgAutostart::execZeile(pfad), zeile) << pfad.toStdString();
}

TEST(XdgAutostartTest, RegisteringWritesTheEntryIntoTheUsersAutostartFolder)
{
    const TempHome home;
    XdgAutostart eintrag(u"/opt/Velmora Test/velmora"_s);
    EXPECT_EQ(eintrag.datei(), home.configHome() + u"/autostart/velmora.desktop"_s);
    ASSERT_TRUE(eintrag.registriere());
    ASSERT_TRUE(eintrag.registriere());
    const QString inhalt = QString::fromUtf8(TempHome::read(eintrag.datei()));
    EXPECT_TRUE(inhalt.startsWith(u"[Desktop Entry]\nType=Application\n"_s));
    EXPECT_TRUE(inhalt.contains(u"\nExec=\"/opt/Velmora Test/velmora\"\n"_s));
    EXPECT_EQ(inhalt.count(u"Exec="_s), 1);
}

TEST(XdgAutostartTest, TheDesktopLauncherRunsTheEntryOfAProgramWithAnAwkwardPath)
{
    const TempHome home;
    const QString ordner = home.dataHome() + uR"(/mit Leer "zeichen" $HOME 100% back\slash)"_s;
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString marke = home.dataHome() + u"/gestartet"_s;
    const QString programm = ordner + u"/velmora"_s;
    TempHome::write(programm, "#!/bin/sh\necho \"$0\" > '" + marke.toUtf8() + "'\n");
    ASSERT_TRUE(QFile::setPermissions(programm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    XdgAutostart eintrag(programm);
    ASSERT_TRUE(eintrag.registriere());

    QProcess gio;
    gio.start(u"gio"_s, {u"launch"_s, eintrag.datei()});
    ASSERT_TRUE(gio.waitForFinished(10000));
    EXPECT_EQ(gio.exitCode(), 0) << gio.readAllStandardError().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marke); }, 60000));
    EXPECT_EQ(QString::fromUtf8(TempHome::read(marke)).trimmed(), programm);
}

TEST(XdgAutostartTest, AnAppImageIsStartedInsteadOfTheProgramInsideIt)
{
    const TempHome home;
    const QString bild = home.dataHome() + u"/Velmora.AppImage"_s;
    TempHome::write(bild, "x");
    qputenv("APPIMAGE", bild.toUtf8());
    EXPECT_EQ(XdgAutostart::startprogramm(u"/tmp/.mount_Velm/usr/bin/velmora"_s), bild);
    qputenv("APPIMAGE", QByteArray(home.dataHome().toUtf8() + "/fehlt.AppImage"));
    EXPECT_EQ(XdgAutostart::startprogramm(u"/usr/bin/velmora"_s), u"/usr/bin/velmora"_s);
    qunsetenv("APPIMAGE");
    EXPECT_EQ(XdgAutostart::startprogramm(u"/usr/bin/velmora"_s), u"/usr/bin/velmora"_s);
}

TEST(XdgAutostartTest, RemovingDeletesOnlyOurEntryOrHidesTheSystemsOne)
{
    const TempHome home;
    const QString system = home.dataHome() + u"/xdg"_s;
    qputenv("XDG_CONFIG_DIRS", system.toUtf8());
    const auto zurueck = qScopeGuard([] { qunsetenv("XDG_CONFIG_DIRS"); });
    XdgAutostart eintrag(u"/usr/bin/velmora"_s);
    const QString nachbar = home.configHome() + u"/autostart/andere.desktop"_s;
    ASSERT_TRUE(eintrag.registriere());
    TempHome::write(nachbar, "[Desktop Entry]\n");

    ASSERT_TRUE(eintrag.entferne());
    EXPECT_FALSE(QFile::exists(eintrag.datei()));
    EXPECT_TRUE(QFile::exists(nachbar));
    // Nothing to remove is no failure.
    EXPECT_TRUE(eintrag.entferne());

    // The system starts us too: our entry hides it.
    TempHome::write(system + u"/autostart/velmora.desktop"_s, "[Desktop Entry]\nExec=velmora\n");
    ASSERT_TRUE(eintrag.entferne());
    const QSettings verborgen(eintrag.datei(), QSettings::IniFormat);
    EXPECT_EQ(verborgen.value(u"Desktop Entry/Hidden"_s).toString(), u"true"_s);
}

TEST(XdgAutostartTest, AnAutostartFolderThatIsAFileFailsBothWays)
{
    const TempHome home;
    TempHome::write(home.configHome() + u"/autostart"_s, "kein Ordner");
    XdgAutostart eintrag(u"/usr/bin/velmora"_s);
    EXPECT_FALSE(eintrag.registriere());
    qputenv("XDG_CONFIG_DIRS", QByteArray(home.dataHome().toUtf8() + "/xdg"));
    TempHome::write(home.dataHome() + u"/xdg/autostart/velmora.desktop"_s, "[Desktop Entry]\n");
    EXPECT_FALSE(eintrag.entferne());
    qunsetenv("XDG_CONFIG_DIRS");
}
