#include "shell/AppState.h"
#include "core/ConfigStore.h"

#include "support/TempHome.h"
#include "support/TestZeitgeber.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QQmlComponent>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {

class AppStateTest : public ::testing::Test
{
protected:
    AppStateTest()
    {
        state.onConfigChange = [this](const AppConfig& c) { gemeldet.append(c); };
    }

    QJsonObject gespeichert() const
    {
        return QJsonDocument::fromJson(TempHome::read(home.data(u"config.json"_s))).object();
    }

    TempHome home;
    AppState state{AppConfig{}, nullptr, nullptr};
    QList<AppConfig> gemeldet;
};

} // namespace

TEST_F(AppStateTest, EveryAssignmentSavesAndAnnouncesEvenWithoutAChange)
{
    state.setConfig(state.config());
    state.setConfig(state.config());
    ASSERT_EQ(gemeldet.size(), 2);
    EXPECT_EQ(gemeldet[1], AppConfig{});
    EXPECT_EQ(AppConfig::fromJson(gespeichert()), AppConfig{});
}

TEST_F(AppStateTest, AViewChangingOneFieldSavesTheWholeRecord)
{
    AppConfig vorher;
    vorher.language = u"de"_s;
    vorher.pillOffset = 0.86;
    state.setConfig(vorher);
    gemeldet.clear();

    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    QQmlComponent ansicht(&engine);
    ansicht.setData(R"(
        import QtQml
        import Velmora.Shell
        QtObject {
            required property AppState appState
            Component.onCompleted: {
                appState.config.onboardingDone = true
                appState.config.pillPosition = "left"
                appState.config.polishLevel = "gibt es nicht"
            }
        })",
                    QUrl(u"inline.qml"_s));
    ASSERT_TRUE(ansicht.isReady()) << ansicht.errorString().toStdString();
    std::unique_ptr<QObject> objekt(
        ansicht.createWithInitialProperties({{u"appState"_s, QVariant::fromValue(&state)}}));
    ASSERT_TRUE(objekt) << ansicht.errorString().toStdString();

    AppConfig erwartet = vorher;
    erwartet.onboardingDone = true;
    erwartet.pillPosition = PillPosition::left;
    EXPECT_EQ(state.config(), erwartet);
    EXPECT_EQ(AppConfig::fromJson(gespeichert()), erwartet);
    // Each field assignment is an assignment of the record: saved and announced each time.
    EXPECT_EQ(gemeldet.size(), 3);
}

// Settings whose save failed are not lost once there is room again: a new try a little later
// writes them, and so does quitting; quitting that still cannot write them says so.
TEST_F(AppStateTest, AFailedSaveIsWrittenByALaterTryOrByQuitting)
{
    for (const bool spaeter : {true, false}) {
        SCOPED_TRACE(spaeter ? "a later try" : "quitting");
        const auto zeit = std::make_shared<TestZeitgeber>();
        AppState eigener(AppConfig{}, nullptr, nullptr, nullptr, zeit);
        QSignalSpy fehlgeschlagen(&eigener, &AppState::speichernFehlgeschlagen);
        AppConfig config = eigener.config();
        config.language = u"de"_s;
        eigener.setConfig(config);
        ASSERT_EQ(gespeichert().value(u"language"_s).toString(), u"de"_s);

        // A file in the data folder's place: nothing can be saved in it.
        ASSERT_TRUE(QDir(home.dataHome()).rename(u"Nufo"_s, u"Nufo-weg"_s));
        TempHome::write(home.data(), "kein Ordner");
        config.language = u"fr"_s;
        eigener.setConfig(config);
        EXPECT_EQ(fehlgeschlagen.count(), 1);
        EXPECT_FALSE(eigener.abschliessen()) << "quitting while the way is blocked says so";
        ASSERT_TRUE(QFile::remove(home.data()));
        ASSERT_TRUE(QDir(home.dataHome()).rename(u"Nufo-weg"_s, u"Nufo"_s));
        EXPECT_EQ(gespeichert().value(u"language"_s).toString(), u"de"_s);

        if (spaeter)
            zeit->vorspulen(std::chrono::milliseconds(2 * Nachholen::zuerstNach));
        else
            EXPECT_TRUE(eigener.abschliessen());
        EXPECT_EQ(gespeichert().value(u"language"_s).toString(), u"fr"_s);
        EXPECT_TRUE(eigener.abschliessen()) << "nothing waits any more";
    }
}

TEST_F(AppStateTest, BeforeTheShellWiresItKeysCountAsWorkingAndTheTranscriptionOpensNothing)
{
    EXPECT_TRUE(state.hotkeysAktiv());
    state.dateiTranskribieren();
    EXPECT_EQ(state.page(), NavPage::home);
}

TEST_F(AppStateTest, PagesAreKnownByTheirExactRawText)
{
    EXPECT_EQ(fromRawValue<NavPage>(u"settings"), NavPage::settings);
    EXPECT_EQ(fromRawValue<NavPage>(u"Settings"), std::nullopt);
    EXPECT_EQ(fromRawValue<NavPage>(u""), std::nullopt);
    EXPECT_EQ(allCases<NavPage>().size(), 5u);

    state.setProperty("page", u"rules"_s);
    EXPECT_EQ(state.page(), NavPage::rules);
    state.setProperty("page", u"Rules"_s);
    EXPECT_EQ(state.page(), NavPage::rules);
}
