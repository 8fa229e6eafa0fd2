// The desktop's permissions against real servers: the headless session's sound server with its
// microphone, a server of the test's own with only an output until a microphone is loaded into it,
// no server at all; the session's X server and a display that is not there.
#include "platform/linux/LinuxFreigaben.h"
#include "platform/linux/PulseVerbindung.h"

#include "EigenerTonserver.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A generous bound for the sound server to take note; never a measure of speed.
constexpr int freigabenGenug = 60000;

TEST(LinuxFreigaben, TheSessionsSoundServerWithItsMicrophoneAllowsRecording)
{
    LinuxFreigaben freigaben(std::make_shared<PulseVerbindung>());
    EXPECT_TRUE(QTest::qWaitFor([&] { return freigaben.mikrofon() == Freigaben::Mikrofon::erlaubt; }, freigabenGenug));
}

TEST(LinuxFreigaben, AServerWithoutAMicrophoneRestrictsUntilOneIsLoadedAndNoServerRefuses)
{
    const QTemporaryDir ordner;
    const QByteArray adresse = (u"unix:"_s + ordner.path() + u"/native"_s).toLocal8Bit();
    qputenv("PULSE_SERVER", adresse);
    {
        LinuxFreigaben freigaben(std::make_shared<PulseVerbindung>());
        // No server yet.
        EXPECT_EQ(freigaben.mikrofon(), Freigaben::Mikrofon::verweigert);

        const EigenerTonserver server(ordner.path(), u"module-null-sink sink_name=leise"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return freigaben.mikrofon() == Freigaben::Mikrofon::eingeschraenkt; },
                                    freigabenGenug));
        // A microphone loaded into the running server: allowed once the server tells of it (its
        // subscription is the only way the change can arrive, so the wait's bound is a safety net).
        ASSERT_EQ(QProcess::execute(u"pactl"_s, {u"load-module"_s, u"module-null-source"_s, u"source_name=neu"_s}) >= 0,
                  true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return freigaben.mikrofon() == Freigaben::Mikrofon::erlaubt; },
                                    freigabenGenug));
    }
    qunsetenv("PULSE_SERVER");
}

TEST(LinuxFreigaben, TheKeysAndThePasteNeedAnXDisplayWithXInputAndXtest)
{
    EXPECT_TRUE(LinuxFreigaben::anzeigeReicht({}));
    LinuxFreigaben da(std::make_shared<PulseVerbindung>());
    EXPECT_EQ(da.hilfenFehlen(), std::nullopt);

    LinuxFreigaben ohne(std::make_shared<PulseVerbindung>(), ":97"_ba);
    EXPECT_EQ(ohne.hilfenFehlen(),
              u"Velmora braucht eine X11-Sitzung (oder XWayland) für Diktiertaste und Einfügen."_s);
}

// A session bus of the test's own, whose accessibility bus the bus starts on the first question
// (at-spi-bus-launcher, activated as on a desktop): switching the accessibility on turns its
// "IsEnabled" from false to true.
TEST(LinuxFreigaben, SwitchingTheAccessibilityOnSetsItOnTheSessionsAccessibilityBus)
{
    QProcess daemon;
    // The launcher it starts has a runtime folder of its own, so its socket does not take the place
    // of the headless session's accessibility bus (and is not deleted with it).
    const QTemporaryDir laufzeit;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(u"XDG_RUNTIME_DIR"_s, laufzeit.path());
    daemon.setProcessEnvironment(umgebung);
    daemon.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
    ASSERT_TRUE(daemon.waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return daemon.canReadLine(); }, 60000));
    const QString adresse = QString::fromUtf8(daemon.readLine()).trimmed();
    const auto ende = qScopeGuard([&daemon] {
        QDBusConnection::disconnectFromBus(u"eigener-bus"_s);
        daemon.terminate();
        daemon.waitForFinished(5000);
    });
    QDBusConnection bus = QDBusConnection::connectToBus(adresse, u"eigener-bus"_s);
    ASSERT_TRUE(bus.isConnected());
    const auto eingeschaltet = [&bus]() -> std::optional<bool> {
        QDBusMessage frage = QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s,
                                                            u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
        frage << u"org.a11y.Status"_s << u"IsEnabled"_s;
        const QDBusMessage antwort = bus.call(frage, QDBus::Block, 10000);
        if (antwort.type() != QDBusMessage::ReplyMessage || antwort.arguments().isEmpty())
            return std::nullopt;
        return qvariant_cast<QDBusVariant>(antwort.arguments().constFirst()).variant().toBool();
    };
    ASSERT_EQ(eingeschaltet(), std::optional<bool>(false));

    LinuxFreigaben freigaben(std::make_shared<PulseVerbindung>(), {}, u"eigener-bus"_s);
    freigaben.hilfenEinschalten();
    EXPECT_TRUE(QTest::qWaitFor([&] { return eingeschaltet() == std::optional<bool>(true); }, freigabenGenug));
}

} // namespace
