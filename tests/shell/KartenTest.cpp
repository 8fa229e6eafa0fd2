// The error card and the change preview card as real windows on the test session's screen: where
// they stand, what they show, what their buttons do and when they close, on a clock the test moves.
#include "Buehne.h"

#include "core/UserDefaults.h"
#include "shell/Angebotsplatz.h"
#include "shell/Ansichten.h"
#include "shell/Fehlerkarte.h"
#include "shell/FloatingPanel.h"
#include "shell/Karten.h"
#include "shell/Umformschau.h"
#include "support/TempHome.h"
#include "support/TestZeitgeber.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QScreen>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The user-defaults file of the whole program run, in a home of its own.
[[maybe_unused]] const auto* const heim = ::testing::AddGlobalTestEnvironment(new TempHomeFuerDenLauf);

class KartenTest : public ::testing::Test
{
protected:
    KartenTest()
    {
        // Drawn by the software renderer, as every window of the shell's tests; chosen before the first.
        {
            const Buehne waehltDenRenderer;
        }
        Fehlerkarte::setzeZeitgeber(zeit);
        Umformschau::setzeZeitgeber(zeit);
        Fehlerkarte::verlaufOeffnen = [this] { geoeffnet.append(u"verlauf"_s); };
        Fehlerkarte::einstellungenOeffnen = [this] { geoeffnet.append(u"einstellungen"_s); };
        Fehlerkarte::mikrofonEinstellungenOeffnen = [this] { geoeffnet.append(u"mikrofon"_s); };
        Fehlerkarte::bedienungshilfenOeffnen = [this] { geoeffnet.append(u"bedienungshilfen"_s); };
        UserDefaults::geteilt()->entfernen(DefaultsKey::umformerAn);
    }
    ~KartenTest() override
    {
        Fehlerkarte::schliessen();
        Umformschau::schliessen();
        Fehlerkarte::verlaufOeffnen = nullptr;
        Fehlerkarte::einstellungenOeffnen = nullptr;
        Fehlerkarte::mikrofonEinstellungenOeffnen = nullptr;
        Fehlerkarte::bedienungshilfenOeffnen = nullptr;
        Fehlerkarte::setzeZeitgeber(nullptr);
        Umformschau::setzeZeitgeber(nullptr);
        aufgeraeumt();
    }

