#include "core/DataStore.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

class DataStoreTest : public ::testing::Test
{
protected:
    QJsonArray fileArray(const QString& name) const
    {
        return QJsonDocument::fromJson(TempHome::read(home.data(name))).array();
    }

    static HistoryItem item(const QString& text, const QString& audioFile = {})
    {
        HistoryItem item;
        item.raw = text;
        item.cleaned = text;
        item.audioFile = audioFile;
        return item;
    }

    static QByteArray historyJson(int count)
    {
        QJsonArray array;
        for (int i = 0; i < count; ++i)
            array.append(item(u"Eintrag %1"_s.arg(i)).toJson());
        return QJsonDocument(array).toJson();
    }

    // A recording named as the session names one: "<UUID>.wav", numbered so they sort.
    static QString aufnahme(int nummer)
    {
        return u"00000000-0000-4000-8000-%1.wav"_s.arg(nummer, 12, 10, QLatin1Char('0'));
    }

    // Runs the main loop until the queued work of the store has been done.
    static void settle() { QCoreApplication::processEvents(); }
    /// Waits for the history file's write, which follows a new entry a moment later.
    void geschrieben(qsizetype eintraege) const
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return fileArray(u"history.json"_s).size() == eintraege; }, 60000));
    }

    QStringList audioFiles() const { return QDir(DataStore::audioDirectory()).entryList(QDir::Files, QDir::Name); }

    TempHome home;
};

} // namespace

TEST_F(DataStoreTest, FirstStartCreatesFourEmptyListFiles)
{
    const DataStore store;
    for (const QString& name : {u"dictionary.json"_s, u"snippets.json"_s, u"rules.json"_s, u"history.json"_s}) {
        ASSERT_TRUE(QFile::exists(home.data(name))) << name.toStdString();
        EXPECT_EQ(QJsonDocument::fromJson(TempHome::read(home.data(name))), QJsonDocument(QJsonArray()))
            << name.toStdString();
        EXPECT_EQ(TempHome::mode(home.data(name)), 0600) << name.toStdString();
    }
    EXPECT_TRUE(store.history().isEmpty());
}

TEST_F(DataStoreTest, EveryAssignmentIsSignalledThenSaved)
{
    DataStore store;
    QSignalSpy dictionary(&store, &DataStore::dictionaryChanged);
    QSignalSpy snippets(&store, &DataStore::snippetsChanged);
    QSignalSpy rules(&store, &DataStore::rulesChanged);
    QSignalSpy history(&store, &DataStore::historyChanged);
    // Observers are told first, and find the file still as it was.
    QObject::connect(&store, &DataStore::rulesChanged, &store,
                     [this] { EXPECT_EQ(fileArray(u"rules.json"_s).size(), 0); });

    store.setDictionary({DictEntry{}});
    store.setSnippets({Snippet{}});
    store.setRules({Rule{}});
    store.setHistory({item(u"a"_s)});
    store.updateCleaned(store.history().first().id, u"b"_s);
    EXPECT_EQ(dictionary.count(), 1);
    EXPECT_EQ(snippets.count(), 1);
    EXPECT_EQ(rules.count(), 1);
    EXPECT_EQ(history.count(), 2);
    EXPECT_EQ(fileArray(u"rules.json"_s).size(), 1);
}

