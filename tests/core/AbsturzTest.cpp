// A crash in the middle of saving: a process of its own saves all seven stores over and over and
// is killed at random moments. Every file must then hold one whole version, old or new, and no
// temporary file of the cut-short save may outlive the next start.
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