    /// Lets the closed cards go.
    static void aufgeraeumt() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static QRect sichtbar() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    /// The panel is on screen, drawn, centred and 74 above the bottom of the visible part.
    static void stehtUntenMittig(FloatingPanel* panel, int breite)
    {
        ASSERT_TRUE(panel);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        ASSERT_TRUE(QQuickTest::qWaitForPolish(panel));
        EXPECT_TRUE(panel->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
        EXPECT_FALSE(panel->allowsKey());
        EXPECT_EQ(panel->width(), breite);
        // The panel is exactly as large as its card.
        EXPECT_EQ(panel->size(), QSizeF(panel->passendeGroesse()).toSize());
        EXPECT_LE(std::abs(panel->x() + panel->width() / 2.0 - (sichtbar().x() + sichtbar().width() / 2.0)), 0.5);
        EXPECT_EQ(panel->y() + panel->height(), sichtbar().y() + sichtbar().height() - 74);
    }

    static QQuickItem* teil(FloatingPanel* panel, const QString& name)
    {
        QQuickItem* item = panel ? Buehne::finde(panel->inhalt(), name) : nullptr;
        if (!item)
            ADD_FAILURE() << "no item " << name.toStdString();
        return item;
    }

    static QString text(FloatingPanel* panel, const QString& name)
    {
        const QQuickItem* item = teil(panel, name);
        return item ? item->property("text").toString() : QString();
    }

    static void klicke(FloatingPanel* panel, const QString& name)
    {
        const QQuickItem* item = teil(panel, name);
        ASSERT_TRUE(item);
        ASSERT_TRUE(item->isVisible()) << name.toStdString();
        const QPoint mitte = Buehne::mitte(item);
        QTest::mouseMove(panel, mitte);
        QTest::mouseClick(panel, Qt::LeftButton, {}, mitte);
    }

    std::shared_ptr<TestZeitgeber> zeit = std::make_shared<TestZeitgeber>();
    QStringList geoeffnet;
};

// ---- the error card ---------------------------------------------------------------------------

TEST_F(KartenTest, TheErrorCardShowsItsKindAndItsButtonLeadsToTheRemedy)
{
    struct Fall {
        QString meldung;
        QString titel;
        QString symbol;
        QString knopf;
        QString ziel;
    };
    const std::vector<Fall> faelle{
        {u"Keine Sprache erkannt — Aufnahme liegt im Verlauf"_s, u"Nichts gehört"_s, u"waveform"_s,
         u"Im Verlauf öffnen"_s, u"verlauf"_s},
        {u"Server nicht erreichbar"_s, u"Kein Netz erreicht"_s, u"wifi.slash"_s, u"Im Verlauf öffnen"_s, u"verlauf"_s},
        {u"Sitzung abgelaufen"_s, u"Nicht angemeldet"_s, u"person.crop.circle.badge.questionmark"_s,
         u"Jetzt anmelden"_s, u"einstellungen"_s},
        {u"Mikrofon nicht bereit — bitte nochmal versuchen"_s, u"Kein Mikrofon bereit"_s, u"mic.slash"_s,
         u"Toneinstellungen öffnen"_s, u"mikrofon"_s},
        {u"Bedienungshilfen aus"_s, u"Freigabe fehlt"_s, u"hand.raised"_s, u"Freigabe erteilen"_s,
         u"bedienungshilfen"_s},
        {u"Verarbeitung hing — Aufnahme liegt im Verlauf"_s, u"Das hat nicht geklappt"_s, u"exclamationmark.triangle"_s,
         u"Im Verlauf öffnen"_s, u"verlauf"_s},
        // A failed save: nothing to open, the button only closes the card.
        {u"Speichern fehlgeschlagen: kein Platz auf dem Datenträger"_s, u"Nicht gespeichert"_s,
         u"exclamationmark.triangle"_s, u"Verstanden"_s, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.meldung.toStdString());
        geoeffnet.clear();
        // As the session calls it.
        Karten().zeigeFehler(fall.meldung);
        FloatingPanel* panel = Fehlerkarte::panel();
        stehtUntenMittig(panel, 460);
        EXPECT_EQ(text(panel, u"titel"_s), fall.titel);
        EXPECT_EQ(teil(panel, u"symbol"_s)->property("name").toString(), fall.symbol);
        EXPECT_EQ(text(panel, u"text"_s), Fehlerkarte::darstellung(Fehlerkarte::Art::aus(fall.meldung)).text);
        EXPECT_EQ(teil(panel, u"text"_s)->property("textFormat").toInt(), int(Qt::PlainText));
        EXPECT_EQ(text(panel, u"tatText"_s), fall.knopf);

        const QPointer<FloatingPanel> karte = panel;
        klicke(panel, u"tatKnopf"_s);
        EXPECT_EQ(Fehlerkarte::panel(), nullptr);
        EXPECT_FALSE(karte && karte->isVisible());
        EXPECT_EQ(geoeffnet, fall.ziel.isEmpty() ? QStringList() : QStringList{fall.ziel});
        aufgeraeumt();
        EXPECT_TRUE(karte.isNull());
    }
}

TEST_F(KartenTest, LaterClosesTheCardAndOpensNothing)
{
    Fehlerkarte::zeigen(u"Etwas ging schief"_s);
    FloatingPanel* panel = Fehlerkarte::panel();
    stehtUntenMittig(panel, 460);
    EXPECT_EQ(text(panel, u"text"_s), u"Etwas ging schief — die Aufnahme liegt im Verlauf und geht nicht verloren."_s);
    klicke(panel, u"spaeterKnopf"_s);
    EXPECT_EQ(Fehlerkarte::panel(), nullptr);
    EXPECT_TRUE(geoeffnet.isEmpty());
    // Closing again does nothing; the clock holds nothing that could close a later card.
    Fehlerkarte::schliessen();
    zeit->vorspulen(13);

    // Without an installed action the button still closes the card.
    Fehlerkarte::verlaufOeffnen = nullptr;
    Fehlerkarte::zeigen(u"Server nicht erreichbar"_s);
    stehtUntenMittig(Fehlerkarte::panel(), 460);
    klicke(Fehlerkarte::panel(), u"tatKnopf"_s);
    EXPECT_EQ(Fehlerkarte::panel(), nullptr);
    EXPECT_TRUE(geoeffnet.isEmpty());
}

// A message of a megabyte (a later start's "--fehler", a cause read from outside) is cut before the
// card lays it out, on either way in: the card stays a card of a few lines.
TEST_F(KartenTest, AMessageOfAMegabyteShowsCut)
{
    const QString megabyte = u"Etwas ist schiefgegangen. "_s.repeated(40000);
    for (const bool geoeffnet : {false, true}) {
        SCOPED_TRACE(geoeffnet ? "not opened" : "a failure");
        if (geoeffnet)
            Fehlerkarte::nichtGeoeffnet(megabyte);
        else
            Fehlerkarte::zeigen(megabyte);
        FloatingPanel* panel = Fehlerkarte::panel();
        stehtUntenMittig(panel, 460);
        const QString gezeigt = text(panel, u"text"_s);
        EXPECT_TRUE(gezeigt.startsWith(u"Etwas ist schiefgegangen. Etwas"_s)) << gezeigt.left(100).toStdString();
        EXPECT_TRUE(gezeigt.contains(u"…"_s)) << gezeigt.toStdString();
        EXPECT_LE(gezeigt.size(), Fehlerkarte::hoechsteLaenge + 100) << gezeigt.size();
        EXPECT_LT(panel->height(), 400);
        Fehlerkarte::schliessen();
        aufgeraeumt();
    }
}

TEST_F(KartenTest, ASecondErrorReplacesTheFirstAndStaysAFullTwelveSeconds)
{
    Fehlerkarte::zeigen(u"Server nicht erreichbar"_s);
    const QPointer<FloatingPanel> erste = Fehlerkarte::panel();
    stehtUntenMittig(erste, 460);
    zeit->vorspulen(11.9);
    ASSERT_EQ(Fehlerkarte::panel(), erste);

    Fehlerkarte::zeigen(u"Keine Sprache erkannt — Aufnahme liegt im Verlauf"_s);
    FloatingPanel* zweite = Fehlerkarte::panel();
    ASSERT_NE(zweite, erste);
    EXPECT_FALSE(erste && erste->isVisible());
    stehtUntenMittig(zweite, 460);
    EXPECT_EQ(text(zweite, u"titel"_s), u"Nichts gehört"_s);
    aufgeraeumt();
    EXPECT_TRUE(erste.isNull());

    // The first card's close has gone with it.
    zeit->vorspulen(11.9);
    EXPECT_EQ(Fehlerkarte::panel(), zweite);
    EXPECT_TRUE(zweite->isVisible());
    zeit->vorspulen(0.1);
    EXPECT_EQ(Fehlerkarte::panel(), nullptr);
    EXPECT_EQ(zeit->geplant(), 0);
}

// ---- the change preview card -------------------------------------------------------------------

TEST_F(KartenTest, ThePreviewListsFiveChangesAndCountsTheRest)
{
    // Seven changes.
    const QString roh = u"a x b x c x d x e x f x g"_s;
    Karten().zeigeUmformung(roh, u"A x B x C x D x E x F x G"_s);
    FloatingPanel* panel = Umformschau::panel();
    stehtUntenMittig(panel, 470);
    EXPECT_EQ(text(panel, u"anzahl"_s), u"7 Änderungen"_s);

    QQuickItem* fluss = teil(panel, u"fluss"_s);
    ASSERT_TRUE(fluss);
    EXPECT_EQ(fluss->width(), 420);
    QList<QQuickItem*> paare;
    for (QQuickItem* kind : fluss->childItems()) {
        if (kind->objectName() == u"paar"_s)
            paare.append(kind);
    }
    ASSERT_EQ(paare.size(), 5);
    const QStringList alt{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s};
    for (qsizetype i = 0; i < paare.size(); ++i) {
        EXPECT_EQ(Buehne::finde(paare[i], u"alt"_s)->property("text").toString(), alt[i]);
        EXPECT_TRUE(Buehne::finde(paare[i], u"alt"_s)->property("font").value<QFont>().strikeOut());
        EXPECT_EQ(Buehne::finde(paare[i], u"neu"_s)->property("text").toString(), alt[i].toUpper());
        // In a row, 8 apart.
        if (i > 0 && paare[i]->y() == paare[i - 1]->y()) {
            EXPECT_EQ(paare[i]->x(), paare[i - 1]->x() + paare[i - 1]->width() + 8);
        }
    }
    const QQuickItem* weitere = teil(panel, u"weitere"_s);
    EXPECT_TRUE(weitere->isVisible());
    EXPECT_EQ(weitere->property("text").toString(), u"+2 weitere"_s);
    EXPECT_LE(weitere->x() + weitere->width(), 420);

    // With five changes or fewer, nothing is left over.
    Umformschau::zeigen(u"a b"_s, u"a c"_s);
    EXPECT_EQ(text(Umformschau::panel(), u"anzahl"_s), u"1 Änderung"_s);
    EXPECT_FALSE(teil(Umformschau::panel(), u"weitere"_s)->isVisible());

    // A long run is shortened to its share of the row instead of reaching out of the card.
    Umformschau::zeigen(u"alt "_s.repeated(80).trimmed(), u"neu "_s.repeated(80).trimmed());
    stehtUntenMittig(Umformschau::panel(), 470);
    const QQuickItem* lang = teil(Umformschau::panel(), u"paar"_s);
    ASSERT_TRUE(lang);
    EXPECT_GT(lang->width(), 400);
    EXPECT_LE(lang->width(), 420);
}

TEST_F(KartenTest, CopyPutsTheVerbatimTextOnTheClipboardAndTheCardClosesAfterEightSeconds)
{
    QGuiApplication::clipboard()->setText(u"vorher"_s);
    const QString roh = u"ähm also wir treffen uns morgen"_s;
    Umformschau::zeigen(roh, u"Also, wir treffen uns morgen."_s);
    FloatingPanel* panel = Umformschau::panel();
    stehtUntenMittig(panel, 470);
    EXPECT_EQ(text(panel, u"kopierText"_s), u"Wortgetreues Original kopieren"_s);

    zeit->vorspulen(5);
    klicke(panel, u"kopierKnopf"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), roh);
    EXPECT_EQ(text(panel, u"kopierText"_s), u"Wortlaut liegt in der Zwischenablage — Strg+V"_s);
    // The longer label pushes the hint aside, never under it; the card keeps its place.
    const QQuickItem* knopf = teil(panel, u"kopierKnopf"_s);
    EXPECT_GE(teil(panel, u"hinweis"_s)->x(), knopf->x() + knopf->width() + 8);
    stehtUntenMittig(panel, 470);
    // The card stays, and its close is not moved.
    EXPECT_EQ(Umformschau::panel(), panel);
    zeit->vorspulen(2.9);
    EXPECT_EQ(Umformschau::panel(), panel);
    zeit->vorspulen(0.1);
    EXPECT_EQ(Umformschau::panel(), nullptr);

