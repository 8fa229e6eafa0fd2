// File transcription through the real program: the tray entry opens the window; files reach it from
// a second start ("Öffnen mit", also through the desktop entry) and from the first start's command
// line, are recognised by the loopback web service and kept in the history.
#include "LaufendesVelmora.h"

#include "core/Files.h"
#include "support/TempHome.h"
#include "support/Wav.h"
#include "support/WebPeer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <vector>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

class TranskriptionStart : public ::testing::Test
{
protected:
    /// A second of a quiet tone.
    QString ton(const QString& name) const
    {
        const QString pfad = home.dataHome() + u"/"_s + name;
        std::vector<qint16> samples(16000);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = qint16((i / 20) % 2 ? 2000 : -2000);
        wav::schreiben(pfad, samples, 16000);
        return pfad;
    }

    void starte(const QStringList& argumente = {})
    {
        velmora = std::make_unique<LaufendesVelmora>(LaufendesVelmora::Optionen{
            .argumente = argumente,
            .einstellungen = {{u"onboardingDone"_s, true},
                              {u"launchAtLogin"_s, false},
                              {u"playSounds"_s, false},
                              {u"polishLevel"_s, u"sofort"_s}},
            .dienst = peer.basis(),
        });
        // Up once its idle bar shows.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !velmora->sichtbareFenster().isEmpty(); }, 60000));
    }

    /// Whether the file-transcription window shows.
    bool fensterDa() const
    {
        const QList<QRect> alle = velmora->sichtbareFenster();
        return std::any_of(alle.cbegin(), alle.cend(), [](const QRect& r) { return r.size() == QSize(560, 460); });
    }

    /// The history's file transcriptions, once there are `anzahl` (waits up to 60 s).
    QList<QJsonObject> dateien(qsizetype anzahl)
    {
        QList<QJsonObject> gefunden;
        (void)QTest::qWaitFor(
            [&] {
                gefunden.clear();
                const QJsonArray alle = QJsonDocument::fromJson(TempHome::read(home.data(u"history.json"_s))).array();
                for (const QJsonValue& eintrag : alle) {
                    if (eintrag.toObject().value(u"mode"_s).toString() == u"datei"_s)
                        gefunden.append(eintrag.toObject());
                }
                return gefunden.size() >= anzahl;
            },
            60000);
        return gefunden;
    }

    TempHome home;
    WebPeer peer;
    std::unique_ptr<LaufendesVelmora> velmora;
};

} // namespace

TEST_F(TranskriptionStart, TheTrayEntryOpensTheWindow)
{
    starte();
    ASSERT_FALSE(fensterDa());
    const QList<LaufendesVelmora::Eintrag> menue = velmora->trayMenue();
    const auto eintrag = std::find_if(menue.cbegin(), menue.cend(),
                                      [](const auto& e) { return e.titel == u"Datei transkribieren …"_s; });
    ASSERT_NE(eintrag, menue.cend());
    EXPECT_TRUE(eintrag->aktiv);
    ASSERT_TRUE(velmora->klicke(eintrag->id));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fensterDa(); }, 60000)) << "no window of 560 × 460";
}

