// The focused element of a window of another process, read over the accessibility bus of
// scripts/headless.
#include "platform/linux/AtspiFokus.h"

#include "support/FremdesFenster.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

/// Counts the F13 keys of Qt's test functions it gets (they carry no scan code).
class Tastenzaehler : public QWindow
{
public:
    int tasten = 0;

protected:
    void keyPressEvent(QKeyEvent* taste) override
    {
        if (taste->key() == Qt::Key_F13 && taste->nativeScanCode() == 0)
            ++tasten;
    }
};

const char* alsText(FocusVerdict urteil)
{
    switch (urteil) {
    case FocusVerdict::textTarget:
        return "textTarget";
    case FocusVerdict::notText:
        return "notText";
    case FocusVerdict::unknown:
        return "unknown";
    }
    return "?";
}

/// When AtspiFokus connects to the bus, relative to the window taking the focus.
enum class Verbunden {
    vorher,  ///< the focus event tells of it
    nachher, ///< the focus was set before AtspiFokus existed, so no event tells of it
    beimUrteil, ///< made to connect later, the first judgement connects it
};

struct FokusFall {
    const char* fokus;
    FocusVerdict urteil;
    Verbunden verbunden;
};

void PrintTo(const FokusFall& fall, std::ostream* out)
{
    *out << fall.fokus
         << (fall.verbunden == Verbunden::nachher      ? "_vorher_gesetzt"
             : fall.verbunden == Verbunden::beimUrteil ? "_beim_urteil_verbunden"
                                                        : "");
}

class FokusUrteil : public ::testing::TestWithParam<FokusFall>
{
};

TEST_P(FokusUrteil, NachDemFokussiertenElement)
{
    std::optional<AtspiFokus> fokus;
    if (GetParam().verbunden == Verbunden::vorher)
        fokus.emplace();
    else if (GetParam().verbunden == Verbunden::beimUrteil)
        fokus.emplace(AtspiFokus::Verbindung::spaeter);
    const FremdesFenster fenster({QStringLiteral("--klasse"), QStringLiteral("velmora-fokus"),
                                  QStringLiteral("--fokus"), QString::fromUtf8(GetParam().fokus)});
    ASSERT_NE(fenster.fenster(), 0u);
    if (GetParam().verbunden == Verbunden::nachher)
        fokus.emplace();

    // The window's process joins the accessibility bus a moment after it shows.
    FocusVerdict urteil = FocusVerdict::unknown;
    (void)QTest::qWaitFor(
        [&] {
            urteil = fokus->urteil();
            return urteil == GetParam().urteil;
        },
        60000);
    EXPECT_STREQ(alsText(urteil), alsText(GetParam().urteil));
}

INSTANTIATE_TEST_SUITE_P(Faelle, FokusUrteil,
                         ::testing::Values(FokusFall{"feld", FocusVerdict::textTarget, Verbunden::vorher},
                                           FokusFall{"knopf", FocusVerdict::notText, Verbunden::vorher},
                                           FokusFall{"feld", FocusVerdict::textTarget, Verbunden::nachher},
                                           FokusFall{"knopf", FocusVerdict::notText, Verbunden::nachher},
                                           FokusFall{"feld", FocusVerdict::textTarget, Verbunden::beimUrteil},
                                           FokusFall{"knopf", FocusVerdict::notText, Verbunden::beimUrteil}));

TEST(FokusOhneBus, ZaehltAlsTextfeld)
{
    // A process of its own: the connection to the bus is made once per process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const QString tot = QDir::temp().filePath(QStringLiteral("kein-bus"));
            qputenv("AT_SPI_BUS_ADDRESS", "unix:path=" + QFile::encodeName(tot));
            AtspiFokus fokus;
            std::fprintf(stderr, "urteil %s\n", alsText(fokus.urteil()));
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "urteil textTarget");
}

// While the focus is followed over the session's accessibility bus, a window of the test program
// gets the keys of Qt's test functions before they return, as every view test expects: the test
// program's own windows are not on that bus, where a listener makes Qt's bridge hand each key to
// the bus first and deliver it only once the bus has answered.
TEST(FokusVerfolgung, KeysOfTheTestFunctionsReachATestWindowAtOnce)
{
    const AtspiFokus fokus;
    // Qt's accessibility starts as a view's window asks for it.
    QAccessible::isActive();
    Tastenzaehler fenster;
    fenster.resize(120, 80);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    // A program on that bus learns of the new listener a moment later, from the bus: two seconds
    // of keys show that none waits.
    QElapsedTimer uhr;
    uhr.start();
    for (int gesendet = 1; uhr.elapsed() < 2000; ++gesendet) {
        QTest::keyClick(&fenster, Qt::Key_F13);
        ASSERT_EQ(fenster.tasten, gesendet) << "after " << uhr.elapsed() << " ms";
        QTest::qWait(20);
    }
}

} // namespace