    // The close button.
    Umformschau::zeigen(roh, u"Also, wir treffen uns morgen."_s);
    stehtUntenMittig(Umformschau::panel(), 470);
    klicke(Umformschau::panel(), u"zuKnopf"_s);
    EXPECT_EQ(Umformschau::panel(), nullptr);
}

TEST_F(KartenTest, NoPreviewWhenTheSwitchIsOffOrNothingChanged)
{
    const QString roh = u"hallo welt"_s;
    const QString fertig = u"Hallo Welt."_s;
    UserDefaults::geteilt()->setzen(DefaultsKey::umformerAn, false);
    Umformschau::zeigen(roh, fertig);
    EXPECT_EQ(Umformschau::panel(), nullptr);

    UserDefaults::geteilt()->entfernen(DefaultsKey::umformerAn);
    Umformschau::zeigen(roh, fertig);
    FloatingPanel* panel = Umformschau::panel();
    stehtUntenMittig(panel, 470);
    zeit->vorspulen(4);

    // A call that shows nothing leaves the card showing as it is, its close included.
    Umformschau::zeigen(roh, roh);
    Umformschau::zeigen(roh + u" welt"_s.repeated(400), fertig);
    UserDefaults::geteilt()->setzen(DefaultsKey::umformerAn, false);
    Umformschau::zeigen(u"a"_s, u"b"_s);
    EXPECT_EQ(Umformschau::panel(), panel);
    zeit->vorspulen(4);
    EXPECT_EQ(Umformschau::panel(), nullptr);

    UserDefaults::geteilt()->setzen(DefaultsKey::umformerAn, true);
    Umformschau::zeigen(roh, fertig);
    EXPECT_NE(Umformschau::panel(), nullptr);
}