TEST_F(TranskriptionStart, ASecondStartHandsItsFileToTheRunningProgramAndRefusesNone)
{
    starte();

    // Nothing to transcribe: what is wrong with which file is said on standard error, and no
    // window opens.
    const QString fehlt = home.dataHome() + u"/fehlt.wav"_s;
    const QString leitung = home.dataHome() + u"/leitung.wav"_s;
    ASSERT_EQ(mkfifo(QFile::encodeName(leitung).constData(), 0600), 0);
    const struct {
        QStringList argumente;
        QString antwort;
    } faelle[] = {
        {{u"--transkribieren"_s}, u"Keine Datei erhalten.\n"_s},
        {{u"--transkribieren"_s, fehlt, home.dataHome()},
         u"„"_s + fehlt + u"“ gibt es nicht.\n„"_s + home.dataHome() + u"“ ist ein Ordner, keine Datei.\n"_s},
        {{u"--transkribieren"_s, u"https://example.org/a.mp3"_s},
         u"„https://example.org/a.mp3“ ist keine Datei auf diesem Rechner.\n"_s},
        {{u"--transkribieren"_s, leitung}, u"„"_s + leitung + u"“ ist eine Pipe, keine Datei.\n"_s},
        {{u"--transkribieren"_s, u"/dev/null"_s}, u"„/dev/null“ ist ein Gerät, keine Datei.\n"_s},
    };
    for (const auto& fall : faelle) {
        const LaufendesVelmora::Lauf lauf = velmora->weitererStart(fall.argumente);
        EXPECT_EQ(lauf.code, 1) << fall.argumente.join(u' ').toStdString();
        EXPECT_EQ(lauf.fehlerausgabe, fall.antwort) << fall.argumente.join(u' ').toStdString();
    }
    QTest::qWait(300);
    EXPECT_FALSE(fensterDa());

    // The first file that exists: the window opens and the text goes into the history.
    const QString datei = ton(u"Sprachnotiz 1.wav"_s);
    const LaufendesVelmora::Lauf lauf = velmora->weitererStart({u"--transkribieren"_s, fehlt, datei, ton(u"b.wav"_s)});
    EXPECT_EQ(lauf.code, 0) << lauf.fehlerausgabe.toStdString();
    EXPECT_TRUE(lauf.fehlerausgabe.isEmpty()) << lauf.fehlerausgabe.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fensterDa(); }, 60000)) << "no window of 560 × 460";
    const QList<QJsonObject> eintraege = dateien(1);
    ASSERT_EQ(eintraege.size(), 1);
    EXPECT_EQ(eintraege.first().value(u"appName"_s).toString(), u"Sprachnotiz 1.wav"_s);
    EXPECT_EQ(eintraege.first().value(u"raw"_s).toString(), u"Hallo Welt"_s);
    EXPECT_EQ(eintraege.first().value(u"bundleId"_s).toString(), QString());
    EXPECT_NEAR(eintraege.first().value(u"seconds"_s).toDouble(), 1, 0.01);
    EXPECT_EQ(peer.anfragen(u"/api/transcribe"_s).size(), 1);

    // Through the desktop entry, as a file manager's "Öffnen mit" does: the window's finished text
    // gives way to the new file.
    QProcess gio;
    gio.setProcessEnvironment(velmora->prozess().processEnvironment());
    gio.setProcessChannelMode(QProcess::ForwardedChannels);
    gio.start(u"gio"_s,
              {u"launch"_s, QStringLiteral(VELMORA_TRANSKRIBIEREN_EINTRAG), ton(u"Über \"uns\" & 100%.wav"_s)});
    ASSERT_TRUE(gio.waitForFinished(10000));
    EXPECT_EQ(gio.exitCode(), 0);
    const QList<QJsonObject> danach = dateien(2);
    ASSERT_EQ(danach.size(), 2);
    EXPECT_EQ(danach.first().value(u"appName"_s).toString(), u"Über \"uns\" & 100%.wav"_s);
}

TEST_F(TranskriptionStart, TheFirstStartTranscribesTheFilesOfItsCommandLine)
{
    const QString datei = ton(u"Diktat.wav"_s);
    starte({u"--transkribieren"_s, datei});
    EXPECT_TRUE(QTest::qWaitFor([&] { return fensterDa(); }, 60000)) << "no window of 560 × 460";
    const QList<QJsonObject> eintraege = dateien(1);
    ASSERT_EQ(eintraege.size(), 1);
    EXPECT_EQ(eintraege.first().value(u"appName"_s).toString(), u"Diktat.wav"_s);
}

// Quitting while a file of hours is converted: the conversion stops at once, its part goes, and the
// program ends; it used to convert on until the audio was too long for a WAV (4 GB) before it ended.
TEST_F(TranskriptionStart, QuittingWhileALongFileIsConvertedEndsTheProgramAndLeavesNothing)
{
    const QString stille = home.dataHome() + u"/stille.wav"_s;
    wav::endloseStille(stille, qint64(8) << 30);
    starte({u"--transkribieren"_s, stille});
    qint64 groesste = 0;
    const auto teile = [&groesste] {
        const QFileInfoList alle = QDir(files::temporaryDirectory()).entryInfoList({u"nufo-src-*"_s}, QDir::Files);
        for (const QFileInfo& teil : alle)
            groesste = std::max(groesste, teil.size());
        return alle;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !teile().isEmpty() && groesste > (1 << 20); }, 60000))
        << "no conversion under way";
    const LaufendesVelmora::Lauf beenden = velmora->weitererStart({u"--beenden"_s});
    EXPECT_EQ(beenden.code, 0) << beenden.fehlerausgabe.toStdString();
    const qint64 beimBeenden = groesste;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            teile();
            return velmora->prozess().state() == QProcess::NotRunning;
        },
        90000));
    EXPECT_EQ(velmora->prozess().exitCode(), 0);
    EXPECT_LT(groesste, beimBeenden + (256 << 20)) << "converted on after quitting";
    EXPECT_TRUE(teile().isEmpty());
}
