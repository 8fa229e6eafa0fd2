// Saving on a full disk. A process of its own saves through the real stores while its files cannot
// grow beyond a limit (its writes then fail with EFBIG, as on a full disk with ENOSPC): every store
// must keep the old file, leave no temporary file and say why, in German.
#include "core/ConfigStore.h"
#include "core/DataStore.h"
#include "core/Files.h"
#include "core/NotizStore.h"
#include "core/UserDefaults.h"

#include "support/TempHome.h"
#include "support/TestZeitgeber.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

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
    QStringList saetze;
    DataStore store;
    QObject::connect(&store, &DataStore::speichernFehlgeschlagen, [&saetze](const QString& satz) { saetze << satz; });
    ASSERT_TRUE(QDir(home.dataHome()).rename(u"Nufo"_s, u"Nufo-weg"_s));
    TempHome::write(home.data(), "kein Ordner");

    EXPECT_FALSE(store.setRules({Rule{}}));
    EXPECT_FALSE(store.setHistory({}));
    EXPECT_EQ(store.rules().size(), 1) << "the change stays in memory";
    EXPECT_EQ(saetze, QStringList(2, u"Speichern fehlgeschlagen: die Datei ließ sich nicht schreiben"_s));
    EXPECT_FALSE(ConfigStore::save(AppConfig()));
}

