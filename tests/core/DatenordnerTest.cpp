// The data folder as the stores find it: links planted in it are never followed out of it,
// files that could not be read are kept before anything replaces them, temporary files of saves a
// crash cut short go at the next start, and the folders are closed to others.
#include "core/Beiseite.h"
#include "core/ConfigStore.h"
#include "core/DataStore.h"
#include "core/Files.h"
#include "core/IniText.h"
#include "core/NotizStore.h"
#include "core/UserDefaults.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

class DatenordnerTest : public ::testing::Test
{
protected:
    // A file of the user's, outside the data folder, that a link may point to.
    QString fremd(const QString& name, const QByteArray& inhalt) const
    {
        const QString pfad = home.dataHome() + u"/eigenes/"_s + name;
        TempHome::write(pfad, inhalt);
        QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        return pfad;
    }

    static void verlinke(const QString& ziel, const QString& link)
    {
        QDir().mkpath(QFileInfo(link).absolutePath());
        ASSERT_TRUE(QFile::link(ziel, link)) << link.toStdString();
    }

    // The entries beside `pfad` named "<its base name>.unlesbar-*".
    static QFileInfoList beiseite(const QString& pfad)
    {
        const QFileInfo datei(pfad);
        return datei.dir().entryInfoList({datei.completeBaseName() + u".unlesbar-*"_s},
                                         QDir::AllEntries | QDir::System | QDir::Hidden);
    }

    static QString aufnahme(int nummer)
    {
        return u"00000000-0000-4000-8000-%1.wav"_s.arg(nummer, 12, 10, QLatin1Char('0'));
    }

    TempHome home;
};

// A list every one of the four list files would read: one record with the keys of all of them.
const QByteArray fremdeListe = R"([{"id": "0D4F3E2A-1B2C-4D5E-8F90-A1B2C3D4E5F6", "wrong": "a", "correct": "b",
    "isTypo": true, "trigger": "a", "content": "b", "title": "a", "instruction": "b", "enabled": true, "date": 1,
    "raw": "a", "cleaned": "b", "mode": "diktat", "appName": "", "bundleId": "", "seconds": 1, "audioFile": ""}])";

} // namespace

TEST_F(DatenordnerTest, ALinkInPlaceOfAListFileIsNeitherReadNorWrittenThrough)
{
    QDir().mkpath(home.data());
    const QStringList namen{u"dictionary.json"_s, u"snippets.json"_s, u"rules.json"_s, u"history.json"_s};
    for (const QString& name : namen)
        verlinke(fremd(name, fremdeListe), home.data(name));

    DataStore store;
    // Read as unreadable: what the link leads to is not the user's list here.
    EXPECT_TRUE(store.dictionary().isEmpty());
    EXPECT_TRUE(store.snippets().isEmpty());
    EXPECT_TRUE(store.rules().isEmpty());
    EXPECT_TRUE(store.history().isEmpty());
    for (const QString& name : namen) {
        EXPECT_EQ(TempHome::read(home.dataHome() + u"/eigenes/"_s + name), fremdeListe) << name.toStdString();
        EXPECT_EQ(TempHome::mode(home.dataHome() + u"/eigenes/"_s + name), 0644) << name.toStdString();
    }

    store.setDictionary({DictEntry{}});
    store.setSnippets({Snippet{}});
    store.setRules({Rule{}});
    store.setHistory({HistoryItem{}});
    for (const QString& name : namen) {
        SCOPED_TRACE(name.toStdString());
        const QString pfad = home.data(name);
        // A file of our own now takes the link's place; the link is kept under another name.
        EXPECT_FALSE(QFileInfo(pfad).isSymLink());
        EXPECT_EQ(QJsonDocument::fromJson(TempHome::read(pfad)).array().size(), 1);
        EXPECT_EQ(TempHome::mode(pfad), 0600);
        const QFileInfoList aside = beiseite(pfad);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(aside.first().isSymLink());
        EXPECT_EQ(aside.first().symLinkTarget(), home.dataHome() + u"/eigenes/"_s + name);
        // What it leads to is untouched.
        EXPECT_EQ(TempHome::read(home.dataHome() + u"/eigenes/"_s + name), fremdeListe);
        EXPECT_EQ(TempHome::mode(home.dataHome() + u"/eigenes/"_s + name), 0644);
    }
}

