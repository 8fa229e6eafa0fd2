// Saving on a full disk. A process of its own saves through the real stores while its files cannot
// grow beyond a limit (its writes then fail with EFBIG, as on a full disk with ENOSPC): every store
// must keep the old file, leave no temporary file and say why, in German.
#include "core/ConfigStore.h"
#include "core/DataStore.h"
#include "core/Files.h"
#include "core/NotizStore.h"
#include "core/UserDefaults.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString keinPlatz = u"Speichern fehlgeschlagen: kein Platz auf dem Datenträger"_s;

// Runs the probe; what it printed.
QString speichere(qint64 grenze, const QStringList& befehl)
{
    QProcess probe;
    probe.start(QStringLiteral(VELMORA_SPEICHERPROBE), QStringList{QString::number(grenze)} + befehl);
    const bool fertig = probe.waitForFinished(30'000);
    EXPECT_TRUE(fertig && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
        << probe.readAllStandardError().toStdString();
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

// The temporary files of saves in a folder (what an interrupted or failed save might leave).
QStringList temporaere(const QString& ordner)
{
    QStringList namen = QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    namen.removeIf([](const QString& name) { return !files::isTemporaryLeftover(name); });
    return namen;
}

class SpeichernTest : public ::testing::Test
{
protected:
    TempHome home;
};

} // namespace

TEST_F(SpeichernTest, AFullDiskKeepsTheOldFileOfEverySizeAndSaysSo)
{
    // Qt's QSaveFile reported these sizes as saved and left the file empty: they fit its buffer.
    const QString pfad = home.data(u"probe.json"_s);
    for (const int bytes : {100, 1000, 4096, 16'000, 16'385, 100'000}) {
        SCOPED_TRACE(bytes);
        TempHome::write(pfad, "alt");
        EXPECT_EQ(speichere(50, {u"datei"_s, pfad, QString::number(bytes)}), keinPlatz);
        EXPECT_EQ(TempHome::read(pfad), "alt");
        EXPECT_EQ(temporaere(home.data()), QStringList());
    }
    // The same write with room for it.
    EXPECT_EQ(speichere(0, {u"datei"_s, pfad, u"1000"_s}), u"gespeichert"_s);
    EXPECT_EQ(TempHome::read(pfad), QByteArray(1000, 'n'));
    EXPECT_EQ(TempHome::mode(pfad), 0600);
}

TEST_F(SpeichernTest, EveryStoreKeepsItsFileAndReportsTheFullDisk)
{
    struct Fall {
        const char* was;
        QString datei;
        std::function<void()> alteFassung; // writes the file the user had, in this process
        QStringList befehl;
    };
    const std::vector<Fall> faelle{
        {"dictionary.json through DataStore", home.data(u"dictionary.json"_s),
         [] {
             DataStore store;
             store.setDictionary({DictEntry{QUuid::createUuid(), u"Velmoora"_s, u"Velmora"_s, true}});
         },
         {u"woerterbuch"_s, u"40"_s}},
        {"notizen.json through NotizStore", home.data(u"notizen.json"_s),
         [] {
             NotizStore store;
             store.setNotizen({Notiz{}});
         },
         {u"notizen"_s, u"30"_s}},
        {"config.json through ConfigStore", home.data(u"config.json"_s),
         [] {
             AppConfig config;
             config.language = u"de"_s;
             ConfigStore::save(config);
         },
         {u"einstellungen"_s, QString(50, u'f')}},
        {"velmora.conf through UserDefaults", UserDefaults::standardPath(),
         // Larger than the lock file QSettings writes beside it, which must still fit.
         [] {
             UserDefaults(UserDefaults::standardPath())
                 .setzen(DefaultsKey::kontoEmail, QString(200, u'a') + u"@example.org"_s);
         },
         {u"vorgabe"_s, QString(400, u'n') + u"@example.org"_s}},
    };
    for (const auto& [was, datei, alteFassung, befehl] : faelle) {
        SCOPED_TRACE(was);
        alteFassung();
        const QByteArray alt = TempHome::read(datei);
        ASSERT_FALSE(alt.isEmpty());

        // Room for the old file, none for the new one, which is larger.
        EXPECT_EQ(speichere(alt.size() + 1, befehl), keinPlatz);
        EXPECT_EQ(TempHome::read(datei), alt);
        EXPECT_EQ(temporaere(QFileInfo(datei).absolutePath()), QStringList());

        // With room it is saved: the probe really writes this file.
        EXPECT_EQ(speichere(0, befehl), u"gespeichert"_s);
        EXPECT_NE(TempHome::read(datei), alt);
        EXPECT_EQ(TempHome::mode(datei), 0600);
    }
}

TEST_F(SpeichernTest, AFailedSaveIsReportedInProcessToo)
{
    // A file in the data folder's place: nothing can be saved in it.
    DataStore store;
    QStringList saetze;
    QObject::connect(&store, &DataStore::speichernFehlgeschlagen, [&saetze](const QString& satz) { saetze << satz; });
    ASSERT_TRUE(QDir(home.dataHome()).rename(u"Nufo"_s, u"Nufo-weg"_s));
    TempHome::write(home.data(), "kein Ordner");

    EXPECT_FALSE(store.setRules({Rule{}}));
    EXPECT_FALSE(store.setHistory({}));
    EXPECT_EQ(store.rules().size(), 1) << "the change stays in memory";
    EXPECT_EQ(saetze, QStringList(2, u"Speichern fehlgeschlagen: die Datei ließ sich nicht schreiben"_s));
    EXPECT_FALSE(ConfigStore::save(AppConfig()));
}
