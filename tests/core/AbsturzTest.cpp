// A crash in the middle of saving: a process of its own saves all seven stores over and over and
// is killed at random moments. Every file must then hold one whole version, old or new, and no
// temporary file of the cut-short save may outlive the next start. And a meeting recorded into
// the notes, killed: the file is whole and holds what the store said was written.
#include "core/Config.h"
#include "core/ConfigStore.h"
#include "core/DataStore.h"
#include "core/Files.h"
#include "core/IniText.h"
#include "core/Notiz.h"
#include "core/UserDefaults.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

constexpr int runden = 200;

// The version a text of the probe names ("v12 Eintrag 3 xxx…"), or -1.
int version(const QString& text)
{
    static const QRegularExpression muster(uR"(^v(\d+)(?: |@example\.org$|$))"_s);
    const QRegularExpressionMatch treffer = muster.match(text);
    return treffer.hasMatch() ? treffer.captured(1).toInt() : -1;
}

// A list file holding one whole version of the probe's list: 20 records, all of one version.
template <typename T>
void pruefeListe(const QString& pfad, QString (*text)(const T&))
{
    QJsonParseError fehler{};
    const QJsonDocument dokument = QJsonDocument::fromJson(TempHome::read(pfad), &fehler);
    ASSERT_EQ(fehler.error, QJsonParseError::NoError) << pfad.toStdString();
    const QJsonArray liste = dokument.array();
    ASSERT_EQ(liste.size(), 20) << pfad.toStdString();
    QSet<int> versionen;
    for (const auto& element : liste) {
        const auto eintrag = T::fromJson(element.toObject());
        ASSERT_TRUE(eintrag.has_value()) << pfad.toStdString();
        versionen.insert(version(text(*eintrag)));
    }
    EXPECT_EQ(versionen.size(), 1) << pfad.toStdString();
    EXPECT_FALSE(versionen.contains(-1)) << pfad.toStdString();
}

void pruefeDateien(const TempHome& home)
{
    pruefeListe<DictEntry>(home.data(u"dictionary.json"_s), [](const DictEntry& e) { return e.wrong; });
    pruefeListe<Snippet>(home.data(u"snippets.json"_s), [](const Snippet& e) { return e.trigger; });
    pruefeListe<Rule>(home.data(u"rules.json"_s), [](const Rule& e) { return e.title; });
    pruefeListe<HistoryItem>(home.data(u"history.json"_s), [](const HistoryItem& e) { return e.raw; });
    pruefeListe<Notiz>(home.data(u"notizen.json"_s), [](const Notiz& e) { return e.titel; });

    const QJsonDocument config = QJsonDocument::fromJson(TempHome::read(home.data(u"config.json"_s)));
    const auto gelesen = AppConfig::fromJson(config.object());
    ASSERT_TRUE(config.isObject() && gelesen.has_value());
    EXPECT_GE(version(gelesen->language), 0) << gelesen->language.toStdString();

    QSettings::SettingsMap vorgaben;
    ASSERT_TRUE(IniText::lesen(TempHome::read(UserDefaults::standardPath()), vorgaben));
    EXPECT_GE(version(vorgaben.value(DefaultsKey::kontoEmail).toString()), 0);
    EXPECT_TRUE(vorgaben.contains(DefaultsKey::stilPrivat));
}

