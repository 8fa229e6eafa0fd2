// The meeting offer in the real program under a window manager: a Zoom meeting window becoming
// active brings the card at the top right, and its start button records a meeting note named after
// the meeting; the calendar report of a program whose calendar was never asked for.
#include "LaufendesVelmora.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QScreen>
#include <QTest>

// The program's own key codes share Xlib's name.
#define KeyCode XKeyCode
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#undef KeyCode

using namespace Qt::StringLiterals;

namespace {

QJsonArray notizen(const TempHome& home)
{
    return QJsonDocument::fromJson(TempHome::read(home.data(u"notizen.json"_s))).array();
}

} // namespace

TEST(AngebotStartTest, AZoomMeetingWindowBringsTheCardAndItsButtonRecordsANoteNamedAfterTheMeeting)
{
    const TempHome home;
    LaufendesVelmora velmora;
    // The tray icon comes after the watchers have started.
    ASSERT_FALSE(velmora.trayEintrag().isEmpty());

    QProcess zoom;
    zoom.start(QStringLiteral(VELMORA_TESTFENSTER),
               {u"--klasse"_s, u"zoom"_s, u"--titel"_s, u"Zoom Meeting - Sprint Review"_s});
    ASSERT_TRUE(zoom.waitForStarted());

    // The card: 430 wide, its right edge 16 from the screen's, its top 10 below the screen's.
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    const auto karte = [&]() -> std::optional<QRect> {
        for (const QRect& r : velmora.sichtbareFenster()) {
            if (r.width() == 430 && r.right() == schirm.right() - 16 && r.top() == schirm.top() + 10)
                return r;
        }
        return std::nullopt;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return karte().has_value(); }, 60000))
        << "the program's windows: " << ::testing::PrintToString(velmora.sichtbareFenster());
    EXPECT_TRUE(notizen(home).isEmpty());

    // "Mitschreiber starten" stands left of the close button (20 wide, 12 apart, 14 from the edge).
    const QRect r = *karte();
    LaufendesVelmora::zeigerKlick(QPoint(r.right() - 14 - 20 - 12 - 40, r.center().y()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return notizen(home).size() == 1; }, 60000));
    const QJsonObject notiz = notizen(home).first().toObject();
    EXPECT_EQ(notiz.value(u"art"_s).toString(), u"mitschrift"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !karte().has_value(); }, 60000));

    // Quitting writes what the recording has so far; the note is named after the meeting window.
    zoom.kill();
    zoom.waitForFinished();
    ASSERT_TRUE(velmora.klicke(u"Velmora beenden"_s));
    EXPECT_TRUE(velmora.endetSauber());
    EXPECT_EQ(notizen(home).first().toObject().value(u"titel"_s).toString(), u"Sprint Review"_s);
}

TEST(AngebotStartTest, TheCalendarReportOfACalendarNeverAskedFor)
{
    const TempHome home;
    LaufendesVelmora velmora(LaufendesVelmora::Optionen{.argumente = {u"--kalenderbericht"_s}});
    const QString bericht = QDir::temp().filePath(u"velmora-kalender.txt"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(bericht); }, 60000));
    EXPECT_EQ(TempHome::mode(bericht), 0600);
    EXPECT_TRUE(TempHome::read(bericht).startsWith("Kalender-Freigabe: ungefragt\n"));
}