TEST_F(DatenordnerTest, ALinkInPlaceOfTheNotesFileIsNeitherReadNorWrittenThrough)
{
    QDir().mkpath(home.data());
    const QByteArray notizen = R"([{"id": "0D4F3E2A-1B2C-4D5E-8F90-A1B2C3D4E5F6", "art": "zettel", "titel": "t",
        "datum": 1, "gedanken": "", "mitschrift": "", "zusammenfassung": "", "freigabeToken": "",
        "freigabeLink": ""}])";
    const QString ziel = fremd(u"notizen.json"_s, notizen);
    verlinke(ziel, home.data(u"notizen.json"_s));

    NotizStore store;
    EXPECT_TRUE(store.notizen().isEmpty());
    store.neu(u"zettel"_s);
    store.abschliessen();
    EXPECT_FALSE(QFileInfo(home.data(u"notizen.json"_s)).isSymLink());
    EXPECT_EQ(beiseite(home.data(u"notizen.json"_s)).size(), 1);
    EXPECT_EQ(TempHome::read(ziel), notizen);
    EXPECT_EQ(TempHome::mode(ziel), 0644);
}

TEST_F(DatenordnerTest, ALinkInPlaceOfTheSettingsFileIsNeitherReadNorWrittenThrough)
{
    const QByteArray einstellungen = R"({"language": "it"})";
    const QString ziel = fremd(u"config.json"_s, einstellungen);
    verlinke(ziel, home.data(u"config.json"_s));

    EXPECT_EQ(ConfigStore::load(), AppConfig());
    AppConfig neu;
    neu.language = u"de"_s;
    EXPECT_TRUE(ConfigStore::save(neu));
    EXPECT_FALSE(QFileInfo(home.data(u"config.json"_s)).isSymLink());
    EXPECT_EQ(ConfigStore::load().language, u"de"_s);
    EXPECT_EQ(TempHome::mode(home.data(u"config.json"_s)), 0600);
    ASSERT_EQ(beiseite(home.data(u"config.json"_s)).size(), 1);
    EXPECT_TRUE(beiseite(home.data(u"config.json"_s)).first().isSymLink());
    EXPECT_EQ(TempHome::read(ziel), einstellungen);
    EXPECT_EQ(TempHome::mode(ziel), 0644);
}

TEST_F(DatenordnerTest, ALinkInPlaceOfTheUserDefaultsIsNeitherReadNorWrittenThrough)
{
    const QString pfad = home.configHome() + u"/velmora/velmora.conf"_s;
    const QByteArray vorgaben = "[General]\nstil.privat=2\n";
    const QString ziel = fremd(u"velmora.conf"_s, vorgaben);
    verlinke(ziel, pfad);

    UserDefaults defaults(pfad);
    EXPECT_EQ(defaults.zahl(DefaultsKey::stilPrivat), 1) << "the default, not what the link leads to";
    EXPECT_FALSE(defaults.istGesetzt(DefaultsKey::stilPrivat));
    EXPECT_TRUE(defaults.setzen(DefaultsKey::stilArbeit, 2));
    EXPECT_FALSE(QFileInfo(pfad).isSymLink());
    EXPECT_EQ(TempHome::mode(pfad), 0600);
    EXPECT_EQ(UserDefaults(pfad).zahl(DefaultsKey::stilArbeit), 2);
    ASSERT_EQ(beiseite(pfad).size(), 1);
    EXPECT_TRUE(beiseite(pfad).first().isSymLink());
    EXPECT_EQ(TempHome::read(ziel), vorgaben);
    EXPECT_EQ(TempHome::mode(ziel), 0644);
}

