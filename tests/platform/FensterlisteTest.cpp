// The window list on an X server of its own with the openbox window manager, with windows of
// another process; every wait ends on an event, with a generous limit.
#include "platform/linux/X11Fensterliste.h"
#include "platform/linux/X11Vordergrund.h"

#include "support/FremdesFenster.h"
#include "support/Gelistet.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QTest>

#include "support/XSicht.h"

using namespace Qt::StringLiterals;

void PrintTo(const Fenster& f, std::ostream* out)
{
    *out << f.id << " \"" << f.titel.left(80).toStdString() << "\" " << f.instanz.toStdString() << '/'
         << f.klasse.toStdString() << " pid " << f.pid;
}

namespace {

// A generous bound for anything to arrive; never a measure of speed.
constexpr int reichlich = 15000;

const QString zoomTitel = u"Zoom Meeting - Sprint Review"_s;

/// The window `id` as the list has it, once it lists it.
std::optional<Fenster> gelistetesFenster(X11Fensterliste& liste, quint64 id)
{
    return gelistet([&] { return liste.fenster(); }, [&](const Fenster& f) { return f.id == id; }, reichlich);
}

TEST(X11Fensterliste, ListsAWindowWithItsTitleClassAndProcess)
{
    X11Fensterliste liste;
    EXPECT_TRUE(liste.lesbar());
    const FremdesFenster zoom({u"--klasse"_s, u"zoom"_s, u"--titel"_s, zoomTitel});
    ASSERT_NE(zoom.fenster(), 0u);
    EXPECT_EQ(gelistetesFenster(liste, zoom.fenster()),
              (Fenster{zoom.fenster(), zoomTitel, u"zoom"_s, u"zoom"_s, zoom.pid()}));
}

TEST(X11Fensterliste, CutsAHugeTitleWhenReadingAtAWholeCharacter)
{
    // 100,000 characters; the cap falls inside the two bytes of the "ä".
    const QString titel = QString(Fensterliste::hoechstensBytes - 1, u'a') + u'ä' + QString(95'904, u'a');
    ASSERT_EQ(titel.size(), 100'000);
    X11Fensterliste liste;
    const FremdesFenster fenster({u"--titel"_s, titel});
    ASSERT_NE(fenster.fenster(), 0u);
    const auto gefunden = gelistetesFenster(liste, fenster.fenster());
    ASSERT_TRUE(gefunden);
    EXPECT_EQ(gefunden->titel, QString(Fensterliste::hoechstensBytes - 1, u'a'));
}

TEST(X11Fensterliste, ReportsEachWindowThatBecomesActive)
{
    X11Fensterliste liste;
    QList<Fenster> aktiv;
    liste.wurdeAktiv = [&](const Fenster& f) { aktiv.append(f); };
    const auto zuletzt = [&](quint64 id) {
        return QTest::qWaitFor([&] { return !aktiv.isEmpty() && aktiv.last().id == id; }, reichlich);
    };

    const FremdesFenster zoom({u"--klasse"_s, u"zoom"_s, u"--titel"_s, zoomTitel});
    ASSERT_TRUE(zuletzt(zoom.fenster()));
    EXPECT_EQ(aktiv.last(), (Fenster{zoom.fenster(), zoomTitel, u"zoom"_s, u"zoom"_s, zoom.pid()}));
    const FremdesFenster anderes({u"--klasse"_s, u"velmora-anderes"_s});
    ASSERT_TRUE(zuletzt(anderes.fenster()));

    // Back to the first, as a click in the task bar would, once the other window's program has
    // asked for its own activation (Qt asks when the window is mapped) and the window manager has
    // handled that: a late request would take the activation back.
    XSicht x;
    ASSERT_TRUE(x.hatAufgeholt(Window(anderes.fenster())));
    ASSERT_TRUE(x.fenstermanagerHatAufgeholt());
    X11Vordergrund().aktiviere(Anwendung{{}, {}, zoom.pid(), zoom.fenster()});
    ASSERT_TRUE(zuletzt(zoom.fenster()));
    // Each call named a window that was there.
    for (const Fenster& f : aktiv)
        EXPECT_TRUE(f.id == zoom.fenster() || f.id == anderes.fenster()) << testing::PrintToString(f);
}

} // namespace
