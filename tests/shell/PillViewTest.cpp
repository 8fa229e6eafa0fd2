// The pill on a real window: its content in each state of the real session controller, its
// buttons, and its waveform and dots at a fixed time.
#include "PillTest.h"

#include "core/UserDefaults.h"
#include "shell/Takt.h"
#include "shell/Wellenform.h"

#include <QImage>
#include <QPainter>
#include <QQmlProperty>
#include <QQuickItem>

using namespace Qt::StringLiterals;

namespace {

using Art = SessionState::Art;

// The pill's content rows and which of them shows.
const QStringList inhalte{u"aufnahmeZeile"_s, u"abbruchZeile"_s, u"schimmer"_s,
                          u"fehlerZeile"_s,   u"kopiertZeile"_s, u"leiste"_s};

class PillViewTest : public PillTest
{
protected:
    /// Exactly the content `name` shows; in the capsule with 12 / 6 of padding unless it is the bar.
    void zeigtNur(const QString& name)
    {
        for (const QString& inhalt : inhalte)
            EXPECT_EQ(sichtbar(inhalt), inhalt == name) << inhalt.toStdString();
        QQuickItem* pill = buehne.ansicht();
        if (name == u"leiste"_s) {
            EXPECT_FALSE(sichtbar(u"kapsel"_s));
            const QQuickItem* leiste = buehne.teil(name);
            EXPECT_EQ(pill->implicitWidth(), leiste->implicitWidth());
            EXPECT_EQ(pill->implicitHeight(), leiste->implicitHeight());
        } else {
            EXPECT_TRUE(sichtbar(u"kapsel"_s));
            const QQuickItem* inhalt = buehne.teil(name);
            EXPECT_EQ(pill->implicitWidth(), inhalt->width() + 24);
            EXPECT_EQ(pill->implicitHeight(), inhalt->height() + 12);
        }
    }
};

TEST_F(PillViewTest, IdleShowsTheBarWithoutCapsuleOrPadding)
{
    ASSERT_TRUE(zeigePill());
    zeigtNur(u"leiste"_s);
    // Docked at a side, the bar stands upright.
    Buehne seitlich;
    ASSERT_TRUE(seitlich.zeige(u"PillView"_s, {{u"session"_s, QVariant::fromValue(sitzung.get())},
                                               {u"senkrecht"_s, true},
                                               {u"anzeige"_s, QVariant::fromValue(&anzeige)}}));
    EXPECT_GT(seitlich.ansicht()->height(), seitlich.ansicht()->width());
}

TEST_F(PillViewTest, ARecordingShowsTheBadgeAndTheWaveformInEitherMode)
{
    ASSERT_TRUE(zeigePill());
    for (const SessionMode modus : {SessionMode::dictate, SessionMode::agent}) {
        SCOPED_TRACE(rawValue(modus).toStdString());
        nimmAuf(modus);
        ASSERT_EQ(state(), SessionState::recording(modus));
        zeigtNur(u"aufnahmeZeile"_s);
        EXPECT_EQ(buehne.ansicht()->height(), 32);
        EXPECT_EQ(sichtbar(u"abzeichenMarke"_s), modus == SessionMode::dictate);
        EXPECT_EQ(sichtbar(u"abzeichenFunken"_s), modus == SessionMode::agent);
        EXPECT_FALSE(sichtbar(u"abzeichenHaken"_s));
        EXPECT_DOUBLE_EQ(buehne.teil(u"abzeichenFlaeche"_s)->property("radius").toDouble(), 5.5);
        const QQuickItem* welle = buehne.teil(u"welle"_s);
        EXPECT_EQ(welle->size(), QSizeF(62, 18));
        EXPECT_FALSE(sichtbar(u"macherText"_s));
        sitzung->cancel(true);
        zeit->vorspulen(1);
    }
    // Docked at a side, a take still shows in a row.
    Buehne seitlich;
    nimmAuf();
    ASSERT_TRUE(seitlich.zeige(u"PillView"_s, {{u"session"_s, QVariant::fromValue(sitzung.get())},
                                               {u"senkrecht"_s, true},
                                               {u"anzeige"_s, QVariant::fromValue(&anzeige)}}));
    EXPECT_EQ(seitlich.ansicht()->height(), 32);
}

TEST_F(PillViewTest, TheWaveformTakesTheSpokenLevelOnItsFramesAndRestsAfterTheTake)
{
    ASSERT_TRUE(zeigePill());
    nimmAuf();
    const auto* form = qobject_cast<const Wellenform*>(buehne.teil(u"balken"_s));
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->pegel());
    // Speech raises the bars, silence lets them fall back to their ripple of 3 to 4.2 points.
    EXPECT_TRUE(warteBis([form] { return form->level() > 0.1; }));
    const double zeitLaut = form->zeit();
    EXPECT_TRUE(warteBis([form, zeitLaut] { return form->zeit() > zeitLaut; }));
    ASSERT_TRUE(mikrofon.spiele(0.5, false));
    EXPECT_TRUE(warteBis([form] { return form->level() < 0.01; }));
    const QList<QRectF> leise = form->balken();
    EXPECT_TRUE(std::all_of(leise.cbegin(), leise.cend(), [](const QRectF& r) { return r.height() <= 4.2; }));
    // Still silent, the bars keep moving with the clock.
    EXPECT_TRUE(warteBis([form, leise] { return form->balken() != leise; }));