TEST_F(DatenordnerTest, EveryFileThatCouldNotBeReadIsKeptAsideBeforeTheFirstSaveAndReportedOnce)
{
    const QString config = home.data(u"config.json"_s);
    const QString conf = home.configHome() + u"/velmora/velmora.conf"_s;
    const QString woerterbuch = home.data(u"dictionary.json"_s);
    const QString notizen = home.data(u"notizen.json"_s);

    // One change saved by the file's store, each time from a store of its own (as after a restart);
    // then what the store reads back shows whether it was written.
    const auto speichern = [&](const QString& pfad) {
        if (pfad == config) {
            AppConfig neu = ConfigStore::load();
            neu.wakeWordEnabled = false;
            EXPECT_TRUE(ConfigStore::save(neu));
        } else if (pfad == conf) {
            EXPECT_TRUE(UserDefaults(conf).setzen(DefaultsKey::stilEmail, 2));
        } else if (pfad == woerterbuch) {
            DataStore store;
            EXPECT_TRUE(store.setDictionary({DictEntry{}}));
        } else {
            NotizStore store;
            store.neu(u"zettel"_s);
            EXPECT_TRUE(store.abschliessen());
        }
    };
    const auto geschrieben = [&](const QString& pfad) {
        if (pfad == config)
            return !ConfigStore::load().wakeWordEnabled;
        if (pfad == conf)
            return UserDefaults(conf).zahl(DefaultsKey::stilEmail) == 2;
        if (pfad == woerterbuch)
            return DataStore().dictionary().size() == 1;
        return NotizStore().notizen().size() == 1;
    };

    // What the files hold beside the fault; it is read before the save and after it.
    const QByteArray einstellungen = R"("language": "it")";
    const auto konfiguration = [&](const QByteArray& zeile) { return "[General]\nstil.arbeit=2\n" + zeile + '\n'; };
    const auto einstellungenGelesen = [] { EXPECT_EQ(ConfigStore::load().language, u"it"_s); };
    const auto vorgabenGelesen = [&conf] { EXPECT_EQ(UserDefaults(conf).zahl(DefaultsKey::stilArbeit), 2); };
    const QByteArray tief = QByteArray(2000, '[') + QByteArray(2000, ']');
    const QByteArray eintrag = R"("id": "0D4F3E2A-1B2C-4D5E-8F90-A1B2C3D4E5F6", "wrong": "a", "correct": "b",
        "isTypo": false)";
    const QByteArray notiz = R"("id": "1D4F3E2A-1B2C-4D5E-8F90-A1B2C3D4E5F6", "art": "zettel", "titel": "t",
        "datum": 1, "gedanken": "", "mitschrift": "", "zusammenfassung": "", "freigabeToken": "",
        "freigabeLink": "")";

    struct Fall {
        QString pfad;
        QByteArray inhalt;
        bool unlesbar = true; // false: read whole, so nothing is kept aside
        std::function<void()> gelesen = [] {};
    };
    const std::vector<Fall> faelle{
        // Settings that are no JSON object, strictly.
        {config, "{" + einstellungen + ", \"playSounds\": tru"},
        {config, "[\"kein\", \"Objekt\"]"},
        {config, QByteArray("\x00\x01\x02", 3)},
        {config, "{" + einstellungen + "}" + QByteArray(1, '\0')},
        {config, "{\"language\": \"i" + QByteArray(1, '\0') + "t\"}"},
        // A key of the record with a value it cannot take: the rest is read, the default used for it.
        {config, "{" + einstellungen + ", \"playSounds\": \"ja\"}", true, einstellungenGelesen},
        {config, "{" + einstellungen + ", \"polishLevel\": \"ultra\"}", true, einstellungenGelesen},
        {config, "{" + einstellungen + ", \"dictationShortcut\": {\"keyCode\": 62}}", true, einstellungenGelesen},
        {config, "{" + einstellungen + ", \"dictationKey\": \"capsLock\"}", true, einstellungenGelesen},
        {config, "{" + einstellungen + ", \"pillOffset\": [0.5]}", true, einstellungenGelesen},
        // A later build's key, a byte order mark: read whole.
        {config, "{" + einstellungen + ", \"kuenftig\": {\"neu\": " + tief.first(40) + tief.last(40) + "}}", false,
         einstellungenGelesen},
        {config, "\xEF\xBB\xBF{" + einstellungen + "}", false, einstellungenGelesen},

        // User defaults that are no INI text.
        {conf, "[General]\nstil.privat=2\nkaputte Zeile ohne Gleichheitszeichen\n"},
        {conf, "[General\nstil.privat=2\n"},
        {conf, QByteArray("[General]\nstil.privat=\xff\xfe\n")},
        {conf, QByteArray("[General]\nstil.\x00privat=2\n", 25)},
        // A key with a value its type cannot take: the rest is read, the default used for it.
        {conf, konfiguration("stil.privat=viel"), true, vorgabenGelesen},
        {conf, konfiguration("umformer.an=vielleicht"), true, vorgabenGelesen},
        {conf, konfiguration("hero.zu.diktat=vielleicht"), true, vorgabenGelesen},
        {conf, konfiguration("mitschreiber.maxstunden=2.5"), true, vorgabenGelesen},
        {conf, konfiguration("slack.workspace=acme, inc"), true, vorgabenGelesen},
        // A list key holding an object, an array that INI text splits at its comma, texts nested
        // deeper than JSON is read, numbers.
        {conf, konfiguration(R"(frage.wofuer="{\"beruf\": \"Lehrerin\"}")"), true, vorgabenGelesen},
        {conf, konfiguration(R"(frage.wofuer=["Arbeit","Schule"])"), true, vorgabenGelesen},
        {conf, konfiguration("frage.wofuer=\"" + tief + '"'), true, vorgabenGelesen},
        {conf, konfiguration(R"(frage.wofuer="[1, 2]")"), true, vorgabenGelesen},
        // Every value read, and a later build's key that this one does not know: read whole.
        {conf,
         konfiguration(R"(frage.wofuer="[\"Arbeit\", \"Schule\"]")"
                       "\nhero.zu.diktat=true\nkuenftig=vielleicht"),
         false,
         [&] {
             vorgabenGelesen();
             EXPECT_EQ(UserDefaults(conf).liste(DefaultsKey::frageWofuer), (QStringList{u"Arbeit"_s, u"Schule"_s}));
             EXPECT_TRUE(TempHome::read(conf).contains("kuenftig=vielleicht\n"));
         }},

        // List files: an object in place of the array, a record nested deeper than JSON is read.
        {woerterbuch, "{" + eintrag + "}"},
        {woerterbuch, "[{" + eintrag + ", \"tief\": " + tief + "}]"},
        {notizen, "{" + notiz + "}"},
        {notizen, "[{" + notiz + ", \"tief\": " + tief + "}]"},
    };
    for (const auto& [pfad, inhalt, unlesbar, gelesen] : faelle) {
        SCOPED_TRACE(QFileInfo(pfad).fileName().toStdString() + ": " + inhalt.left(120).toStdString());
        QDir(home.dataHome()).removeRecursively();
        QDir(home.configHome()).removeRecursively();
        TempHome::write(pfad, inhalt);
        gelesen();
        QSignalSpy berichte(Beiseite::geteilt(), &Beiseite::beiseiteGelegt);

        speichern(pfad);
        EXPECT_TRUE(geschrieben(pfad));
        gelesen();
        const QFileInfoList aside = beiseite(pfad);
        if (!unlesbar) {
            EXPECT_TRUE(aside.isEmpty());
            EXPECT_TRUE(berichte.isEmpty());
            continue;
        }
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(TempHome::read(aside.first().filePath()), inhalt) << "byte for byte";
        ASSERT_EQ(berichte.size(), 1);
        EXPECT_EQ(berichte.first(), (QVariantList{pfad, aside.first().filePath()}));

        // Only the first save keeps it, and says so.
        speichern(pfad);
        EXPECT_EQ(beiseite(pfad).size(), 1);
        EXPECT_EQ(berichte.size(), 1);
    }
}

TEST_F(DatenordnerTest, TheNextStartRemovesTheTemporaryFilesOfInterruptedSaves)
{
    QDir().mkpath(home.data());
    QDir().mkpath(home.configHome() + u"/velmora"_s);
    const QStringList uebrig{u"rules.json.Ab12Cd"_s, u"history.json.XYZ789"_s, u"config.json.a1b2c3"_s,
                             u"notizen.json.000000"_s};
    // Not what a save leaves: another length, another kind of file, a folder, a link.
    const QStringList bleiben{u"rules.json.Ab12C"_s, u"rules.json.Ab12Cd7"_s, u"notiz.txt.abcdef"_s,
                              u"rules.json.Ab-2Cd"_s, u"dictionary.json.qwerty"_s, u"snippets.json.zzzzzz"_s};
    for (const QString& name : uebrig)
        TempHome::write(home.data(name), "halb");
    for (const QString& name : bleiben.first(4))
        TempHome::write(home.data(name), "fremd");
    QDir().mkpath(home.data(u"dictionary.json.qwerty"_s));
    verlinke(fremd(u"ziel.json"_s, "fremd"), home.data(u"snippets.json.zzzzzz"_s));
    TempHome::write(home.configHome() + u"/velmora/velmora.conf.Qw3rTy"_s, "halb");

    const DataStore store;
    const UserDefaults defaults(UserDefaults::standardPath());
    for (const QString& name : uebrig)
        EXPECT_FALSE(files::entryExists(home.data(name))) << name.toStdString();
    for (const QString& name : bleiben)
        EXPECT_TRUE(files::entryExists(home.data(name))) << name.toStdString();
    EXPECT_FALSE(files::entryExists(home.configHome() + u"/velmora/velmora.conf.Qw3rTy"_s));
    EXPECT_EQ(TempHome::read(home.dataHome() + u"/eigenes/ziel.json"_s), "fremd");
}

TEST_F(DatenordnerTest, TheDataAndAudioFoldersAreClosedToOthers)
{
    // A new audio folder.
    {
        const DataStore store;
        EXPECT_EQ(TempHome::mode(home.data()), 0700);
        EXPECT_EQ(TempHome::mode(DataStore::audioDirectory()), 0700);
    }
    // Folders an earlier build or the user left open are closed at the next start.
    for (const QString& ordner : {home.data(), home.data(u"audio"_s)})
        ASSERT_TRUE(QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                      | QFile::ExeOther));
    ASSERT_EQ(TempHome::mode(home.data(u"audio"_s)), 0755);
    const DataStore store;
    EXPECT_EQ(TempHome::mode(home.data()), 0700);
    EXPECT_EQ(TempHome::mode(home.data(u"audio"_s)), 0700);
}

