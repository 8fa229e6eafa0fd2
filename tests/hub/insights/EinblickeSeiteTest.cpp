// The insights page through the hub on a real window under Xvfb: a fixture history with its weekly
// sentence (an application's name stays text), badge, places and figures; the empty page; the stamp
// that opens the share cards at the first, arrows that wrap both ways with the dots following, and the
// places card. The card as an image: its size, fill and transparent corners, saved, copied, a failed
// save that says so and leaves no file, a cancelled one that leaves nothing. With the hub hidden the
// page and the cards work nothing out per dictation, and catch up when they show again.
#include "Buehne.h"

#include "core/DataStore.h"
#include "hub/insights/EinblickeModell.h"
#include "hub/insights/KartenBild.h"
#include "hub/insights/TeilenModell.h"
#include "shell/AppState.h"
#include "support/TempHome.h"
#include "support/TestZeitgeber.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class EinblickeSeiteTest : public ::testing::Test
{
protected:
    QQuickItem* imFenster(const QString& name) { return Buehne::finde(buehne.fenster().contentItem(), name); }

    void zeigeEinblicke()
    {
        QQuickItem* hub = buehne.zeige(u"HubView"_s, {{u"app"_s, QVariant::fromValue(&app)}}, u"Hub"_s);
        ASSERT_NE(hub, nullptr);
        buehne.klicke(buehne.teil(u"punkt_einblicke"_s));
        ASSERT_TRUE(wartet([&] { return imFenster(u"einblickeSeite"_s) != nullptr; }));
        ASSERT_TRUE(wartet([&] { return !buehne.teil(u"stapel"_s)->property("busy").toBool(); }));
        buehne.ordnen();
    }

    void oeffneKarten()
    {
        buehne.klicke(imFenster(u"teilenKnopf"_s));
        ASSERT_TRUE(wartet([&] {
            QQuickItem* karte = imFenster(u"karte"_s);
            return karte && karte->isVisible() && imFenster(u"schliessen"_s)->parentItem()->opacity() == 1.0;
        }));
        buehne.ordnen();
    }

    QString text(QQuickItem* item, const QString& name = {})
    {
        QQuickItem* ziel = name.isEmpty() ? item : Buehne::finde(item, name);
        return ziel ? ziel->property("text").toString() : u"<fehlt>"_s;
    }
    QString kartenTitel() { return text(imFenster(u"karte"_s), u"titel"_s); }
    int gefuellterPunkt()
    {
        int gefuellt = -1;
        for (int i = 0; i < 6; ++i) {
            if (imFenster(u"punkt_%1"_s.arg(i))->property("color").value<QColor>() == QColor(0x16, 0x16, 0x16))
                gefuellt = gefuellt == -1 ? i : -2;
        }
        return gefuellt;
    }
    /// The share cards' popup, while it is open.
    QObject* overlay()
    {
        QQuickItem* lader = imFenster(u"teilenLader"_s);
        return lader ? lader->property("item").value<QObject*>() : nullptr;
    }
    KartenBild* kartenBild()
    {
        QObject* popup = overlay();
        return popup ? popup->findChild<KartenBild*>(u"kartenBild"_s) : nullptr;
    }

    static HistoryItem eintrag(const QDateTime& wann, int woerter, const QString& app, const QString& bundle,
                               double sekunden = 2)
    {
        HistoryItem item;
        item.date = wann.toUTC();
        QStringList liste;
        for (int i = 0; i < woerter; ++i)
            liste.append(i % 2 ? u"Garten"_s : u"Sonnenschein"_s);
        item.cleaned = liste.join(u' ');
        item.appName = app;
        item.bundleId = bundle;
        item.seconds = sekunden;
        return item;
    }

    /// This week 40 words (30 in an application whose name looks like markup), a week ago 20.
    void fuellen()
    {
        const QDateTime jetzt = QDateTime::currentDateTime();
        store.setHistory({
            eintrag(jetzt.addSecs(-5), 30, u"<i>Kate</i>"_s, u"thunderbird"_s),
            eintrag(jetzt.addSecs(-10), 10, u"Firefox"_s, u"slack"_s),
            eintrag(jetzt.addDays(-7), 20, u"Firefox"_s, {}),
        });
        store.setDictionary({DictEntry{}, DictEntry{}});
    }

    const TempHome home;
    DataStore store;
    AppState app{AppConfig{}, &store, nullptr};
    Buehne buehne;
};

} // namespace