TEST_F(DataStoreTest, ListsSurviveARestartFieldByField)
{
    DictEntry entry{QUuid::createUuid(), u"Velmoora"_s, u"Velmora"_s, true};
    Snippet snippet{QUuid::createUuid(), u"meine Adresse"_s, u"Hauptstraße 1\n10115 Berlin"_s};
    Rule rule{QUuid::createUuid(), u"Du"_s, u"Sprich die Leserin mit „du“ an."_s, false};
    HistoryItem history{QUuid::createUuid(),
                        QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC),
                        u"roh"_s,
                        u"fertig"_s,
                        u"agent"_s,
                        u"Kate"_s,
                        u"org.kde.kate"_s,
                        12.75,
                        u"A.wav"_s,
                        u"Keine Verbindung zum Server."_s};
    {
        DataStore store;
        store.setDictionary({entry});
        store.setSnippets({snippet});
        store.setRules({rule});
        store.setHistory({history});
    }
    const DataStore reloaded;
    EXPECT_EQ(reloaded.dictionary(), QList{entry});
    EXPECT_EQ(reloaded.snippets(), QList{snippet});
    EXPECT_EQ(reloaded.rules(), QList{rule});
    EXPECT_EQ(reloaded.history(), QList{history});
    // Identifiers are stored upper-case, dates as seconds since 2001.
    const QJsonObject stored = fileArray(u"history.json"_s).first().toObject();
    EXPECT_EQ(stored.value(u"id"_s).toString(), history.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_DOUBLE_EQ(stored.value(u"date"_s).toDouble(), 1'700'000'000.123 - 978'307'200.0);
}

TEST_F(DataStoreTest, ReadsLowerCaseIdsAndIgnoresUnknownKeys)
{
    TempHome::write(home.data(u"dictionary.json"_s), R"([{"id": "6f9619ff-8b86-d011-b42d-00c04fc964ff",
        "wrong": "a", "correct": "b", "isTypo": false, "neu": 1}])");
    const DataStore store;
    ASSERT_EQ(store.dictionary().size(), 1);
    EXPECT_EQ(store.dictionary().first().id, QUuid::fromString(u"6F9619FF-8B86-D011-B42D-00C04FC964FF"_s));
    EXPECT_FALSE(fileArray(u"dictionary.json"_s).first().toObject().contains(u"neu"_s))
        << "dropped at the save on load";
}

// A failed take's entry keeps what failed under the optional key "error": an older file without
// it still reads, an entry without a cause is written without it (byte for byte as older builds
// wrote it, which ignore a key they do not know), a cause of another type counts as none, and a
// text that comes later ends the failure and takes the cause with it.
TEST_F(DataStoreTest, AFailedEntryKeepsItsCauseUnderAnOptionalKey)
{
    const QString ursache = u"Die Adresse des Dienstes ist nicht eingerichtet oder ungültig."_s;
    const QList<QJsonValue> fehler{QJsonValue(ursache), QJsonValue(QJsonValue::Undefined), QJsonValue(5)};
    QJsonArray datei;
    QList<QJsonObject> ohneFehler;
    for (const QJsonValue& wert : fehler) {
        QJsonObject o = item({}, aufnahme(int(datei.size()))).toJson();
        ohneFehler.append(o);
        if (!wert.isUndefined())
            o.insert(u"error"_s, wert);
        datei.append(o);
    }
    TempHome::write(home.data(u"history.json"_s), QJsonDocument(datei).toJson());
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf == 0 ? "read from the older file" : "after a restart");
        const DataStore store;
        ASSERT_EQ(store.history().size(), 3);
        const QJsonArray gespeichert = fileArray(u"history.json"_s);
        ASSERT_EQ(gespeichert.size(), 3);
        QJsonObject mitUrsache = ohneFehler.at(0);
        mitUrsache.insert(u"error"_s, ursache);
        EXPECT_EQ(gespeichert.at(0).toObject(), mitUrsache);
        EXPECT_EQ(gespeichert.at(1).toObject(), ohneFehler.at(1));
        EXPECT_EQ(gespeichert.at(2).toObject(), ohneFehler.at(2));
    }

    DataStore store;
    store.updateCleaned(store.history().first().id, u"Doch noch erkannt."_s);
    EXPECT_FALSE(fileArray(u"history.json"_s).at(0).toObject().contains(u"error"_s));
}