TEST_F(DatenordnerTest, ALinkedAudioFolderIsSetAsideAndTheUsersFilesStay)
{
    // The user's own folder, with a file of any name and one named like a recording.
    const QStringList eigene{u"Urlaub.wav"_s, aufnahme(7), u"Notizen.txt"_s};
    for (const QString& name : eigene)
        fremd(name, "meins");
    const QString eigenesOrdner = home.dataHome() + u"/eigenes"_s;

    for (const bool beimStart : {true, false}) {
        SCOPED_TRACE(beimStart ? "linked before the start" : "linked while running");
        QDir(home.data()).removeRecursively();
        QDir().mkpath(home.data());
        std::optional<DataStore> store;
        if (!beimStart)
            store.emplace();
        QDir(home.data(u"audio"_s)).removeRecursively();
        verlinke(eigenesOrdner, home.data(u"audio"_s));
        if (beimStart)
            store.emplace();

        // A take ends: its entry is added and the audio folder pruned.
        store->addHistory(HistoryItem{});
        QCoreApplication::processEvents();
        EXPECT_TRUE(store->pruneAudio().isEmpty());

        for (const QString& name : eigene)
            EXPECT_EQ(TempHome::read(eigenesOrdner + u'/' + name), "meins") << name.toStdString();
        const QFileInfo audio(DataStore::audioDirectory());
        EXPECT_FALSE(audio.isSymLink());
        EXPECT_TRUE(audio.isDir());
        EXPECT_EQ(TempHome::mode(audio.filePath()), 0700);
        const QFileInfoList aside = beiseite(audio.filePath());
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(aside.first().isSymLink());
        EXPECT_EQ(aside.first().symLinkTarget(), eigenesOrdner);
        // Nor does the history lead there.
        HistoryItem eintrag;
        eintrag.audioFile = aufnahme(7);
        EXPECT_FALSE(eintrag.audioURL().has_value());
    }
}