TEST_F(KartenTest, AnErrorCardAndAPreviewShowSideBySideEachReplacingOnlyItsOwn)
{
    Fehlerkarte::zeigen(u"Server nicht erreichbar"_s);
    Umformschau::zeigen(u"a"_s, u"b"_s);
    FloatingPanel* fehler = Fehlerkarte::panel();
    FloatingPanel* vorschau = Umformschau::panel();
    ASSERT_TRUE(fehler && vorschau);
    EXPECT_NE(fehler, vorschau);

    Umformschau::zeigen(u"a"_s, u"c"_s);
    EXPECT_EQ(Fehlerkarte::panel(), fehler);
    EXPECT_TRUE(fehler->isVisible());
    Fehlerkarte::zeigen(u"Sitzung abgelaufen"_s);
    EXPECT_NE(Umformschau::panel(), nullptr);
    EXPECT_TRUE(Umformschau::panel()->isVisible());

    // Each on its own clock: the preview goes after 8 s, the error card after 12 s.
    zeit->vorspulen(8);
    EXPECT_EQ(Umformschau::panel(), nullptr);
    EXPECT_NE(Fehlerkarte::panel(), nullptr);
    zeit->vorspulen(4);
    EXPECT_EQ(Fehlerkarte::panel(), nullptr);
}