// The line `text` from the process, waiting for it as long as it takes to start.
bool zeile(QProcess& probe, const QByteArray& text)
{
    while (!probe.canReadLine()) {
        if (!probe.waitForReadyRead(20'000))
            return false;
    }
    return probe.readLine().trimmed() == text;
}

QString konfiguration(const QString& name)
{
    return QFileInfo(UserDefaults::standardPath()).absolutePath() + u'/' + name;
}

// Temporary files of saves in the data and config folders.
QStringList temporaere(const TempHome& home)
{
    QStringList namen;
    for (const QString& ordner : {home.data(), QFileInfo(UserDefaults::standardPath()).absolutePath()}) {
        for (const QString& name : QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (files::isTemporaryLeftover(name))
                namen.append(name);
        }
    }
    return namen;
}

} // namespace

TEST(AbsturzTest, AKillDuringSavesLeavesEveryFileWholeAndNoTemporaryFileOutlivesTheNextStart)
{
    const TempHome home;
    const quint32 saat = QRandomGenerator::global()->generate();
    RecordProperty("saat", std::to_string(saat));
    QRandomGenerator zufall(saat);
    // The temporary files the last kill left: the next start must remove them.
    QStringList zurueckgelassen;
    int mitTemporaeren = 0;

    for (int runde = 0; runde < runden; ++runde) {
        SCOPED_TRACE("Runde " + std::to_string(runde) + ", Saat " + std::to_string(saat));
        QProcess probe;
        // Each round begins with another store, so the kills fall on every one of them.
        probe.start(QStringLiteral(VELMORA_SPEICHERPROBE),
                    {u"0"_s, u"schleife"_s, QString::number(zufall.bounded(7))});
        ASSERT_TRUE(zeile(probe, "offen")) << probe.readAllStandardError().toStdString();
        for (const QString& name : std::as_const(zurueckgelassen)) {
            EXPECT_FALSE(files::entryExists(home.data(name)) || files::entryExists(konfiguration(name)))
                << name.toStdString();
        }
        // Only the first round waits until every file holds a version; later ones find them.
        if (runde == 0) {
            ASSERT_TRUE(zeile(probe, "bereit"));
        }
        // A random moment within its next saves.
        QThread::usleep(zufall.bounded(15'000));
        ::kill(static_cast<pid_t>(probe.processId()), SIGKILL);
        ASSERT_TRUE(probe.waitForFinished(10'000));
        ASSERT_EQ(probe.exitStatus(), QProcess::CrashExit);

        pruefeDateien(home);
        zurueckgelassen = temporaere(home);
        if (!zurueckgelassen.isEmpty())
            ++mitTemporaeren;
        if (::testing::Test::HasFailure())
            return;
    }
    // The last kill's leftovers, gone at the program's next start.
    {
        const DataStore store;
        const UserDefaults vorgaben(UserDefaults::standardPath());
    }
    EXPECT_EQ(temporaere(home), QStringList());
    // Nothing the user had was set aside as unreadable.
    EXPECT_EQ(QDir(home.data()).entryList({u"*.unlesbar-*"_s}), QStringList());
    // How often a kill cut a save short and left its temporary file.
    RecordProperty("mit_temporaeren_dateien", mitTemporaeren);
}

// Killed while a meeting is recorded into a store of long notes (each piece one change, written in
// the background): the notes file is always whole, and holds the transcript at least up to the
// last piece the store said was written, every piece before it in its place.
TEST(AbsturzTest, AKillWhileAMeetingIsRecordedKeepsTheFileWholeUpToTheLastWrittenPiece)
{
    const quint32 saat = QRandomGenerator::global()->generate();
    RecordProperty("saat", std::to_string(saat));
    QRandomGenerator zufall(saat);
    for (int runde = 0; runde < 8; ++runde) {
        SCOPED_TRACE("Runde " + std::to_string(runde) + ", Saat " + std::to_string(saat));
        const TempHome home;
        QProcess probe;
        probe.start(QStringLiteral(VELMORA_SPEICHERPROBE), {u"0"_s, u"mitschrift"_s});
        ASSERT_TRUE(zeile(probe, "bereit")) << probe.readAllStandardError().toStdString();
        // A few writes, a random number of them, then the kill in the middle of what follows.
        const int bis = int(zufall.bounded(1, 12));
        int geschrieben = 0;
        while (geschrieben < bis) {
            if (!probe.canReadLine() && !probe.waitForReadyRead(20'000))
                break;
            while (probe.canReadLine()) {
                const QByteArray text = probe.readLine().trimmed();
                if (text.startsWith("geschrieben "))
                    geschrieben = std::max(geschrieben, text.mid(12).toInt());
            }
        }
        ASSERT_GE(geschrieben, bis);
        ::kill(pid_t(probe.processId()), SIGKILL);
        probe.waitForFinished(20'000);
        // Lines the store printed before the kill may still wait in the pipe.
        while (probe.canReadLine()) {
            const QByteArray text = probe.readLine().trimmed();
            if (text.startsWith("geschrieben "))
                geschrieben = std::max(geschrieben, text.mid(12).toInt());
        }

        QJsonParseError fehler{};
        const QJsonDocument dokument = QJsonDocument::fromJson(TempHome::read(home.data(u"notizen.json"_s)), &fehler);
        ASSERT_EQ(fehler.error, QJsonParseError::NoError);
        const QJsonArray notizen = dokument.array();
        ASSERT_EQ(notizen.size(), 21);
        const auto meeting = Notiz::fromJson(notizen.first().toObject());
        ASSERT_TRUE(meeting.has_value());
        QString erwartet;
        int stuecke = 0;
        while (erwartet.size() < meeting->mitschrift.size())
            erwartet += u"Stück %1. "_s.arg(++stuecke);
        EXPECT_EQ(meeting->mitschrift, erwartet);
        EXPECT_GE(stuecke, geschrieben);
        for (qsizetype i = 1; i < notizen.size(); ++i)
            EXPECT_EQ(notizen.at(i)[u"mitschrift"_s].toString().size(), 120'000);
    }
}
