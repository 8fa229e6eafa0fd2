// The diagnostic reports in the temporary folder, which others can write to: links planted under a
// report's name are replaced, never followed, and a write that is refused is dropped silently.
#include "core/BerichtSchreiber.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using Bericht = BerichtSchreiber::Bericht;

namespace {

class BerichtSchreiberTest : public ::testing::Test
{
protected:
    TempHome home;
    const QString tmp = QDir::tempPath();

    // What the temporary folder holds.
    QStringList eintraege() const
    {
        return QDir(tmp).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
};

} // namespace

TEST_F(BerichtSchreiberTest, EveryReportIsWrittenWholeUnderItsNameForItsOwnerOnly)
{
    ASSERT_EQ(QFileInfo(tmp).dir(), QFileInfo(home.dataHome()).dir()) << "the test's own temporary folder";
    const struct {
        Bericht bericht;
        QString name;
    } faelle[] = {
        {Bericht::politur, u"velmora-politur.txt"_s},       {Bericht::erkennung, u"velmora-erkennung.txt"_s},
        {Bericht::selbsttest, u"velmora-selbsttest.txt"_s}, {Bericht::kalender, u"velmora-kalender.txt"_s},
        {Bericht::titel, u"velmora-titel.txt"_s},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name.toStdString());
        EXPECT_EQ(BerichtSchreiber::dateiname(fall.bericht), fall.name);
        const QString pfad = QDir(tmp).filePath(fall.name);
        EXPECT_EQ(BerichtSchreiber::pfad(fall.bericht), pfad);

        TempHome::write(pfad, "ein älterer, längerer Bericht, der ganz verschwindet");
        ASSERT_TRUE(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        EXPECT_TRUE(BerichtSchreiber::schreiben(fall.bericht, u"Weg: Velmora-Proxy\n\nFERTIG:\nÜbermorgen „ja“"_s));
        EXPECT_EQ(TempHome::read(pfad), u"Weg: Velmora-Proxy\n\nFERTIG:\nÜbermorgen „ja“"_s.toUtf8());
        EXPECT_EQ(TempHome::mode(pfad), 0600);
    }
    // Nothing else is left behind.
    EXPECT_EQ(eintraege().size(), 5) << eintraege().join(u", "_s).toStdString();
}

TEST_F(BerichtSchreiberTest, ALinkPlantedUnderTheNameIsReplacedAndItsTargetUntouched)
{
    const QString pfad = BerichtSchreiber::pfad(Bericht::kalender);
    const QString fremd = home.dataHome() + u"/fremd.txt"_s;
    const QString nirgends = home.dataHome() + u"/nirgends.txt"_s;
    for (const bool zielDa : {true, false}) {
        SCOPED_TRACE(zielDa ? "to another file" : "to nothing");
        QFile::remove(pfad);
        if (zielDa)
            TempHome::write(fremd, "nicht meins");
        ASSERT_TRUE(QFile::link(zielDa ? fremd : nirgends, pfad));

        EXPECT_TRUE(BerichtSchreiber::schreiben(Bericht::kalender, u"Kalender"_s));
        EXPECT_FALSE(QFileInfo(pfad).isSymLink());
        EXPECT_EQ(TempHome::read(pfad), "Kalender");
        EXPECT_EQ(TempHome::mode(pfad), 0600);
        if (zielDa)
            EXPECT_EQ(TempHome::read(fremd), "nicht meins");
        else
            EXPECT_FALSE(QFileInfo::exists(nirgends));
    }
}

TEST_F(BerichtSchreiberTest, ARefusedWriteIsDroppedSilently)
{
    // Tests run as root, whom permissions do not stop: a folder in the report's place refuses the write.
    const QString pfad = BerichtSchreiber::pfad(Bericht::selbsttest);
    ASSERT_TRUE(QDir().mkpath(pfad + u"/drin"_s));
    EXPECT_FALSE(BerichtSchreiber::schreiben(Bericht::selbsttest, u"Selbsttest"_s));
    EXPECT_TRUE(QFileInfo(pfad + u"/drin"_s).isDir()) << "what was there stays";
    EXPECT_EQ(eintraege(), QStringList{u"velmora-selbsttest.txt"_s}) << "no temporary file stays behind";

    // A temporary folder that is gone: nothing is written, nor beside the program in the working folder.
    qputenv("TMPDIR", QFile::encodeName(tmp + u"/weg"_s));
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tmp));
    EXPECT_FALSE(BerichtSchreiber::schreiben(Bericht::titel, u"Titel"_s));
    EXPECT_EQ(BerichtSchreiber::pfad(Bericht::titel), QString());
    QDir::setCurrent(vorher);
    EXPECT_FALSE(QFileInfo::exists(tmp + u"/weg"_s));
    EXPECT_EQ(eintraege(), QStringList{u"velmora-selbsttest.txt"_s});
}
