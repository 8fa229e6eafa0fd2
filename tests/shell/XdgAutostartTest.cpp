#include "platform/linux/XdgAutostart.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QSettings>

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