    // After the take the waveform is gone and its clock stands.
    sitzung->cancel(true);
    zeit->vorspulen(1);
    EXPECT_TRUE(warteBis([form] { return !form->isVisible(); }));
    const double stand = form->zeit();
    QTest::qWait(100);
    EXPECT_EQ(form->zeit(), stand);
}

TEST_F(PillViewTest, HoveringTurnsTheBadgeIntoACheckThatFinishesTheTake)
{
    peer().antworte(u"/api/transcribe"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    ASSERT_TRUE(zeigePill());
    nimmAuf();
    QQuickItem* flaeche = buehne.teil(u"abzeichenFlaeche"_s);
    Animationsuhr uhr;

    buehne.zeigeAuf(buehne.teil(u"welle"_s));
    EXPECT_TRUE(buehne.ansicht()->property("hovering").toBool());
    EXPECT_TRUE(sichtbar(u"abzeichenHaken"_s));
    EXPECT_FALSE(sichtbar(u"abzeichenMarke"_s));
    // The rounded square springs into a circle.
    uhr.vorspulen(1000);
    EXPECT_NEAR(flaeche->property("radius").toDouble(), 9, 0.01);

    buehne.wegBewegen();
    EXPECT_FALSE(buehne.ansicht()->property("hovering").toBool());
    EXPECT_TRUE(sichtbar(u"abzeichenMarke"_s));
    uhr.vorspulen(1000);
    EXPECT_NEAR(flaeche->property("radius").toDouble(), 5.5, 0.01);
    EXPECT_EQ(state(), SessionState::recording(SessionMode::dictate));

    zeit->vorspulen(1);
    buehne.klicke(buehne.teil(u"abzeichen"_s));
    EXPECT_EQ(state(), SessionState::processing(SessionMode::dictate));
    zeigtNur(u"schimmer"_s);
}

TEST_F(PillViewTest, TheCancelConfirmationKeepsOrStopsTheTake)
{
    ASSERT_TRUE(zeigePill());
    freihaendig();
    ASSERT_TRUE(sitzung->escapePressed());
    ASSERT_TRUE(sitzung->confirmingCancel());
    zeigtNur(u"abbruchZeile"_s);
    EXPECT_EQ(buehne.teil(u"stopKnopf"_s)->height(), 18);

    // Keep recording: only the confirmation goes.
    buehne.klicke(buehne.teil(u"weiterKnopf"_s));
    EXPECT_FALSE(sitzung->confirmingCancel());
    EXPECT_EQ(state(), SessionState::recording(SessionMode::dictate));
    zeigtNur(u"aufnahmeZeile"_s);

    // Stop: the take is cancelled, audibly.
    ASSERT_TRUE(sitzung->escapePressed());
    buehne.klicke(buehne.teil(u"stopKnopf"_s));
    EXPECT_FALSE(sitzung->confirmingCancel());
    EXPECT_EQ(state(), SessionState::idle());
    EXPECT_EQ(klaenge().count(Klang::Basso), 1);
    zeigtNur(u"leiste"_s);
}

TEST_F(PillViewTest, ProcessingShowsTheDots)
{
    ASSERT_TRUE(zeigePill());
    verarbeitet();
    ASSERT_EQ(state(), SessionState::processing(SessionMode::dictate));
    zeigtNur(u"schimmer"_s);
    EXPECT_EQ(buehne.ansicht()->size(), QSizeF(74 + 24, 16 + 12));
}

TEST_F(PillViewTest, AnErrorShowsAtMostTwoLinesOfAtMost340PointsAsPlainText)
{
    const QByteArray lang = "<b>Der Dienst</b> ist gerade nicht erreichbar, weil eine sehr lange Wartung "
                            "läuft, die noch eine ganze Weile dauert und deren Meldung kein Ende nimmt.";
    peer().antworteImmer(u"/api/transcribe"_s, PeerAntwort::json(500, lang));
    ASSERT_TRUE(zeigePill());
    nimmAuf();
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    ASSERT_TRUE(state().ist(Art::error));
    zeigtNur(u"fehlerZeile"_s);
    const QQuickItem* text = buehne.teil(u"fehlerText"_s);
    EXPECT_EQ(text->property("text").toString(), state().meldung());
    EXPECT_TRUE(state().meldung().contains(u"<b>Der Dienst</b>"_s));
    EXPECT_EQ(text->property("textFormat").toInt(), 0); // Text.PlainText
    EXPECT_LE(text->width(), 340);
    EXPECT_EQ(text->property("lineCount").toInt(), 2);
    EXPECT_TRUE(text->property("truncated").toBool());
}

TEST_F(PillViewTest, CopiedShowsThePasteKeyOfThisDesktop)
{
    einstellungen.pasteMode = PasteMode::clipboardOnly;
    ASSERT_TRUE(zeigePill());
    nimmAuf();
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    ASSERT_EQ(state(), SessionState::copied());
    zeigtNur(u"kopiertZeile"_s);
    EXPECT_EQ(buehne.teil(u"einfuegeTaste"_s)->property("text").toString(), u"Strg+V"_s);
    zeit->vorspulen(2.6);
    zeigtNur(u"leiste"_s);
}

TEST_F(PillViewTest, TheCreditShowsOnlyWithExtraMacher)
{
    ASSERT_TRUE(zeigePill());
    nimmAuf();
    const qreal ohne = buehne.ansicht()->width();
    struct Fall {
        const char* name;
        std::optional<bool> wert;
        bool gezeigt;
    };
    for (const Fall& fall :
         {Fall{"absent", std::nullopt, false}, Fall{"true", true, true}, Fall{"false", false, false}}) {
        SCOPED_TRACE(fall.name);
        if (fall.wert)
            UserDefaults::geteilt()->setzen(DefaultsKey::extraMacher, *fall.wert);
        else
            UserDefaults::geteilt()->entfernen(DefaultsKey::extraMacher);
        EXPECT_EQ(sichtbar(u"macherText"_s), fall.gezeigt);
        EXPECT_EQ(buehne.ansicht()->width() > ohne, fall.gezeigt);
    }
    UserDefaults::geteilt()->setzen(DefaultsKey::extraMacher, true);
    EXPECT_EQ(buehne.teil(u"macherText"_s)->property("text").toString(), u"Diktiert mit Velmora"_s);
}

// ---- The waveform and the dots at a fixed time -------------------------------------------------

TEST(WellenTest, TheWaveformsBarsFollowLevelAndTime)
{
    const double t = 730987200.123;
    for (const double level : {0.0, 0.4, 1.0, 2.0}) {
        SCOPED_TRACE(level);
        Buehne buehne;
        QQuickItem* welle = buehne.zeige(
            u"WaveformView"_s, {{u"level"_s, level}, {u"laeuft"_s, false}, {u"zeit"_s, t}, {u"barCount"_s, 13}});
        ASSERT_TRUE(welle);
        EXPECT_EQ(welle->height(), 18);
        const auto* form = qobject_cast<const Wellenform*>(buehne.teil(u"balken"_s));
        ASSERT_TRUE(form);
        const QList<QRectF> balken = form->balken();
        ASSERT_EQ(balken.size(), 13);
        for (int i = 0; i < 13; ++i) {
            SCOPED_TRACE(i);
            const QRectF& r = balken[i];
            EXPECT_NEAR(r.height(), takt::balkenhoehe(level, i, t), 1e-6);
            EXPECT_GE(r.height(), 3);
            EXPECT_LE(r.height(), level == 0 ? 4.2 : 18);
            EXPECT_EQ(r.width(), 2.5);
            // Centred, to the whole pixel.
            EXPECT_NEAR(r.center().y(), 9, 0.51);
            EXPECT_EQ(r.top(), std::round(r.top()));
            if (i > 0) {
                EXPECT_NEAR(r.left() - balken[i - 1].left(), 4.5, 1e-6);
            }
        }
        EXPECT_NEAR(balken.first().left() + balken.last().right(), welle->width(), 1.01);
    }
}

TEST(WellenTest, TheBarsAreDrawnWhereTheyStandAsWhiteCapsules)
{
    // Heights of every fraction of a pixel, on whole and half pixels across; at the loudest many
    // bars of the same height.
    for (const double level : {0.23, 0.81, 2.0}) {
        SCOPED_TRACE(level);
        Buehne buehne;
        QQuickItem* welle =
            buehne.zeige(u"WaveformView"_s, {{u"level"_s, level}, {u"laeuft"_s, false}, {u"zeit"_s, 1234.567}});
        ASSERT_TRUE(welle);
        const auto* form = qobject_cast<const Wellenform*>(buehne.teil(u"balken"_s));
        ASSERT_TRUE(form);
        const QImage bild = buehne.bild().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(bild.devicePixelRatio(), 1);

        // The same rectangles drawn as rounded rectangles of their own on the stage's background.
        QImage vorlage(bild.size(), QImage::Format_RGB32);
        vorlage.fill(Buehne::hintergrund);
        {
            QPainter maler(&vorlage);
            maler.setRenderHint(QPainter::Antialiasing);
            maler.setPen(Qt::NoPen);
            maler.setBrush(QColor::fromRgbF(1, 1, 1, 0.9));
            for (const QRectF& balken : form->balken())
                maler.drawRoundedRect(form->mapRectToScene(balken), 1.25, 1.25);
        }
        int hell = 0;
        int abweichung = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                const QRgb ist = bild.pixel(x, y);
                const QRgb soll = vorlage.pixel(x, y);
                abweichung = std::max({abweichung, std::abs(qRed(ist) - qRed(soll)),
                                       std::abs(qGreen(ist) - qGreen(soll)), std::abs(qBlue(ist) - qBlue(soll))});
                hell += qRed(soll) > 0xE0;
            }
        }
        // An edge pixel's cover may differ by a sixteenth of a pixel, nothing more.
        EXPECT_LE(abweichung, 12);
        // Enough bar inside the edges to tell a misplaced drawing.
        EXPECT_GT(hell, 13 * 2);
    }
}

