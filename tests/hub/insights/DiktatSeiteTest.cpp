// The history page through the hub on a real window under Xvfb: the fixture history of three days
// with its headers, hover and copy, a click that opens the sheet, an edit closed with Escape that
// lands in the history file once; the empty state; the sheet's own look per entry.
#include "Buehne.h"

#include "core/DataStore.h"
#include "hub/insights/DiktatModell.h"
#include "shell/AppState.h"
#include "shell/Mausrad.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QClipboard>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QJsonObject>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

class DiktatSeiteTest : public ::testing::Test
{
protected:
    QQuickItem* zeigeHub()
    {
        QQuickItem* hub = buehne.zeige(u"HubView"_s, {{u"app"_s, QVariant::fromValue(&app)}}, u"Hub"_s);
        EXPECT_NE(hub, nullptr);
        return hub;
    }
    QQuickItem* imFenster(const QString& name) { return Buehne::finde(buehne.fenster().contentItem(), name); }

    static HistoryItem eintrag(const QDateTime& wann, const QString& text, const QString& app = {})
    {
        HistoryItem item;
        item.date = wann.toUTC();
        item.raw = text.toLower();
        item.cleaned = text;
        item.appName = app;
        item.seconds = 4;
        return item;
    }

    /// Three days: today (two entries), yesterday and a week ago.
    QList<HistoryItem> dreiTage()
    {
        const QDateTime jetzt = QDateTime::currentDateTime();
        const QDateTime heute(jetzt.date(), QTime(0, 30));
        return {
            eintrag(std::max(heute, jetzt.addSecs(-30)), u"Erste Zeile\nzweite Zeile"_s, u"Kate"_s),
            eintrag(heute, u"<b>Kein Markup</b>"_s),
            eintrag(heute.addDays(-1), u"Gestern diktiert"_s, u"Firefox"_s),
            eintrag(heute.addDays(-7), u"Vor einer Woche"_s, u"Thunderbird"_s),
        };
    }

