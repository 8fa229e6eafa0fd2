// The frontmost application on the X server of scripts/headless, with windows of another process,
// and the desktop-entry rule that names it.
#include "platform/linux/X11Vordergrund.h"

#include "support/FremdesFenster.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QTest>

#include <X11/Xlib.h>

void PrintTo(const DesktopEintrag& eintrag, std::ostream* out)
{
    *out << eintrag.id.toStdString() << " \"" << eintrag.name.toStdString() << '"';
}

namespace {

std::optional<Anwendung> vorneWennEs(X11Vordergrund& vordergrund, quint64 fenster)
{
    std::optional<Anwendung> vorne;
    // The caller checks what it got.
    (void)QTest::qWaitFor(
        [&] {
            vorne = vordergrund.vorne();
            return vorne && vorne->fenster == fenster;
        },
        60000);
    return vorne;
}

// --- the desktop-entry rule ---

DesktopEintrag eintrag(const char* id, const char* name)
{
    return {QString::fromUtf8(id), QString::fromUtf8(name)};
}

struct EintragsFall {
    const char* instanz;
    const char* klasse;
    std::optional<DesktopEintrag> erwartet;
};

void PrintTo(const EintragsFall& fall, std::ostream* out)
{
    *out << fall.instanz << '/' << fall.klasse;
}

class DesktopEintragRegel : public ::testing::TestWithParam<EintragsFall>
{
};

TEST_P(DesktopEintragRegel, FindetDenEintragDesFensters)
{
    const QTemporaryDir ordner;
    const QString heim = ordner.filePath(QStringLiteral("heim"));
    const QString system = ordner.filePath(QStringLiteral("system"));
    const auto schreibe = [](const QString& datenOrdner, const char* datei, const char* inhalt,
                             const char* typ = "Application") {
        TempHome::write(datenOrdner + QStringLiteral("/applications/") + QString::fromUtf8(datei),
                        QByteArray("[Desktop Entry]\nType=") + typ + '\n' + inhalt);
    };
    schreibe(heim, "org.example.Probe.desktop", "Name=Probe\nName[de]=Probe DE\nStartupWMClass=velmora-probe\n");
    schreibe(heim, "editor.desktop", "Name=Eigener Editor\n");
    schreibe(heim, "alt.desktop", "Name=Alt\nHidden=true\n");
    schreibe(system, "editor.desktop", "Name=System-Editor\n");
    schreibe(system, "alt.desktop", "Name=Alt\n");
    schreibe(system, "org.kde.kate.desktop", "Name=Kate\n# Name=Kommentar\n[Desktop Action neu]\nName=Neu\n");
    schreibe(system, "kde4/okular.desktop", "Name=Okular\\sPDF\n");
    schreibe(system, "fenster.desktop", "Name=Nach Dateiname\n");
    schreibe(system, "wmklasse.desktop", "Name=Nach WM-Klasse\nStartupWMClass=Fenster\n");
    schreibe(system, "bild.desktop", "Name=Bild\nURL=https://example.org\n", "Link");

    const auto& fall = GetParam();
    EXPECT_EQ(findeDesktopEintrag(QString::fromUtf8(fall.instanz), QString::fromUtf8(fall.klasse), {heim, system}),
              fall.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DesktopEintragRegel,
    ::testing::Values(
        // StartupWMClass, against class or instance, in any case; the German name first
        EintragsFall{"velmora-testfenster", "velmora-probe", eintrag("org.example.Probe", "Probe DE")},
        EintragsFall{"VELMORA-PROBE", "Anders", eintrag("org.example.Probe", "Probe DE")},
        // the file name; the data home hides the same id further down, a hidden entry included
        EintragsFall{"editor", "Editor", eintrag("editor", "Eigener Editor")}, EintragsFall{"alt", "Alt", std::nullopt},
        // the last part of a reverse-DNS name; only the main group counts
        EintragsFall{"kate", "Kate", eintrag("org.kde.kate", "Kate")},
        // a subfolder is part of the id; escapes are read
        EintragsFall{"okular", "okular", eintrag("kde4-okular", "Okular PDF")},
        // StartupWMClass wins over a file name
        EintragsFall{"fenster", "Fenster", eintrag("wmklasse", "Nach WM-Klasse")},
        // only applications
        EintragsFall{"bild", "Bild", std::nullopt}, EintragsFall{"nichts", "Nichts", std::nullopt}));

// --- windows of another process ---

struct FensterFall {
    const char* klasse;
    const char* id;
    const char* name;
};

void PrintTo(const FensterFall& fall, std::ostream* out)
{
    *out << fall.klasse;
}

class VordergrundFenster : public ::testing::TestWithParam<FensterFall>
{
};

TEST_P(VordergrundFenster, NenntDieAnwendungDesAktivenFensters)
{
    const TempHome heim;
    TempHome::write(heim.dataHome() + QStringLiteral("/applications/org.example.Probe.desktop"),
                    "[Desktop Entry]\nType=Application\nName=Probe\nName[de]=Probe DE\nExec=velmora-testfenster\n"
                    "StartupWMClass=velmora-probe\n");
    const auto& fall = GetParam();
    const FremdesFenster fenster({QStringLiteral("--klasse"), QString::fromUtf8(fall.klasse)});
    ASSERT_NE(fenster.fenster(), 0u);

    X11Vordergrund vordergrund;
    const auto vorne = vorneWennEs(vordergrund, fenster.fenster());
    ASSERT_TRUE(vorne);
    EXPECT_EQ(vorne->fenster, fenster.fenster());
    EXPECT_EQ(vorne->pid, fenster.pid());
    EXPECT_EQ(vorne->bundleId, QString::fromUtf8(fall.id));
    EXPECT_EQ(vorne->name, QString::fromUtf8(fall.name));
    EXPECT_TRUE(vordergrund.istAktiv(*vorne));
}

INSTANTIATE_TEST_SUITE_P(Faelle, VordergrundFenster,
                         ::testing::Values(FensterFall{"velmora-probe", "org.example.Probe", "Probe DE"},
                                           // no desktop entry: the window's class
                                           FensterFall{"velmora-ohne-eintrag", "", "velmora-ohne-eintrag"}));

TEST(X11Vordergrund, AktiviertEinAnderesFenster)
{
    X11Vordergrund vordergrund;
    const FremdesFenster erstes({QStringLiteral("--klasse"), QStringLiteral("velmora-erstes")});
    const auto ziel = vorneWennEs(vordergrund, erstes.fenster());
    ASSERT_TRUE(ziel && ziel->fenster == erstes.fenster());

    const FremdesFenster zweites({QStringLiteral("--klasse"), QStringLiteral("velmora-zweites")});
    const auto davor = vorneWennEs(vordergrund, zweites.fenster());
    ASSERT_TRUE(davor && davor->fenster == zweites.fenster());
    EXPECT_FALSE(vordergrund.istAktiv(*ziel));

    vordergrund.aktiviere(*ziel);
    const auto danach = vorneWennEs(vordergrund, erstes.fenster());
    ASSERT_TRUE(danach);
    EXPECT_EQ(danach->fenster, erstes.fenster());
    EXPECT_EQ(danach->name, QStringLiteral("velmora-erstes"));
    EXPECT_TRUE(vordergrund.istAktiv(*ziel));
    EXPECT_FALSE(vordergrund.istAktiv(*davor));
}

TEST(X11Vordergrund, EinFensterDasFortIstBleibtOhneFolgen)
{
    X11Vordergrund vordergrund;
    std::optional<Anwendung> fort;
    {
        const FremdesFenster fenster({QStringLiteral("--klasse"), QStringLiteral("velmora-fort")});
        fort = vorneWennEs(vordergrund, fenster.fenster());
        ASSERT_TRUE(fort && fort->fenster == fenster.fenster());
    }
    // Its window is destroyed when the focus has left it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vordergrund.istAktiv(*fort); }, 60000));

    // Qt quietens Xlib's errors for the whole process; Xlib's own handler ends the program on any.
    const XErrorHandler qts = XSetErrorHandler(nullptr);
    vordergrund.aktiviere(*fort);
    const auto vorne = vordergrund.vorne();
    XSetErrorHandler(qts);
    EXPECT_FALSE(vorne && vorne->fenster == fort->fenster);
}

} // namespace