TEST_F(DataStoreTest, TheHistoryFileKeepsTheNewest300)
{
    TempHome::write(home.data(u"history.json"_s), historyJson(450));
    {
        DataStore store;
        EXPECT_EQ(store.history().size(), 450);
        EXPECT_EQ(fileArray(u"history.json"_s).size(), 300) << "cut at once when loaded";
        EXPECT_EQ(fileArray(u"history.json"_s).last().toObject().value(u"raw"_s).toString(), u"Eintrag 299"_s);

        store.setHistory({});
        for (int i = 0; i < 301; ++i)
            store.addHistory(item(u"neu %1"_s.arg(i)));
        settle();
        EXPECT_EQ(store.history().size(), 301);
        EXPECT_EQ(store.history().first().raw, u"neu 300"_s);
        geschrieben(300);
    }
    const DataStore restarted;
    EXPECT_EQ(restarted.history().size(), 300);
    EXPECT_EQ(restarted.history().last().raw, u"neu 1"_s);
}

TEST_F(DataStoreTest, AnUnreadableListIsEmptyAndKeptAsideBeforeItIsReplaced)
{
    // One rule lacks "enabled": the whole file is unreadable.
    const QByteArray damaged =
        R"([{"id": "0D4F3E2A-1B2C-4D5E-8F90-A1B2C3D4E5F6", "title": "Kurz", "instruction": "Fasse kurz."},
        {"id": "1D4F3E2A-1B2C-4D5E-8F90-A1B2C3D4E5F6", "title": "Du", "instruction": "Duze.", "enabled": true}])";
    TempHome::write(home.data(u"rules.json"_s), damaged);

    DataStore store;
    EXPECT_TRUE(store.rules().isEmpty());
    EXPECT_EQ(TempHome::read(home.data(u"rules.json"_s)), damaged) << "left alone at load";

    const Rule added{QUuid::createUuid(), u"Förmlich"_s, u"Sieze."_s, true};
    store.setRules({added});
    EXPECT_EQ(fileArray(u"rules.json"_s).size(), 1);

    const QStringList aside = QDir(home.data()).entryList({u"rules.unlesbar-*.json"_s});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(TempHome::read(home.data(aside.first())), damaged);

    // Only the first save moves the file aside.
    store.setRules({});
    EXPECT_EQ(QDir(home.data()).entryList({u"rules.unlesbar-*"_s}).size(), 1);
}

TEST_F(DataStoreTest, TheRecordingsOfAnUnreadableHistoryAreKeptWithIt)
{
    const QString alt = aufnahme(1);
    const QString neu = aufnahme(2);
    TempHome::write(DataStore::audioDirectory() + u'/' + alt, "RIFF alt");
    const QByteArray damaged =
        R"([{"id": "0D4F3E2A-1B2C-4D5E-8F90-A1B2C3D4E5F6", "audioFile": ")" + alt.toUtf8() + R"("}])";
    TempHome::write(home.data(u"history.json"_s), damaged);

    DataStore store;
    EXPECT_TRUE(store.history().isEmpty());
    // The first take after it: its history item replaces the file, then the audio folder is pruned.
    TempHome::write(DataStore::audioDirectory() + u'/' + neu, "RIFF neu");
    store.reserveRecording(neu);
    store.addHistory(item(u"neu"_s, neu));
    // (The damaged file holds one entry too.)
    EXPECT_TRUE(QTest::qWaitFor([this, &neu] { return audioFiles() == QStringList{neu}; }, 60000));
    const QStringList historyAside = QDir(home.data()).entryList({u"history.unlesbar-*.json"_s}, QDir::Files);
    ASSERT_EQ(historyAside.size(), 1);
    EXPECT_EQ(TempHome::read(home.data(historyAside.first())), damaged);
    // Its recordings in a folder named after it.
    const QString audioAside = QFileInfo(historyAside.first()).completeBaseName() + u"-audio"_s;
    EXPECT_EQ(QDir(home.data(audioAside)).entryList(QDir::Files), QStringList{alt});
    EXPECT_EQ(TempHome::read(home.data(audioAside + u'/' + alt)), "RIFF alt");
}