TEST(WellenTest, TheDotsPulseByTimeAndTheClockRunsThem)
{
    const double t = 12345.678;
    Buehne buehne;
    QQuickItem* punkte = buehne.zeige(u"ShimmerDots"_s, {{u"laeuft"_s, false}, {u"zeit"_s, t}});
    ASSERT_TRUE(punkte);
    EXPECT_EQ(punkte->size(), QSizeF(74, 16));
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const QQuickItem* punkt = buehne.teil(u"punkt"_s + QString::number(i));
        ASSERT_TRUE(punkt);
        const double puls = takt::punktPuls(i, t);
        EXPECT_NEAR(punkt->opacity(), takt::punktDeckkraft(puls), 1e-6);
        EXPECT_NEAR(punkt->scale(), takt::punktGroesse(puls), 1e-6);
        EXPECT_EQ(punkt->size(), QSizeF(5, 5));
    }
    EXPECT_EQ(punkte->property("zeit").toDouble(), t);
    // Running, it follows the clock.
    punkte->setProperty("laeuft", true);
    const double jetzt = Takt().jetzt();
    EXPECT_TRUE(wartet([&] { return punkte->property("zeit").toDouble() >= jetzt; }));
}

TEST(WellenTest, TheWaveformsClockRunsOnlyWhileItRunsAndShows)
{
    const double t = 730987200.123;
    Buehne buehne;
    QQuickItem* welle = buehne.zeige(u"WaveformView"_s, {{u"laeuft"_s, false}, {u"zeit"_s, t}});
    ASSERT_TRUE(welle);
    const auto zeit = [welle] { return welle->property("zeit").toDouble(); };
    // Running, the bars follow the clock; hidden or stopped, they keep their time.
    welle->setProperty("laeuft", true);
    EXPECT_GE(zeit(), Takt().jetzt() - 1);
    const double gestellt = zeit();
    EXPECT_TRUE(wartet([&] { return zeit() > gestellt; }));
    for (const auto& [laeuft, sichtbar] : {std::pair{false, true}, std::pair{true, false}}) {
        SCOPED_TRACE(laeuft);
        welle->setProperty("laeuft", laeuft);
        welle->setVisible(sichtbar);
        welle->setProperty("zeit", t);
        QTest::qWait(100);
        EXPECT_EQ(zeit(), t);
        welle->setProperty("laeuft", true);
        welle->setVisible(true);
        EXPECT_GT(zeit(), t);
    }
}

} // namespace