    /// The day headers the page shows, top to bottom.
    QStringList sichtbareKoepfe()
    {
        buehne.ordnen();
        QList<QQuickItem*> koepfe;
        const std::function<void(QQuickItem*)> sammeln = [&](QQuickItem* item) {
            if (item->isVisible() && item->objectName().startsWith(u"tag_"_s))
                koepfe.append(item);
            for (QQuickItem* kind : item->childItems())
                sammeln(kind);
        };
        sammeln(buehne.fenster().contentItem());
        std::sort(koepfe.begin(), koepfe.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        QStringList texte;
        for (QQuickItem* kopf : std::as_const(koepfe))
            texte.append(kopf->property("text").toString());
        return texte;
    }
    qreal oben(const QString& name) { return buehne.teil(name)->mapToScene({0, 0}).y(); }

    /// Turns the wheel over the page by `kerben` notches (negative: down) through the program's
    /// own wheel handling, and waits until the list has come to rest.
    void rollen(QQuickItem* seite, int kerben)
    {
        const Mausrad mausrad;
        const QPointF punkt = seite->mapToScene(QPointF(seite->width() / 2, seite->height() * 0.7));
        for (int i = 0; i < std::abs(kerben); ++i) {
            QWheelEvent rad(punkt, buehne.fenster().mapToGlobal(punkt.toPoint()), {}, {0, kerben < 0 ? -120 : 120},
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // Notches a fifth of a second apart, as a hand turns the wheel: the list takes the
            // speed of the turn from the events' times.
            m_radZeit += 200;
            rad.setTimestamp(m_radZeit);
            QCoreApplication::sendEvent(&buehne.fenster(), &rad);
        }
        ASSERT_TRUE(wartet([&] { return !seite->property("moving").toBool(); }));
    }

    /// Every row in the window stands under the header of its own day, the nearest one above it;
    /// the rows in view, top to bottom, by their ids.
    QStringList zeilenUnterIhremTag()
    {
        buehne.ordnen();
        QHash<QString, QDate> tage;
        for (const HistoryItem& item : store.history())
            tage.insert(u"zeile_"_s + item.id.toString(QUuid::WithoutBraces), item.date.toLocalTime().date());
        QList<QQuickItem*> teile;
        const QRectF fenster(QPointF(0, 0), buehne.fenster().size());
        const std::function<void(QQuickItem*)> sammeln = [&](QQuickItem* item) {
            const bool imFenster = fenster.intersects(item->mapRectToScene(item->boundingRect()));
            if (item->isVisible() && imFenster
                && (item->objectName().startsWith(u"tag_"_s) || item->objectName().startsWith(u"zeile_"_s)))
                teile.append(item);
            for (QQuickItem* kind : item->childItems())
                sammeln(kind);
        };
        sammeln(buehne.fenster().contentItem());
        std::sort(teile.begin(), teile.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        const QDate heute = QDate::currentDate();
        QString kopf;
        QStringList zeilen;
        QStringList koepfe;
        for (QQuickItem* teil : std::as_const(teile)) {
            if (teil->objectName().startsWith(u"tag_"_s)) {
                kopf = teil->property("text").toString();
                // One header per day: a second one of a day stands among its rows.
                EXPECT_FALSE(koepfe.contains(kopf)) << "twice: " << kopf.toStdString();
                koepfe.append(kopf);
                continue;
            }
            zeilen.append(teil->objectName());
            // A row cut at the window's top may stand under a header above the window.
            if (kopf.isEmpty())
                continue;
            EXPECT_EQ(kopf, DiktatModell::tagKopf(tage.value(teil->objectName()), heute))
                << teil->objectName().toStdString();
        }
        return zeilen;
    }
    static QString zeilenName(const HistoryItem& item) { return u"zeile_"_s + item.id.toString(QUuid::WithoutBraces); }

    const TempHome home;
    DataStore store;
    AppState app{AppConfig{}, &store, nullptr};
    Buehne buehne;
    ulong m_radZeit = 1'000'000;
};

} // namespace

TEST_F(DiktatSeiteTest, TheHubOpensOnTheHistoryWithItsDaysAndTiles)
{
    store.setHistory(dreiTage());
    QQuickItem* hub = zeigeHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(wartet([&] { return imFenster(u"diktatSeite"_s) != nullptr; }));
    const QDate heute = QDate::currentDate();
    const QLocale de(QLocale::German, QLocale::Germany);
    // The day headers, in order down the page.
    const QStringList koepfe{u"Heute, "_s + de.toString(heute, u"d. MMMM"_s).toUpper(),
                             u"Gestern, "_s + de.toString(heute.addDays(-1), u"d. MMMM"_s).toUpper(),
                             de.toString(heute.addDays(-7), u"d. MMMM"_s).toUpper()};
    qreal oben = -1;
    for (const QString& kopf : koepfe) {
        QQuickItem* text = buehne.teil(u"tag_"_s + kopf);
        EXPECT_EQ(text->property("text").toString(), kopf);
        const qreal y = text->mapToScene({0, 0}).y();
        EXPECT_GT(y, oben) << kopf.toStdString();
        oben = y;
    }
    // Today's two entries lie between today's and yesterday's header, the newest first.
    const qreal neuestes = buehne.teil(u"zeile_"_s + store.history().at(0).id.toString(QUuid::WithoutBraces))->mapToScene({0, 0}).y();
    const qreal zweites = buehne.teil(u"zeile_"_s + store.history().at(1).id.toString(QUuid::WithoutBraces))->mapToScene({0, 0}).y();
    EXPECT_LT(buehne.teil(u"tag_"_s + koepfe.at(0))->mapToScene({0, 0}).y(), neuestes);
    EXPECT_LT(neuestes, zweites);
    EXPECT_LT(zweites, buehne.teil(u"tag_"_s + koepfe.at(1))->mapToScene({0, 0}).y());
    EXPECT_FALSE(buehne.teil(u"leer"_s)->isVisible());

    const HistoryItem& erste = store.history().at(0);
    QQuickItem* zeile = buehne.teil(u"zeile_"_s + erste.id.toString(QUuid::WithoutBraces));
    EXPECT_EQ(Buehne::finde(zeile, u"text"_s)->property("text").toString(), u"Erste Zeile zweite Zeile"_s);
    EXPECT_EQ(Buehne::finde(zeile, u"app"_s)->property("text").toString(), u"Kate"_s);
    // Without a bundle id: the placeholder icon.
    EXPECT_TRUE(Buehne::finde(zeile, u"platzhalter"_s)->isVisible());
    QQuickItem* markup = buehne.teil(u"zeile_"_s + store.history().at(1).id.toString(QUuid::WithoutBraces));
    EXPECT_EQ(Buehne::finde(markup, u"app"_s)->property("text").toString(), u"Unbekannt"_s);
    EXPECT_EQ(Buehne::finde(markup, u"text"_s)->property("textFormat").toInt(), int(Qt::PlainText));

    // "Rundgang starten" asks the shell for the practice dictation.
    QSignalSpy uebung(hub, SIGNAL(uebungGewuenscht()));
    buehne.klicke(buehne.teil(u"rundgang"_s));
    EXPECT_EQ(uebung.size(), 1);
}

// Dictations while the page shows: each row comes in at the top, the first of the day under a new
// "Heute" header, the next above it under the same header; the rows already there stay as they are
// (the list is not built anew), and the words tile counts the new words.
TEST_F(DiktatSeiteTest, NewDictationsComeInAtTheTopUnderTodaysHeader)
{
    const QDate heute = QDate::currentDate();
    const QDateTime gestern(heute.addDays(-1), QTime(12, 0));
    store.setHistory(
        {eintrag(gestern, u"Gestern diktiert"_s, u"Firefox"_s), eintrag(gestern.addDays(-6), u"Vor einer Woche"_s)});
    ASSERT_NE(zeigeHub(), nullptr);
    ASSERT_TRUE(wartet([&] { return imFenster(u"diktatSeite"_s) != nullptr; }));
    const QLocale de(QLocale::German, QLocale::Germany);
    const auto datum = [&](QDate tag) { return de.toString(tag, u"d. MMMM"_s).toUpper(); };
    const QString heuteKopf = u"Heute, "_s + datum(heute);
    const QString gesternKopf = u"Gestern, "_s + datum(heute.addDays(-1));
    EXPECT_EQ(sichtbareKoepfe(), (QStringList{gesternKopf, datum(heute.addDays(-7))}));
    const HistoryItem gesternEintrag = store.history().at(0);
    const QPointer<QQuickItem> gesternZeile = buehne.teil(zeilenName(gesternEintrag));

    QList<HistoryItem> neue;
    for (const QString& text : {u"Erstes heute"_s, u"Zweites heute"_s}) {
        const HistoryItem neu = eintrag(QDateTime::currentDateTime(), text, u"Kate"_s);
        store.addHistory(neu);
        ASSERT_TRUE(wartet([&] { return imFenster(zeilenName(neu)) != nullptr; })) << text.toStdString();
        neue.prepend(neu);
        EXPECT_EQ(sichtbareKoepfe(), (QStringList{heuteKopf, gesternKopf, datum(heute.addDays(-7))}));
        // Top to bottom: today's header, the new rows newest first, yesterday's header and row.
        QList<qreal> folge{oben(u"tag_"_s + heuteKopf)};
        for (const HistoryItem& item : std::as_const(neue))
            folge.append(oben(zeilenName(item)));
        folge << oben(u"tag_"_s + gesternKopf) << oben(zeilenName(gesternEintrag));
        EXPECT_TRUE(std::is_sorted(folge.cbegin(), folge.cend())
                    && std::adjacent_find(folge.cbegin(), folge.cend()) == folge.cend())
            << text.toStdString();
        EXPECT_EQ(Buehne::finde(buehne.teil(zeilenName(neu)), u"text"_s)->property("text").toString(), text);
    }
    EXPECT_FALSE(gesternZeile.isNull());
    EXPECT_EQ(Buehne::finde(buehne.teil(u"kachel_2"_s), u"wert"_s)->property("text").toString(), u"9"_s);
}

// A long history replaced, scrolled to its end while dictations come in at the top, then back and
// down again: every row in view stands under the header of its own day at each step (the list takes
// up the headers it made before, and each must show its new day).
TEST_F(DiktatSeiteTest, EveryRowStandsUnderItsDayAfterResetsScrollsAndNewDictations)
{
    QList<HistoryItem> verlauf;
    const QDateTime mittag(QDate::currentDate(), QTime(12, 0));
    for (int tag = 1; tag <= 12; ++tag) {
        for (int i = 0; i < 5; ++i)
            verlauf.append(eintrag(mittag.addDays(-tag).addSecs(-600 * i), u"Tag %1, Nummer %2"_s.arg(tag).arg(i)));
    }
    QList<HistoryItem> frueher = verlauf;
    for (HistoryItem& item : frueher)
        item.date = item.date.addDays(-3);
    store.setHistory(frueher);
    ASSERT_NE(zeigeHub(), nullptr);
    QQuickItem* seite = nullptr;
    ASSERT_TRUE(wartet([&] { return (seite = imFenster(u"diktatSeite"_s)) != nullptr; }));
    const auto pruefen = [&](const char* wo) {
        SCOPED_TRACE(wo);
        return zeilenUnterIhremTag();
    };
    EXPECT_FALSE(pruefen("at the top").isEmpty());
    store.setHistory(verlauf);
    EXPECT_FALSE(pruefen("replaced").isEmpty());

    QMetaObject::invokeMethod(seite, "positionViewAtEnd");
    const QStringList unten = pruefen("at the end");
    ASSERT_FALSE(unten.isEmpty());
    EXPECT_EQ(unten.last(), zeilenName(verlauf.last()));
    for (int i = 0; i < 3; ++i) {
        store.addHistory(eintrag(QDateTime::currentDateTime(), u"Neu %1"_s.arg(i), u"Kate"_s));
        ASSERT_TRUE(wartet([&] { return store.history().size() == verlauf.size() + i + 1; }));
        pruefen("a dictation while at the end");
    }
    QMetaObject::invokeMethod(seite, "positionViewAtBeginning");
    const QStringList oben = pruefen("back at the top");
    ASSERT_GE(oben.size(), 4);
    EXPECT_EQ(oben.mid(0, 4), (QStringList{zeilenName(store.history().at(0)), zeilenName(store.history().at(1)),
                                           zeilenName(store.history().at(2)), zeilenName(verlauf.first())}));
    QMetaObject::invokeMethod(seite, "positionViewAtEnd");
    EXPECT_EQ(pruefen("at the end again").last(), zeilenName(verlauf.last()));
}

// Dictations while the page is scrolled down a little, by the wheel or by the list's position
// set, then back up: every row stands under its own day's header, and each day has one header,
// in every order of scrolling, new dictations and edits.
TEST_F(DiktatSeiteTest, OneHeaderPerDayWhenDictationsComeWhileScrolledDown)
{
    QList<HistoryItem> verlauf;
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QDateTime heute(jetzt.date(), QTime(0, 30));
    for (int i = 0; i < 3; ++i)
        verlauf.append(eintrag(std::max(heute, jetzt.addSecs(-600 * (i + 1))), u"Heute %1"_s.arg(i)));
    for (int tag = 1; tag <= 6; ++tag) {
        for (int i = 0; i < 4; ++i)
            verlauf.append(eintrag(heute.addDays(-tag).addSecs(-600 * i), u"Tag %1, Nummer %2"_s.arg(tag).arg(i)));
    }
    store.setHistory(verlauf);
    ASSERT_NE(zeigeHub(), nullptr);
    QQuickItem* seite = nullptr;
    ASSERT_TRUE(wartet([&] { return (seite = imFenster(u"diktatSeite"_s)) != nullptr; }));
    const auto pruefen = [&](const std::string& wo) {
        SCOPED_TRACE(wo);
        return zeilenUnterIhremTag();
    };
    const auto diktieren = [&](const QString& text) {
        const qsizetype vorher = store.history().size();
        store.addHistory(eintrag(QDateTime::currentDateTime(), text, u"Kate"_s));
        return wartet([&] { return store.history().size() == vorher + 1; });
    };
    const auto obenAn = [&](const std::string& wo) {
        const QStringList zeilen = pruefen(wo);
        ASSERT_FALSE(zeilen.isEmpty());
        EXPECT_EQ(zeilen.first(), zeilenName(store.history().first())) << wo;
    };
    ASSERT_FALSE(pruefen("at the top").isEmpty());

    // By the wheel: two notches down, a dictation, two notches up; twice.
    for (int runde = 1; runde <= 2; ++runde) {
        const std::string wo = "wheel, round " + std::to_string(runde);
        ASSERT_NO_FATAL_FAILURE(rollen(seite, -2));
        ASSERT_GT(seite->property("contentY").toReal() - seite->property("originY").toReal(), 0);
        pruefen(wo + ", scrolled down");
        ASSERT_TRUE(diktieren(u"Neu beim Rollen %1"_s.arg(runde)));
        pruefen(wo + ", a dictation while scrolled down");
        ASSERT_NO_FATAL_FAILURE(rollen(seite, 2));
        pruefen(wo + ", two notches back up");
        // The new rows came in above what showed, which stays in place: further up to them.
        for (int kerbe = 0; kerbe < 20 && !seite->property("atYBeginning").toBool(); ++kerbe)
            ASSERT_NO_FATAL_FAILURE(rollen(seite, 1));
        obenAn(wo + ", back at the top");
    }

    // By the list's position, a little and further down, with an edit in between.
    for (const qreal weit : {150.0, 400.0, 900.0}) {
        const std::string wo = "down by " + std::to_string(int(weit));
        const qreal anfang = seite->property("originY").toReal();
        seite->setProperty("contentY", anfang + weit);
        pruefen(wo);
        ASSERT_TRUE(diktieren(u"Neu bei %1"_s.arg(weit)));
        pruefen(wo + ", a dictation");
        store.updateCleaned(store.history().at(1).id, u"Bearbeitet bei %1"_s.arg(weit));
        pruefen(wo + ", an edit");
        seite->setProperty("contentY", seite->property("originY").toReal());
        obenAn(wo + ", back at the top");
    }

    // The history read anew (another store's, the history deleted and filled again), then the
    // wheel once more.
    store.setHistory(store.history());
    pruefen("read anew");
    ASSERT_NO_FATAL_FAILURE(rollen(seite, -2));
    ASSERT_TRUE(diktieren(u"Neu nach dem Lesen"_s));
    for (int kerbe = 0; kerbe < 20 && !seite->property("atYBeginning").toBool(); ++kerbe)
        ASSERT_NO_FATAL_FAILURE(rollen(seite, 1));
    obenAn("read anew, back at the top");
}

TEST_F(DiktatSeiteTest, HoverOffersTheCopyOfTheWholeTextAndAClickOpensTheSheet)
{
    store.setHistory(dreiTage());
    ASSERT_NE(zeigeHub(), nullptr);
    ASSERT_TRUE(wartet([&] { return imFenster(u"diktatSeite"_s) != nullptr; }));
    const HistoryItem erste = store.history().at(0);
    QQuickItem* zeile = buehne.teil(u"zeile_"_s + erste.id.toString(QUuid::WithoutBraces));
    // The copy button is there only while the pointer is over the row.
    const auto kopierknopf = [&] {
        QQuickItem* knopf = Buehne::finde(zeile, u"kopieren"_s);
        return knopf && knopf->isVisible() ? knopf : nullptr;
    };
    buehne.wegBewegen();
    ASSERT_TRUE(wartet([&] { return kopierknopf() == nullptr; }));

    buehne.zeigeAuf(zeile);
    ASSERT_TRUE(wartet([&] { return kopierknopf() != nullptr; }));
    QQuickItem* kopieren = kopierknopf();
    QGuiApplication::clipboard()->setText(u"vorher"_s);
    buehne.klicke(kopieren);
    ASSERT_TRUE(wartet([&] { return QGuiApplication::clipboard()->text() == erste.cleaned; }));
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->formats(), QStringList{u"text/plain"_s});
    EXPECT_EQ(imFenster(u"blatt"_s), nullptr); // the copy opens nothing
    buehne.wegBewegen();
    ASSERT_TRUE(wartet([&] { return kopierknopf() == nullptr; }));

    // A click on the row opens the sheet of that entry.
    buehne.klicke(Buehne::finde(zeile, u"text"_s));
    QPointer<QQuickItem> blatt;
    ASSERT_TRUE(wartet([&] {
        blatt = imFenster(u"textfeld"_s);
        return blatt && blatt->isVisible();
    }));
    EXPECT_EQ(blatt->property("text").toString(), erste.cleaned);
    EXPECT_EQ(imFenster(u"titel"_s)->property("text").toString(), u"Kate"_s);
    EXPECT_FALSE(imFenster(u"agentMarke"_s)->isVisible());
    EXPECT_TRUE(imFenster(u"roh"_s)->isVisible());
    EXPECT_EQ(imFenster(u"roh"_s)->property("text").toString(), erste.raw);
    // No recording: listening is off and drawn faint.
    EXPECT_FALSE(imFenster(u"anhoeren"_s)->isEnabled());
    EXPECT_DOUBLE_EQ(imFenster(u"anhoeren"_s)->opacity(), 0.4);
    EXPECT_EQ(imFenster(u"neu"_s)->property("text").toString(), u"Neu generieren"_s);

    // The sheet's copy takes the field as it stands.
    blatt->setProperty("text", u"Bearbeitet,\nnoch nicht gespeichert"_s);
    buehne.klicke(imFenster(u"blattKopieren"_s));
    ASSERT_TRUE(wartet([&] { return QGuiApplication::clipboard()->text() == u"Bearbeitet,\nnoch nicht gespeichert"_s; }));
}

TEST_F(DiktatSeiteTest, AnEditClosedWithEscapeLandsInTheHistoryFileOnce)
{
    store.setHistory(dreiTage());
    ASSERT_NE(zeigeHub(), nullptr);
    ASSERT_TRUE(wartet([&] { return imFenster(u"diktatSeite"_s) != nullptr; }));
    const HistoryItem dritte = store.history().at(2);
    buehne.klicke(Buehne::finde(buehne.teil(u"zeile_"_s + dritte.id.toString(QUuid::WithoutBraces)), u"text"_s));
    QPointer<QQuickItem> feld;
    ASSERT_TRUE(wartet([&] {
        feld = imFenster(u"textfeld"_s);
        return feld && feld->isVisible();
    }));
    QSignalSpy verlauf(&store, &DataStore::historyChanged);
    buehne.klicke(feld);
    QTest::keyClick(&buehne.fenster(), Qt::Key_End, Qt::ControlModifier);
    for (const QChar zeichen : u" und heute"_s)
        QTest::keyClick(&buehne.fenster(), zeichen.toLatin1());
    EXPECT_EQ(feld->property("text").toString(), u"Gestern diktiert und heute"_s);
    QTest::keyClick(&buehne.fenster(), Qt::Key_Escape);
    ASSERT_TRUE(wartet([&] { return feld.isNull() || !feld->isVisible(); }));
    ASSERT_TRUE(wartet([&] { return imFenster(u"blatt"_s) == nullptr; }));
    EXPECT_EQ(verlauf.size(), 1);
    EXPECT_EQ(store.history().at(2).cleaned, u"Gestern diktiert und heute"_s);
    EXPECT_TRUE(TempHome::read(home.data(u"history.json"_s)).contains("Gestern diktiert und heute"));
}

TEST_F(DiktatSeiteTest, TheEmptyHistoryNamesTheDictationKey)
{
    ASSERT_NE(zeigeHub(), nullptr);
    ASSERT_TRUE(wartet([&] { return imFenster(u"diktatSeite"_s) != nullptr; }));
    EXPECT_TRUE(buehne.teil(u"leer"_s)->isVisible());
    EXPECT_EQ(buehne.teil(u"taste"_s)->property("text").toString(), app.config().dictationShortcut.label());
    EXPECT_EQ(buehne.teil(u"kachel_1"_s)->property("visible").toBool(), true);
    EXPECT_EQ(Buehne::finde(buehne.teil(u"kachel_0"_s), u"unter"_s)->property("text").toString(), u"leg einfach los"_s);
    EXPECT_EQ(Buehne::finde(buehne.teil(u"kachel_1"_s), u"wert"_s)->property("text").toString(), u"0 min"_s);
}

// A take that failed kept its recording but has no text: its row says so instead of showing an
// empty line. Scrolled down, the rows pass under a band of the ground behind the header buttons,
// not under the bare buttons; at the top there is none.
TEST_F(DiktatSeiteTest, AFailedTakeSaysSoAndScrolledRowsPassUnderABandBehindTheHeaderButtons)
{
    QList<HistoryItem> verlauf;
    const QDateTime mittag(QDate::currentDate(), QTime(12, 0));
    for (int i = 0; i < 30; ++i)
        verlauf.append(eintrag(mittag.addSecs(-600 * i), u"Diktat Nummer %1"_s.arg(i)));
    HistoryItem fehlgeschlagen = eintrag(mittag.addSecs(60), QString());
    fehlgeschlagen.raw.clear();
    fehlgeschlagen.audioFile = fehlgeschlagen.id.toString(QUuid::WithoutBraces).toUpper() + u".wav"_s;
    TempHome::write(QDir(DataStore::audioDirectory()).filePath(fehlgeschlagen.audioFile), "RIFF");
    // One whose recording is gone, with what failed as the history file keeps it.
    HistoryItem ohneTon = eintrag(mittag.addSecs(90), QString());
    ohneTon.raw.clear();
    QJsonObject json = ohneTon.toJson();
    json.insert(u"error"_s, u"Die Adresse des Dienstes ist nicht eingerichtet oder ungültig."_s);
    ohneTon = HistoryItem::fromJson(json).value();
    verlauf.prepend(fehlgeschlagen);
    verlauf.prepend(ohneTon);
    store.setHistory(verlauf);
    ASSERT_NE(zeigeHub(), nullptr);
    QQuickItem* seite = nullptr;
    ASSERT_TRUE(wartet([&] { return (seite = imFenster(u"diktatSeite"_s)) != nullptr; }));

    QQuickItem* text = Buehne::finde(buehne.teil(zeilenName(fehlgeschlagen)), u"text"_s);
    EXPECT_EQ(text->property("text").toString(), u"Nicht erkannt — öffnen, um es erneut zu versuchen"_s);
    EXPECT_TRUE(text->property("font").value<QFont>().italic());
    EXPECT_EQ(Buehne::finde(buehne.teil(zeilenName(verlauf.at(2))), u"text"_s)->property("font").value<QFont>().italic(),
              false);
    EXPECT_EQ(Buehne::finde(buehne.teil(zeilenName(ohneTon)), u"text"_s)->property("text").toString(),
              u"Die Adresse des Dienstes ist nicht eingerichtet oder ungültig — zu dieser Aufnahme gibt es keine "
              u"Tondatei mehr"_s);

    // A row without text offers no copy; one with text does.
    const auto kopierknopf = [&](const HistoryItem& item) {
        QQuickItem* knopf = Buehne::finde(buehne.teil(zeilenName(item)), u"kopieren"_s);
        return knopf && knopf->isVisible() ? knopf : nullptr;
    };
    for (const HistoryItem& item : {ohneTon, fehlgeschlagen}) {
        QQuickItem* zeile = buehne.teil(zeilenName(item));
        buehne.zeigeAuf(zeile);
        ASSERT_TRUE(wartet([&] { return zeile->property("schwebt").toBool(); }));
        EXPECT_EQ(kopierknopf(item), nullptr);
    }
    buehne.zeigeAuf(buehne.teil(zeilenName(verlauf.at(2))));
    EXPECT_TRUE(wartet([&] { return kopierknopf(verlauf.at(2)) != nullptr; }));

    // Its sheet says at once what failed and that it cannot be tried again; there is nothing to copy.
    buehne.klicke(Buehne::finde(buehne.teil(zeilenName(ohneTon)), u"text"_s));
    QPointer<QQuickItem> meldung;
    ASSERT_TRUE(wartet([&] {
        meldung = imFenster(u"meldung"_s);
        return meldung && meldung->isVisible();
    }));
    EXPECT_EQ(meldung->property("text").toString(), u"Die Adresse des Dienstes ist nicht eingerichtet oder ungültig. "
                                                     u"Zu dieser Aufnahme gibt es keine Tondatei mehr."_s);
    EXPECT_FALSE(imFenster(u"neu"_s)->isEnabled());
    EXPECT_FALSE(imFenster(u"blattKopieren"_s)->isEnabled());
    QDir().mkpath(QStringLiteral(VELMORA_BILDER_STANDARD));
    buehne.bild().save(QStringLiteral(VELMORA_BILDER_STANDARD "/diktat-fehlgeschlagen-blatt.png"));
    buehne.klicke(imFenster(u"schliessen"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"blatt"_s) == nullptr; }));
    QDir().mkpath(QStringLiteral(VELMORA_BILDER_STANDARD));
    buehne.bild().save(QStringLiteral(VELMORA_BILDER_STANDARD "/diktat-fehlgeschlagen.png"));

    QQuickItem* band = buehne.teil(u"kopfGrund"_s);
    EXPECT_FALSE(band->isVisible());
    QMetaObject::invokeMethod(seite, "positionViewAtIndex", Q_ARG(int, 12), Q_ARG(int, 1 /* ListView.Beginning */));
    buehne.ordnen();
    ASSERT_TRUE(wartet([&] { return band->isVisible(); }));
    QQuickItem* kopf = buehne.teil(u"kopf"_s);
    const QRectF knoepfe = kopf->mapRectToScene(kopf->boundingRect());
    const QRectF grund = band->mapRectToScene(band->boundingRect());
    EXPECT_TRUE(grund.contains(knoepfe));
    // Above the page: the band is drawn over the rows, below the buttons.
    EXPECT_GT(band->z() + 0.5, 0);
    EXPECT_LT(band->parentItem()->childItems().indexOf(band), band->parentItem()->childItems().indexOf(kopf));
    EXPECT_GT(band->parentItem()->childItems().indexOf(band),
              band->parentItem()->childItems().indexOf(buehne.teil(u"stapel"_s)));
    QDir().mkpath(QStringLiteral(VELMORA_BILDER_STANDARD));
    buehne.bild().save(QStringLiteral(VELMORA_BILDER_STANDARD "/diktat-gerollt.png"));
}