TEST_F(DataStoreTest, EveryKindOfBrokenListFileCountsAsUnreadable)
{
    const std::vector<QByteArray> broken{
        "{\"not\": \"an array\"}",
        "[{\"id\": \"kein-uuid\", \"trigger\": \"a\", \"content\": \"b\"}]",
        "[{\"id\": \"0D4F3E2A-1B2C-4D5E-8F90-A1B2C3D4E5F6\", \"trigger\": 5, \"content\": \"b\"}]",
        "[1, 2]",
        "[",
        "",
    };
    for (const QByteArray& bytes : broken) {
        TempHome::write(home.data(u"snippets.json"_s), bytes);
        const DataStore store;
        EXPECT_TRUE(store.snippets().isEmpty()) << bytes.constData();
        EXPECT_EQ(TempHome::read(home.data(u"snippets.json"_s)), bytes) << bytes.constData();
    }
}

TEST_F(DataStoreTest, AddHistoryLandsOnALaterTurnOfTheMainLoop)
{
    DataStore store;
    QSignalSpy changed(&store, &DataStore::historyChanged);
    store.addHistory(item(u"eins"_s));
    EXPECT_TRUE(store.history().isEmpty());
    EXPECT_EQ(changed.count(), 0);
    settle();
    ASSERT_EQ(store.history().size(), 1);
    EXPECT_EQ(changed.count(), 1);
    // Its file a moment later, not in the turns in which another program fetches a pasted text.
    EXPECT_EQ(fileArray(u"history.json"_s).size(), 0);
    geschrieben(1);
}

TEST_F(DataStoreTest, AnEntryThatWaitsForItsWriteIsWrittenWhenTheStoreGoes)
{
    {
        DataStore store;
        store.addHistory(item(u"eins"_s));
        settle();
        ASSERT_EQ(store.history().size(), 1);
    }
    EXPECT_EQ(fileArray(u"history.json"_s).size(), 1);
    EXPECT_EQ(DataStore().history().constFirst().raw, u"eins"_s);
}

TEST_F(DataStoreTest, AddHistoryAndUpdateTextFromAWorkerThread)
{
    DataStore store;
    QSignalSpy changed(&store, &DataStore::historyChanged);
    const HistoryItem first = item(u"erst"_s);
    std::thread worker([&store, first] {
        store.addHistory(first);
        store.updateText(first.id, u"roh"_s, u"poliert"_s);
        for (int i = 0; i < 20; ++i)
            store.addHistory(item(u"weiter %1"_s.arg(i)));
    });
    worker.join();
    EXPECT_TRUE(store.history().isEmpty()) << "nothing changes off the main thread";
    settle();
    ASSERT_EQ(store.history().size(), 21);
    EXPECT_EQ(store.history().last().raw, u"roh"_s);
    EXPECT_EQ(store.history().last().cleaned, u"poliert"_s);
    EXPECT_EQ(store.history().first().raw, u"weiter 19"_s);
    EXPECT_EQ(changed.count(), 22);
    geschrieben(21);
}

TEST_F(DataStoreTest, UpdatesOfAnUnknownEntryChangeNothingAndWriteNothing)
{
    DataStore store;
    store.setHistory({item(u"da"_s)});
    const QByteArray marker = "[ ]";
    TempHome::write(home.data(u"history.json"_s), marker);

    store.updateCleaned(QUuid::createUuid(), u"x"_s);
    store.updateText(QUuid::createUuid(), u"x"_s, u"y"_s);
    settle();
    EXPECT_EQ(store.history().first().cleaned, u"da"_s);
    EXPECT_EQ(TempHome::read(home.data(u"history.json"_s)), marker);

    store.updateCleaned(store.history().first().id, u"neu"_s);
    EXPECT_EQ(store.history().first().cleaned, u"neu"_s);
    EXPECT_EQ(fileArray(u"history.json"_s).first().toObject().value(u"cleaned"_s).toString(), u"neu"_s);
}

