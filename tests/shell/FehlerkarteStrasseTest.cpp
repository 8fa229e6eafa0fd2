// "Im Verlauf öffnen" on the error card in the real program under a window manager: the card goes
// and the hub comes forward as the active window, whatever else of the program shows: the setup
// wizard of a first start, or the settings and the file-transcription window with the hub closed;
// and on the workspace the user works on now, also when the hub was opened on another one.
#include "FensterStrasse.h"
#include "support/XSicht.h"

using namespace Qt::StringLiterals;

namespace {

const QString nichtsGehoert = u"Keine Sprache erkannt — Aufnahme liegt im Verlauf"_s;

class FehlerkarteStrasse : public FensterStrasse
{
protected:
    /// The hub's window, once it shows (it is the only one of its size).
    std::optional<QRect> hub() const { return fenster(hubGroesse); }

    /// The card for a failed take, from a further start of the program as a take's failure would
    /// show it; then its button. The card closes itself 12 s after it showed: when finding it and
    /// its button took 10 s (a busy machine reads the accessibility tree slowly), it is shown anew.
    void karteUndImVerlaufOeffnen()
    {
        constexpr qint64 rechtzeitig = 10000;
        for (int runde = 0; runde < 5; ++runde) {
            QElapsedTimer seitDerKarte;
            seitDerKarte.start();
            const LaufendesVelmora::Lauf lauf = velmora->weitererStart({u"--fehler"_s, nichtsGehoert});
            ASSERT_EQ(lauf.code, 0) << lauf.fehlerausgabe.toStdString();
            ASSERT_TRUE(warteAuf(u"label"_s, u"Nichts gehört"_s)) << baum();
            const int rest = int(std::max<qint64>(0, rechtzeitig - seitDerKarte.elapsed()));
            const std::optional<Vorleser::Element> knopf = warteAuf(u"push button"_s, u"Im Verlauf öffnen"_s, rest);
            if (knopf && seitDerKarte.elapsed() < rechtzeitig) {
                klicke(*knopf);
                return;
            }
            // Too late for this card: the one still showing goes first.
            ASSERT_TRUE(QTest::qWaitFor([this] { return !zeigt(u"label"_s, u"Nichts gehört"_s); }, 60000));
        }
        FAIL() << "the card's button was not found within 10 s of its showing in 5 rounds\n" << baum();
    }
    /// The hub shows, stands in front and holds the keyboard; the card is gone.
    void hubVorn()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return hub().has_value(); }, 60000)) << baum();
        EXPECT_TRUE(QTest::qWaitFor([this] { return velmora->aktivesFenster() == hub(); }, 60000))
            << QDebug::toString(velmora->sichtbareFenster()).toStdString();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !zeigt(u"label"_s, u"Nichts gehört"_s); }, 60000));
        const QImage bild = LaufendesVelmora::bildschirm(*hub());
        // The hub's own ground, not the window before it, at its centre's left (the sidebar).
        EXPECT_EQ(bild.pixelColor(100, 400), QColor(0xF4, 0xF2, 0xEB));
    }
};

} // namespace

TEST_F(FehlerkarteStrasse, WithTheWizardOpenTheHubComesForward)
{
    ASSERT_TRUE(starte({}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster(einrichtungsGroesse).has_value(); }, 60000));
    // The user works in the wizard a while.
    klicke(u"Los geht's"_s);
    ASSERT_NO_FATAL_FAILURE(karteUndImVerlaufOeffnen());
    hubVorn();
    // The wizard stays open behind it.
    EXPECT_TRUE(fenster(einrichtungsGroesse).has_value());
}

TEST_F(FehlerkarteStrasse, WithTheSettingsAndTheTranscriptionOpenAndTheHubClosedTheHubComesBack)
{
    ASSERT_TRUE(starte({.einstellungen = eingerichtet()}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return hub().has_value(); }, 60000));
    // The settings from the account menu, the file transcription from the tray; then the hub closed.
    klicke(u"Einstellungen"_s);
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster(einstellungsGroesse).has_value(); }, 60000));
    ASSERT_TRUE(velmora->klicke(u"Datei transkribieren …"_s));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster(transkriptionsGroesse).has_value(); }, 60000));
    ASSERT_TRUE(velmora->schliesse(*hub()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !hub().has_value(); }, 60000));

    ASSERT_NO_FATAL_FAILURE(karteUndImVerlaufOeffnen());
    hubVorn();
    EXPECT_TRUE(fenster(einstellungsGroesse).has_value());
    EXPECT_TRUE(fenster(transkriptionsGroesse).has_value());

    // Once more, the hub behind the others now: the transcription window in front of it.
    ASSERT_TRUE(velmora->klicke(u"Datei transkribieren …"_s));
    ASSERT_TRUE(QTest::qWaitFor([this] { return velmora->aktivesFenster() == fenster(transkriptionsGroesse); }, 60000));
    ASSERT_NO_FATAL_FAILURE(karteUndImVerlaufOeffnen());
    hubVorn();
}

// A long session: the hub was opened on another workspace than the one the user works on now. The
// card shows there (on every workspace); its button brings the hub there, open or closed.
TEST_F(FehlerkarteStrasse, TheHubComesToTheWorkspaceTheUserIsOn)
{
    XSicht x;
    ASSERT_TRUE(x.verbunden());
    const auto arbeitsflaeche = [&x](unsigned long nummer) {
        x.anDenFenstermanager(x.wurzel(), "_NET_CURRENT_DESKTOP", {long(nummer), CurrentTime});
        return QTest::qWaitFor(
            [&] { return x.lese(x.wurzel(), "_NET_CURRENT_DESKTOP", XA_CARDINAL) == std::vector<unsigned long>{nummer}; },
            60000);
    };
    ASSERT_TRUE(starte({.einstellungen = eingerichtet()}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return hub().has_value(); }, 60000));

    // The hub open on the first workspace, then closed on the second.
    for (const unsigned long hier : {0UL, 1UL}) {
        const bool offen = hier == 0;
        SCOPED_TRACE(offen ? "the hub open" : "the hub closed");
        ASSERT_TRUE(QTest::qWaitFor([this] { return hub().has_value(); }, 60000));
        if (!offen) {
            ASSERT_TRUE(velmora->schliesse(*hub()));
            ASSERT_TRUE(QTest::qWaitFor([this] { return !hub().has_value(); }, 60000));
        }
        ASSERT_TRUE(arbeitsflaeche(hier + 1));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !hub().has_value(); }, 60000));
        ASSERT_NO_FATAL_FAILURE(karteUndImVerlaufOeffnen());
        hubVorn();
    }
    ASSERT_TRUE(arbeitsflaeche(0));
}