// ---- the flow of the chips ---------------------------------------------------------------------

TEST(FlussLayoutItemTest, PlacesItsVisibleChildrenInRowsAndFollowsThem)
{
    Buehne buehne;
    QQmlComponent bauplan(&Ansichten::motor());
    bauplan.setData(R"(
        import QtQuick
        import Velmora.Shell
        FlussLayout {
            width: 250
            abstand: 8
            Rectangle { objectName: "a"; implicitWidth: 100; implicitHeight: 20 }
            Repeater {
                model: 2
                Rectangle { objectName: "r" + index; implicitWidth: 100; implicitHeight: 30 - 5 * index }
            }
            Rectangle { objectName: "versteckt"; visible: false; implicitWidth: 10; implicitHeight: 90 }
            Rectangle { objectName: "fest"; width: 30; height: 10 }
        })",
                    QUrl(u"qrc:/Velmora/Shell/FlussMuster.qml"_s));
    auto* fluss = qobject_cast<QQuickItem*>(bauplan.create());
    ASSERT_TRUE(fluss) << bauplan.errorString().toStdString();
    buehne.zeige(fluss);
    buehne.ordnen();
    const auto ort = [&](const char* name) { return buehne.teil(QString::fromLatin1(name))->position(); };
    EXPECT_EQ(ort("a"), QPointF(0, 0));
    EXPECT_EQ(ort("r0"), QPointF(108, 0));
    EXPECT_EQ(ort("r1"), QPointF(0, 38));
    EXPECT_EQ(ort("fest"), QPointF(108, 38));
    EXPECT_EQ(buehne.teil(u"r1"_s)->size(), QSizeF(100, 25));
    EXPECT_EQ(fluss->width(), 250);
    EXPECT_EQ(fluss->implicitHeight(), 63);

    // A child that grows, one that shows, a narrower limit: laid out anew.
    buehne.teil(u"a"_s)->setImplicitWidth(150);
    buehne.teil(u"versteckt"_s)->setVisible(true);
    buehne.ordnen();
    EXPECT_EQ(ort("r0"), QPointF(0, 28));
    EXPECT_EQ(ort("r1"), QPointF(108, 28));
    EXPECT_EQ(ort("versteckt"), QPointF(216, 28));
    EXPECT_EQ(ort("fest"), QPointF(0, 126));
    EXPECT_EQ(fluss->implicitHeight(), 136);
    fluss->setWidth(150);
    buehne.ordnen();
    EXPECT_EQ(ort("r0"), QPointF(0, 28));
    EXPECT_EQ(ort("r1"), QPointF(0, 66));

    // Without a width, the limit is 600.
    QQmlComponent frei(&Ansichten::motor());
    frei.setData("import Velmora.Shell\nFlussLayout { abstand: 4 }", QUrl(u"qrc:/Velmora/Shell/FlussFrei.qml"_s));
    const std::unique_ptr<QQuickItem> leer(qobject_cast<QQuickItem*>(frei.create()));
    ASSERT_TRUE(leer);
    leer->ensurePolished();
    EXPECT_EQ(leer->width(), 600);
    EXPECT_EQ(leer->implicitHeight(), 0);
}

// ---- the meeting watchers' offer cards -----------------------------------------------------

/// A watcher's card place on the test clock, with what its start button did.
struct Platz {
    explicit Platz(std::shared_ptr<TestZeitgeber> zeit) { ort.setzeZeitgeber(std::move(zeit)); }

    void zeige(const QString& kopf, const QString& appName)
    {
        ort.zeige(Angebot{kopf, appName, u"video.fill"_s, QColor(74, 222, 128)}, [this] {
            // The card is closed before the note-taker starts.
            geschlossenBeimStart = ort.panel() == nullptr;
            ++gestartet;
        });
    }