// What the observers of the history are told: each change once, as what it is, before
// `historyChanged`; an edit with the entry's place and the entry as it was.
TEST_F(DataStoreTest, TheHistorysObserversAreToldWhatChanged)
{
    DataStore store;
    QStringList folge;
    QList<std::pair<qsizetype, HistoryItem>> geaendert;
    QObject::connect(&store, &DataStore::verlaufErsetzt, [&] { folge << u"ersetzt"_s; });
    QObject::connect(&store, &DataStore::eintragHinzugefuegt,
                     [&] { folge << u"vorn:"_s + store.history().constFirst().cleaned; });
    QObject::connect(&store, &DataStore::eintragGeaendert, [&](qsizetype stelle, const HistoryItem& vorher) {
        folge << u"geaendert"_s;
        geaendert.append({stelle, vorher});
    });
    QObject::connect(&store, &DataStore::historyChanged, [&] { folge << u"alles"_s; });

    store.setHistory({item(u"alt"_s), item(u"aelter"_s)});
    store.addHistory(item(u"neu"_s));
    settle();
    const HistoryItem aelter = store.history().at(2);
    store.updateCleaned(aelter.id, u"geglättet"_s);
    store.updateText(aelter.id, u"roh"_s, u"poliert"_s);
    settle();
    store.updateCleaned(QUuid::createUuid(), u"niemand"_s);
    store.setHistory({});
    EXPECT_EQ(folge, (QStringList{u"ersetzt"_s, u"alles"_s, u"vorn:neu"_s, u"alles"_s, u"geaendert"_s, u"alles"_s,
                                  u"geaendert"_s, u"alles"_s, u"ersetzt"_s, u"alles"_s}));
    ASSERT_EQ(geaendert.size(), 2);
    EXPECT_EQ(geaendert.at(0).first, 2);
    EXPECT_EQ(geaendert.at(0).second, aelter);
    EXPECT_EQ(geaendert.at(1).first, 2);
    EXPECT_EQ(geaendert.at(1).second.cleaned, u"geglättet"_s);
    EXPECT_EQ(geaendert.at(1).second.raw, u"aelter"_s);
}

TEST_F(DataStoreTest, PruningKeepsTheRecordingsOfTheNewest50)
{
    DataStore store;
    // Not named as a recording: never pruned.
    TempHome::write(DataStore::audioDirectory() + u"/fremd.wav"_s, "x");
    for (int i = 1; i <= 51; ++i) {
        TempHome::write(DataStore::audioDirectory() + u'/' + aufnahme(i), "RIFF");
        store.addHistory(item(u"Take %1"_s.arg(i), aufnahme(i)));
        // Entries without a recording keep nothing alive.
        store.addHistory(item(u"ohne Aufnahme"_s));
        settle();
    }
    // 102 entries: the newest 50 are 25 takes (27..51) and 25 without a recording. The folder is
    // pruned after the history file's write.
    geschrieben(102);
    QStringList expected;
    for (int i = 27; i <= 51; ++i)
        expected.append(aufnahme(i));
    expected.append(u"fremd.wav"_s);
    EXPECT_EQ(audioFiles(), expected);

    EXPECT_TRUE(store.history().at(1).audioURL().has_value());
    EXPECT_EQ(store.history().at(0).audioFile, QString());
    EXPECT_EQ(store.history().at(61).audioFile, aufnahme(21));
    EXPECT_FALSE(store.history().at(61).audioURL().has_value()) << "pruned";
}