TEST_F(DatenordnerTest, PruningTouchesOnlyTheProgramsOwnRecordings)
{
    DataStore store;
    const QString audio = DataStore::audioDirectory();
    const QString uuid = u"6F9619FF-8B86-D011-B42D-00C04FC964FF"_s;
    const QStringList geloescht{uuid + u".wav"_s, uuid.toLower() + u".wav"_s, u"velmora-teil-3-"_s + uuid + u".m4a"_s,
                                u"nufo-chunk-0-"_s + uuid + u".m4a"_s};
    const QStringList bleiben{u"Urlaub.wav"_s,
                              uuid + u".wav.bak"_s,
                              uuid + u".m4a"_s,
                              u"x"_s + uuid + u".wav"_s,
                              u"velmora-teil-"_s + uuid + u".m4a"_s,
                              u"velmora-teil-3-"_s + uuid + u".wav"_s,
                              u".versteckt"_s,
                              u"6F9619FF-8B86-D011-B42D-00C04FC964F.wav"_s};
    for (const QString& name : geloescht + bleiben)
        TempHome::write(audio + u'/' + name, "RIFF");
    // A folder with a recording's name is no recording; a link with one goes, what it leads to stays.
    const QString ordner = u"00000000-0000-4000-8000-000000000001.wav"_s;
    QDir().mkpath(audio + u'/' + ordner + u"/innen"_s);
    const QString link = u"00000000-0000-4000-8000-000000000002.wav"_s;
    verlinke(fremd(u"ziel.wav"_s, "meins"), audio + u'/' + link);

    EXPECT_TRUE(store.pruneAudio().isEmpty());
    for (const QString& name : geloescht)
        EXPECT_FALSE(files::entryExists(audio + u'/' + name)) << name.toStdString();
    for (const QString& name : bleiben)
        EXPECT_TRUE(files::entryExists(audio + u'/' + name)) << name.toStdString();
    EXPECT_TRUE(QFileInfo(audio + u'/' + ordner + u"/innen"_s).isDir());
    EXPECT_FALSE(files::entryExists(audio + u'/' + link));
    EXPECT_EQ(TempHome::read(home.dataHome() + u"/eigenes/ziel.wav"_s), "meins");
}

TEST_F(DatenordnerTest, AudioUrlNeverFollowsALinkOutOfTheFolder)
{
    const DataStore store;
    TempHome::write(DataStore::audioDirectory() + u'/' + aufnahme(1), "RIFF");
    verlinke(fremd(u"geheim.wav"_s, "meins"), DataStore::audioDirectory() + u'/' + aufnahme(2));
    HistoryItem eintrag;
    eintrag.audioFile = aufnahme(1);
    EXPECT_TRUE(eintrag.audioURL().has_value());
    eintrag.audioFile = aufnahme(2);
    EXPECT_FALSE(eintrag.audioURL().has_value());
}