    Angebotsplatz ort;
    int gestartet = 0;
    bool geschlossenBeimStart = false;
};

TEST_F(KartenTest, AnOfferCardStandsAtTheTopRightAndItsStartButtonClosesItFirst)
{
    Platz anruf(zeit);
    anruf.zeige(u"Meeting erkannt"_s, u"Zoom"_s);
    FloatingPanel* panel = anruf.ort.panel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    ASSERT_TRUE(QQuickTest::qWaitForPolish(panel));
    EXPECT_FALSE(panel->allowsKey());
    EXPECT_EQ(panel->width(), 430);
    EXPECT_EQ(panel->x() + panel->width(), sichtbar().x() + sichtbar().width() - 16);
    EXPECT_EQ(panel->y(), sichtbar().y() + 10);
    EXPECT_EQ(text(panel, u"kopf"_s), u"Meeting erkannt"_s);
    EXPECT_EQ(text(panel, u"unterzeile"_s), u"Zoom · jetzt"_s);
    EXPECT_EQ(text(panel, u"startText"_s), u"Mitschreiber starten"_s);

    klicke(panel, u"startKnopf"_s);
    EXPECT_EQ(anruf.gestartet, 1);
    EXPECT_TRUE(anruf.geschlossenBeimStart);
    EXPECT_EQ(anruf.ort.panel(), nullptr);

    // The close button only closes; closing again is harmless.
    anruf.zeige(u"Gleich: Quartalsgespräch"_s, u"in 5 Minuten"_s);
    EXPECT_EQ(text(anruf.ort.panel(), u"unterzeile"_s), u"in 5 Minuten"_s);
    klicke(anruf.ort.panel(), u"schliessKnopf"_s);
    EXPECT_EQ(anruf.ort.panel(), nullptr);
    EXPECT_EQ(anruf.gestartet, 1);
    anruf.ort.schliesse();
    aufgeraeumt();
}

TEST_F(KartenTest, EachOfferCardStaysTwentySecondsAndTheTwoWatchersCardsStandTogether)
{
    Platz anruf(zeit);
    Platz kalender(zeit);
    anruf.zeige(u"Meeting erkannt"_s, u"Zoom"_s);
    zeit->vorspulen(19.0);
    // A replacement gets the full time again.
    anruf.zeige(u"Meeting erkannt"_s, u"Teams"_s);
    const QPointer<FloatingPanel> zweite = anruf.ort.panel();
    zeit->vorspulen(19.9);
    EXPECT_EQ(anruf.ort.panel(), zweite);
    // The other watcher's card comes beside it and takes nothing away.
    kalender.zeige(u"Gleich: Planung"_s, u"in einer Minute"_s);
    ASSERT_TRUE(kalender.ort.panel());
    EXPECT_EQ(anruf.ort.panel(), zweite);
    zeit->vorspulen(0.1);
    EXPECT_EQ(anruf.ort.panel(), nullptr);
    ASSERT_NE(kalender.ort.panel(), nullptr);

    // A card after a close stays its full 20 seconds: the closed card's timer went with it.
    klicke(kalender.ort.panel(), u"schliessKnopf"_s);
    zeit->vorspulen(5.0);
    kalender.zeige(u"Gleich: Planung"_s, u"in 40 Sekunden"_s);
    zeit->vorspulen(19.9);
    EXPECT_NE(kalender.ort.panel(), nullptr);
    zeit->vorspulen(0.1);
    EXPECT_EQ(kalender.ort.panel(), nullptr);
    aufgeraeumt();
}

TEST_F(KartenTest, ALongHeadlineStaysOnOneLineAndTheCardItsWidth)
{
    Platz kalender(zeit);
    kalender.zeige(u"Gleich: "_s + QString(u"Abstimmung der Jahresplanung mit allen Abteilungsleitungen "_s).repeated(3),
                   u"in 2 Minuten"_s);
    FloatingPanel* panel = kalender.ort.panel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(QQuickTest::qWaitForPolish(panel));
    EXPECT_EQ(panel->width(), 430);
    const QQuickItem* kopf = teil(panel, u"kopf"_s);
    ASSERT_TRUE(kopf);
    EXPECT_TRUE(kopf->property("truncated").toBool());
    EXPECT_EQ(kopf->property("lineCount").toInt(), 1);
    kalender.ort.schliesse();
    aufgeraeumt();
}

} // namespace