TEST_F(DataStoreTest, PruningSparesAReservedRecordingUntilItsEntryIsIn)
{
    DataStore store;
    const QString take = aufnahme(1);
    TempHome::write(DataStore::audioDirectory() + u'/' + take, "RIFF");
    store.reserveRecording(take);

    // A file transcription's entry is added (and prunes) while the take is still being processed.
    store.addHistory(item(u"Datei"_s));
    geschrieben(1);
    EXPECT_EQ(audioFiles(), QStringList{take});

    store.addHistory(item(u"Take"_s, take));
    geschrieben(2);
    EXPECT_EQ(audioFiles(), QStringList{take});

    // Its entry now keeps it; once 50 newer entries exist it goes like any other.
    for (int i = 0; i < 50; ++i)
        store.addHistory(item(u"neu"_s));
    geschrieben(52);
    EXPECT_TRUE(audioFiles().isEmpty());
}

TEST_F(DataStoreTest, ARecordingReleasedWithoutAnEntryIsPruned)
{
    DataStore store;
    const QString verworfen = aufnahme(1);
    TempHome::write(DataStore::audioDirectory() + u'/' + verworfen, "RIFF");
    store.reserveRecording(verworfen);
    EXPECT_TRUE(store.pruneAudio().isEmpty());
    EXPECT_EQ(audioFiles(), QStringList{verworfen});
    store.releaseRecording(verworfen);
    EXPECT_TRUE(store.pruneAudio().isEmpty());
    EXPECT_TRUE(audioFiles().isEmpty());
}

TEST_F(DataStoreTest, DeletingTheHistoryDeletesItsRecordingsAndNothingElse)
{
    DataStore store;
    store.setHistory({item(u"a"_s, aufnahme(1))});
    TempHome::write(DataStore::audioDirectory() + u'/' + aufnahme(1), "RIFF");
    QDir().mkpath(DataStore::audioDirectory() + u"/ordner/innen"_s);
    store.setHistory({});
    EXPECT_TRUE(store.pruneAudio().isEmpty());
    EXPECT_EQ(QDir(DataStore::audioDirectory()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u"ordner"_s});
    EXPECT_TRUE(QFileInfo(DataStore::audioDirectory() + u"/ordner/innen"_s).isDir());
    EXPECT_EQ(fileArray(u"history.json"_s), QJsonArray());
}

TEST_F(DataStoreTest, AudioUrlOnlyForAPlainNameInsideTheAudioFolder)
{
    const DataStore store;
    TempHome::write(DataStore::audioDirectory() + u"/da.wav"_s, "RIFF");
    TempHome::write(home.data(u"geheim.json"_s), "{}");
    QDir().mkpath(DataStore::audioDirectory() + u"/ordner"_s);

    const std::vector<std::pair<QString, bool>> cases{
        {u"da.wav"_s, true},
        {u""_s, false},
        {u"fehlt.wav"_s, false},
        {u"../geheim.json"_s, false},
        {u"ordner/../da.wav"_s, false},
        {home.data(u"geheim.json"_s), false},
        {u".."_s, false},
        {u"ordner"_s, false},
    };
    for (const auto& [name, found] : cases) {
        const auto url = item(u"x"_s, name).audioURL();
        EXPECT_EQ(url.has_value(), found) << name.toStdString();
        if (url) {
            EXPECT_EQ(url->toLocalFile(), DataStore::audioDirectory() + u'/' + name);
        }
    }
}

TEST_F(DataStoreTest, StatisticsCoverTheWholeHistoryInMemory)
{
    DataStore store;
    QList<HistoryItem> history;
    for (int i = 0; i < 301; ++i) {
        HistoryItem entry = item(u"zwei Wörter"_s);
        entry.seconds = 1.0;
        history.append(entry);
    }
    store.setHistory(history);
    EXPECT_EQ(store.wordsTotal(), 602);
    EXPECT_EQ(store.secondsTotal(), 301.0);
    EXPECT_EQ(store.wordsPerMinute(), 120);
    EXPECT_EQ(store.streakDays(), 1);
    ASSERT_EQ(store.historyByDay().size(), 1);
    EXPECT_EQ(store.historyByDay().first().items.size(), 301);
}