TEST_F(EinblickeSeiteTest, TheFilledPageShowsTheWeekThePlacesAndTheFigures)
{
    fuellen();
    ASSERT_NO_FATAL_FAILURE(zeigeEinblicke());
    const QString satz = text(imFenster(u"wochensatz"_s));
    EXPECT_TRUE(satz.contains(u"40 Wörter"_s)) << satz.toStdString();
    EXPECT_TRUE(satz.endsWith(u" — am meisten in &lt;i&gt;Kate&lt;/i&gt;."_s)) << satz.toStdString();
    QQuickItem* abzeichen = imFenster(u"aenderung"_s);
    EXPECT_TRUE(abzeichen->isVisible());
    EXPECT_EQ(text(abzeichen, u"text"_s), u"+100 % zur Vorwoche"_s);

    // The application's name as text, the first row marked; its share of all 60 words.
    QQuickItem* erste = imFenster(u"wohinZeile_0"_s);
    ASSERT_TRUE(erste);
    EXPECT_EQ(text(erste, u"name"_s), u"<i>Kate</i>"_s);
    EXPECT_EQ(Buehne::finde(erste, u"name"_s)->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(text(erste, u"prozent"_s), u"50 %"_s);
    EXPECT_EQ(text(imFenster(u"wohinZeile_1"_s), u"prozent"_s), u"50 %"_s);
    EXPECT_FALSE(imFenster(u"wohinHinweis"_s)->isVisible());

    EXPECT_EQ(text(imFenster(u"kennzahl_3"_s), u"wert"_s), u"30 Wörter"_s);
    EXPECT_EQ(text(imFenster(u"kennzahl_5"_s), u"wert"_s), u"2 Einträge"_s);
    EXPECT_TRUE(imFenster(u"wort_sonnenschein"_s));
    EXPECT_FALSE(imFenster(u"woerterHinweis"_s)->isVisible());

    // Today's column is the tallest of the week; the grid has a column per week that fits.
    const int heute = QDate::currentDate().dayOfWeek() - 1;
    EXPECT_EQ(Buehne::finde(imFenster(u"saeule_%1"_s.arg(heute)), u"balken"_s)->height(), 92);
    QQuickItem* raster = imFenster(u"raster"_s);
    EXPECT_EQ(raster->property("spalten").toInt(), int((raster->width() + 4) / 18));

    // The stamp turns while it is shown, and its timer stops with the window.
    QObject* takt = imFenster(u"teilenStempel"_s)->findChild<QObject*>(u"takt"_s);
    ASSERT_TRUE(takt);
    EXPECT_TRUE(takt->property("running").toBool());
    const qreal winkel = imFenster(u"teilenStempel"_s)->property("winkel").toReal();
    EXPECT_TRUE(wartet([&] { return imFenster(u"teilenStempel"_s)->property("winkel").toReal() != winkel; }));
    buehne.fenster().hide();
    EXPECT_FALSE(takt->property("running").toBool());
    buehne.fenster().show();
    EXPECT_TRUE(takt->property("running").toBool());

    // A change of the history reaches the page.
    store.setHistory({});
    EXPECT_TRUE(wartet([&] { return imFenster(u"woerterHinweis"_s)->isVisible(); }));
}

// With the hub hidden the page's figures wait: a dictation sets nothing off. Shown again, the page
// works them out from the history as it is then (off the main thread, the last figures shown
// meanwhile); while it shows, each dictation reaches it.
TEST_F(EinblickeSeiteTest, TheHiddenPageWorksOutItsFiguresWhenItShowsAgain)
{
    fuellen();
    ASSERT_NO_FATAL_FAILURE(zeigeEinblicke());
    auto* modell = imFenster(u"einblickeSeite"_s)->findChild<EinblickeModell*>();
    ASSERT_NE(modell, nullptr);
    EXPECT_TRUE(modell->aktiv());
    const int stand = modell->stand();

    buehne.fenster().hide();
    EXPECT_FALSE(modell->aktiv());
    store.addHistory(eintrag(QDateTime::currentDateTime(), 60, u"Firefox"_s, u"slack"_s));
    ASSERT_TRUE(wartet([&] { return store.history().size() == 4; }));
    EXPECT_FALSE(modell->rechnet());
    EXPECT_EQ(modell->stand(), stand);
    EXPECT_TRUE(text(imFenster(u"wochensatz"_s)).contains(u"40 Wörter"_s));

    buehne.fenster().show();
    ASSERT_TRUE(wartet([&] { return modell->stand() == stand + 1; }));
    EXPECT_TRUE(text(imFenster(u"wochensatz"_s)).contains(u"100 Wörter"_s))
        << text(imFenster(u"wochensatz"_s)).toStdString();

    store.addHistory(eintrag(QDateTime::currentDateTime(), 20, u"Firefox"_s, u"slack"_s));
    ASSERT_TRUE(wartet([&] { return modell->stand() == stand + 2; }));
    EXPECT_TRUE(text(imFenster(u"wochensatz"_s)).contains(u"120 Wörter"_s));
    EXPECT_TRUE(text(imFenster(u"wochensatz"_s)).endsWith(u" — am meisten in Firefox."_s));

    // The share cards the same way.
    ASSERT_NO_FATAL_FAILURE(oeffneKarten());
    auto* karten = overlay()->findChild<TeilenModell*>();
    ASSERT_NE(karten, nullptr);
    EXPECT_EQ(karten->woerter(), 140);
    buehne.fenster().hide();
    EXPECT_FALSE(karten->aktiv());
    store.addHistory(eintrag(QDateTime::currentDateTime(), 10, u"Firefox"_s, u"slack"_s));
    ASSERT_TRUE(wartet([&] { return store.history().size() == 6; }));
    EXPECT_FALSE(karten->rechnet());
    EXPECT_EQ(karten->woerter(), 140);
    buehne.fenster().show();
    ASSERT_TRUE(wartet([&] { return karten->woerter() == 150; }));
}

TEST_F(EinblickeSeiteTest, TheEmptyPage)
{
    ASSERT_NO_FATAL_FAILURE(zeigeEinblicke());
    EXPECT_EQ(text(imFenster(u"wochensatz"_s)),
              u"Noch still diese Woche. Halte deine Taste und sprich — hier steht dann, was daraus wurde."_s);
    EXPECT_FALSE(imFenster(u"aenderung"_s)->isVisible());
    EXPECT_TRUE(imFenster(u"wohinHinweis"_s)->isVisible());
    EXPECT_TRUE(imFenster(u"woerterHinweis"_s)->isVisible());
    EXPECT_EQ(text(imFenster(u"rhythmusZeile"_s)), u"0 Tage mit Diktat · Serie 0 · längste 0"_s);
    EXPECT_EQ(text(imFenster(u"kennzahl_0"_s), u"wert"_s), u"—"_s);
    for (int h = 0; h < 24; ++h)
        EXPECT_EQ(Buehne::finde(imFenster(u"stunde_%1"_s.arg(h)), u"balken"_s)->height(), 4) << h;
}

TEST_F(EinblickeSeiteTest, TheStampOpensTheCardsAndTheArrowsWrapBothWays)
{
    fuellen();
    ASSERT_NO_FATAL_FAILURE(zeigeEinblicke());
    ASSERT_NO_FATAL_FAILURE(oeffneKarten());
    EXPECT_EQ(kartenTitel(), u"Velmora in Zahlen"_s);
    EXPECT_EQ(gefuellterPunkt(), 0);

    buehne.klicke(imFenster(u"zurueck"_s));
    EXPECT_EQ(kartenTitel(), u"Wo du diktierst"_s);
    EXPECT_EQ(gefuellterPunkt(), 5);
    // The places card: the first four categories in the table's order, whatever their counts.
    buehne.ordnen();
    const QStringList orte{u"1 ANDERE AUFGABE"_s, u"0 KI-EINGABEN"_s, u"1 E-MAIL"_s, u"1 ARBEITSNACHRICHT"_s};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(text(imFenster(u"ort_%1"_s.arg(i)), u"name"_s), orte[i]);
    EXPECT_EQ(imFenster(u"ort_4"_s), nullptr);

    buehne.klicke(imFenster(u"weiter"_s));
    EXPECT_EQ(kartenTitel(), u"Velmora in Zahlen"_s);
    buehne.klicke(imFenster(u"weiter"_s));
    EXPECT_EQ(kartenTitel(), u"Diktierte Wörter"_s);
    EXPECT_EQ(gefuellterPunkt(), 1);

    // Closed and opened again: the first card.
    buehne.klicke(imFenster(u"schliessen"_s));
    ASSERT_TRUE(wartet([&] { return overlay() == nullptr; }));
    ASSERT_NO_FATAL_FAILURE(oeffneKarten());
    EXPECT_EQ(kartenTitel(), u"Velmora in Zahlen"_s);
}

TEST_F(EinblickeSeiteTest, TheCardAsAnImage)
{
    QQuickItem* karte =
        buehne.zeige(u"TeilKarte"_s, {{u"titel"_s, u"Diktierte Wörter"_s}, {u"grund"_s, QColor(0x6C, 0x51, 0xC9)}},
                     u"Insights"_s);
    ASSERT_TRUE(karte);
    KartenBild bild;
    const QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"karte.png"_s);
    QString vorgeschlagen;
    bild.setzeWahl([&](QWindow*, const QString& name) -> std::optional<QString> {
        vorgeschlagen = name;
        return pfad;
    });
    QSignalSpy gesichert(&bild, &KartenBild::gesichert);
    bild.sichern(karte);
    ASSERT_TRUE(wartet([&] { return gesichert.size() == 1; }));
    EXPECT_TRUE(gesichert.first().first().toBool());
    EXPECT_EQ(vorgeschlagen, u"velmora-karte.png"_s);
    EXPECT_TRUE(bild.fehler().isEmpty());

    QImageReader leser(pfad);
    EXPECT_EQ(leser.format(), "png");
    const QImage png = leser.read();
    ASSERT_EQ(png.size(), QSize(920, 600));
    EXPECT_EQ(png.pixelColor(460, 300), QColor(0x6C, 0x51, 0xC9));
    EXPECT_EQ(png.pixelColor(2, 300), QColor(0x6C, 0x51, 0xC9));
    EXPECT_EQ(png.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(png.pixelColor(919, 599).alpha(), 0);

    // Copied: the image is the clipboard's content.
    QSignalSpy kopiert(&bild, &KartenBild::kopiert);
    bild.kopieren(karte);
    ASSERT_TRUE(wartet([&] { return kopiert.size() == 1; }));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(920, 600));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(EinblickeSeiteTest, AFailedSaveSaysSoAndACancelledOneLeavesNothing)
{
    fuellen();
    ASSERT_NO_FATAL_FAILURE(zeigeEinblicke());
    ASSERT_NO_FATAL_FAILURE(oeffneKarten());
    KartenBild* bild = kartenBild();
    ASSERT_TRUE(bild);
    const QTemporaryDir ordner;
    // Tests run as root, so only a folder that does not exist makes the write fail.
    const QString pfad = ordner.filePath(u"fehlt/karte.png"_s);
    bild->setzeWahl([&](QWindow*, const QString&) -> std::optional<QString> { return pfad; });
    QSignalSpy gesichert(bild, &KartenBild::gesichert);
    buehne.klicke(imFenster(u"sichern"_s));
    ASSERT_TRUE(wartet([&] { return gesichert.size() == 1; }));
    EXPECT_FALSE(gesichert.first().first().toBool());
    QQuickItem* meldung = imFenster(u"fehler"_s);
    EXPECT_TRUE(meldung->isVisible());
    EXPECT_EQ(text(meldung), u"Das Bild konnte nicht gesichert werden."_s);
    EXPECT_FALSE(QFileInfo::exists(pfad));
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());

    // Cancelled: nothing written, and the message of before is gone.
    bild->setzeWahl([](QWindow*, const QString&) -> std::optional<QString> { return std::nullopt; });
    buehne.klicke(imFenster(u"sichern"_s));
    ASSERT_TRUE(wartet([&] { return gesichert.size() == 2; }));
    EXPECT_FALSE(meldung->isVisible());
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

// "Bild kopieren" says that it copied: the button reads "Kopiert" with a check mark for two
// seconds, then offers the copy again.
TEST_F(EinblickeSeiteTest, BildKopierenConfirmsTheCopyForTwoSeconds)
{
    fuellen();
    ASSERT_NO_FATAL_FAILURE(zeigeEinblicke());
    ASSERT_NO_FATAL_FAILURE(oeffneKarten());
    KartenBild* bild = kartenBild();
    ASSERT_TRUE(bild);
    const auto zeit = std::make_shared<TestZeitgeber>();
    bild->setzeZeitgeber(zeit);
    QQuickItem* knopf = imFenster(u"kopieren"_s);
    EXPECT_EQ(text(knopf), u"Bild kopieren"_s);
    QSignalSpy kopiert(bild, &KartenBild::kopiert);
    buehne.klicke(knopf);
    ASSERT_TRUE(wartet([&] { return kopiert.size() == 1; }));
    EXPECT_EQ(text(knopf), u"Kopiert"_s);
    EXPECT_EQ(knopf->property("symbol").toString(), u"checkmark"_s);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    zeit->vorspulen(1.9);
    EXPECT_EQ(text(knopf), u"Kopiert"_s);
    zeit->vorspulen(0.2);
    EXPECT_EQ(text(knopf), u"Bild kopieren"_s);
}