// What a failed save held is not lost once there is room again: the store's next change writes
// it, a new try a little later does without any change, and so does quitting. Quitting that
// still cannot write it says so, and the store keeps it for a later try.
TEST_F(SpeichernTest, AFailedSaveWaitsUntilTheNextChangeALaterTryOrQuittingWritesIt)
{
    enum class Weg { naechsteAenderung, spaeter, beenden };
    struct Store {
        const char* was;
        QString ordner;   // blocked by a file in its place
        QString datei;
        // Opens the store on `zeit`; `aendern(n)` makes change n, `hat(n)` tells whether the file
        // holds it, `abschliessen` quits.
        std::function<void(std::shared_ptr<Zeitgeber>)> oeffnen;
        std::function<void(int)> aendern;
        std::function<bool(int)> hat;
        std::function<Schreibergebnis()> abschliessen;
        std::function<bool()> wartet;
        std::function<void()> schliessen;
    };
    std::unique_ptr<DataStore> daten;
    std::unique_ptr<UserDefaults> vorgaben;
    int gemeldet = 0;
    const auto zaehle = [&gemeldet](const QString& satz) {
        EXPECT_FALSE(satz.isEmpty());
        ++gemeldet;
    };
    const auto eintrag = [](int n) { return DictEntry{QUuid::createUuid(), u"falsch%1"_s.arg(n), u"Richtig%1"_s.arg(n), true}; };
    const auto verlaufseintrag = [](int n) {
        HistoryItem item;
        item.cleaned = u"Diktat %1"_s.arg(n);
        return item;
    };
    const std::vector<Store> stores{
        {"the dictionary", home.data(), home.data(u"dictionary.json"_s),
         [&](std::shared_ptr<Zeitgeber> zeit) {
             daten = std::make_unique<DataStore>(nullptr, std::move(zeit));
             QObject::connect(daten.get(), &DataStore::speichernFehlgeschlagen, zaehle);
         },
         [&](int n) { daten->setDictionary(daten->dictionary() + QList<DictEntry>{eintrag(n)}); },
         [&](int n) { return TempHome::read(home.data(u"dictionary.json"_s)).contains("Richtig" + QByteArray::number(n)); },
         [&] { return daten->abschliessen(); }, [&] { return daten->wartet(); }, [&] { daten.reset(); }},
        {"the history", home.data(), home.data(u"history.json"_s),
         [&](std::shared_ptr<Zeitgeber> zeit) {
             daten = std::make_unique<DataStore>(nullptr, std::move(zeit));
             QObject::connect(daten.get(), &DataStore::speichernFehlgeschlagen, zaehle);
         },
         // A new dictation is written a moment after it came.
         [&](int n) {
             daten->addHistory(verlaufseintrag(n));
             EXPECT_TRUE(QTest::qWaitFor([&] { return !daten->history().isEmpty() && daten->history().front().cleaned == u"Diktat %1"_s.arg(n); }, 60000));
         },
         [&](int n) { return TempHome::read(home.data(u"history.json"_s)).contains("Diktat " + QByteArray::number(n)); },
         [&] { return daten->abschliessen(); }, [&] { return daten->wartet(); }, [&] { daten.reset(); }},
        {"the user defaults", QFileInfo(UserDefaults::standardPath()).absolutePath(), UserDefaults::standardPath(),
         [&](std::shared_ptr<Zeitgeber> zeit) {
             vorgaben = std::make_unique<UserDefaults>(UserDefaults::standardPath(), nullptr, std::move(zeit));
             QObject::connect(vorgaben.get(), &UserDefaults::speichernFehlgeschlagen, zaehle);
         },
         // A key of its own for each change, so the file holds them all.
         [&](int n) { vorgaben->setzen(DefaultsKey::heroZu + u"probe%1"_s.arg(n), true); },
         [&](int n) { return TempHome::read(UserDefaults::standardPath()).contains("probe" + QByteArray::number(n) + "="); },
         [&] { return vorgaben->abschliessen(); }, [&] { return vorgaben->wartet(); }, [&] { vorgaben.reset(); }},
    };
    const auto sperren = [](const QString& ordner) {
        ASSERT_TRUE(QDir().rename(ordner, ordner + u"-weg"_s));
        TempHome::write(ordner, "kein Ordner");
    };
    const auto freigeben = [](const QString& ordner) {
        ASSERT_TRUE(QFile::remove(ordner));
        ASSERT_TRUE(QDir().rename(ordner + u"-weg"_s, ordner));
    };
    // Each round's changes are numbered apart from the earlier rounds' in the same files.
    int runde = 0;
    for (const Store& store : stores) {
        for (const Weg weg : {Weg::naechsteAenderung, Weg::spaeter, Weg::beenden}) {
            const int n = 10 * ++runde;
            SCOPED_TRACE(std::string(store.was) + (weg == Weg::naechsteAenderung ? ", the next change"
                                                   : weg == Weg::spaeter          ? ", a later try"
                                                                                  : ", quitting"));
            gemeldet = 0;
            const auto zeit = std::make_shared<TestZeitgeber>();
            store.oeffnen(zeit);
            store.aendern(n + 1);
            ASSERT_TRUE(QTest::qWaitFor([&] { return store.hat(n + 1); }, 60000));

            sperren(store.ordner);
            store.aendern(n + 2);
            ASSERT_TRUE(QTest::qWaitFor([&] { return gemeldet == 1; }, 60000));
            EXPECT_TRUE(store.wartet());
            // A try while the way is still blocked fails and waits for the next.
            zeit->vorspulen(std::chrono::milliseconds(Nachholen::zuerstNach));
            ASSERT_TRUE(QTest::qWaitFor([&] { return gemeldet == 2; }, 60000));
            freigeben(store.ordner);
            EXPECT_FALSE(store.hat(n + 2));

            switch (weg) {
            case Weg::naechsteAenderung:
                store.aendern(n + 3);
                EXPECT_TRUE(QTest::qWaitFor([&] { return store.hat(n + 3); }, 60000));
                break;
            case Weg::spaeter:
                // The second try comes twice as long after the first.
                zeit->vorspulen(std::chrono::milliseconds(Nachholen::zuerstNach));
                EXPECT_FALSE(store.hat(n + 2));
                zeit->vorspulen(std::chrono::milliseconds(Nachholen::zuerstNach));
                EXPECT_TRUE(QTest::qWaitFor([&] { return !store.wartet(); }, 60000));
                break;
            case Weg::beenden:
                EXPECT_TRUE(store.abschliessen());
                break;
            }
            EXPECT_TRUE(store.hat(n + 1) && store.hat(n + 2));
            EXPECT_FALSE(store.wartet());

            // Quitting while the way is blocked: told, and kept for a later save.
            sperren(store.ordner);
            store.aendern(n + 4);
            EXPECT_FALSE(store.abschliessen());
            EXPECT_TRUE(store.wartet());
            freigeben(store.ordner);
            EXPECT_FALSE(store.hat(n + 4)) << "the file stays as it was";
            EXPECT_TRUE(store.abschliessen());
            EXPECT_TRUE(store.hat(n + 4));
            EXPECT_EQ(temporaere(store.ordner), QStringList());
            store.schliessen();
        }
    }
}
