// The hub's two notes pages on a real window under Xvfb, reached through the real hub's sidebar,
// over the program's shared notes store, note-taker and user defaults in a home of the run, the
// loopback peer for summaries, and a calendar watcher over a calendar the test fills: search and
// clear, summaries, sheets that save when they close or the hub closes under them, the scratch
// notes' switches, and today's meetings strip in its four states. Each with a picture for people
// to look at.
#include "../shell/Bilder.h"
#include "../shell/Buehne.h"

#include "core/DataStore.h"
#include "core/NotizStore.h"
#include "core/UserDefaults.h"
#include "meetings/KalenderWache.h"
#include "notes/HeuteMeetingsModell.h"
#include "notes/ZettelModell.h"
#include "service/DienstTest.h"
#include "session/Mitteilungen.h"
#include "shell/AppState.h"
#include "support/TestZeitgeber.h"
#include "support/Warnungen.h"

#include "TestKalender.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QKeyEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// The run's home: the program's one user-defaults file is made inside it at once.
class NotizSeitenHeim : public TempHomeFuerDenLauf
{
public:
    void SetUp() override
    {
        TempHomeFuerDenLauf::SetUp();
        UserDefaults::geteilt();
    }
};
[[maybe_unused]] const auto* const notizSeitenHeim = ::testing::AddGlobalTestEnvironment(new NotizSeitenHeim);

const QTimeZone seitenZone(QByteArrayLiteral("Europe/Berlin"));

class NotizSeitenView : public DienstTest
{
protected:
    NotizSeitenView()
    {
        anmelden();
        // Every key starts absent, the shared store empty.
        for (const auto key : {DefaultsKey::kalenderErinnern, DefaultsKey::kalenderZugriff, DefaultsKey::zettelInLeiste,
                               DefaultsKey::zettelKurzbefehl})
            UserDefaults::geteilt()->entfernen(key);
        NotizStore::geteilt()->setNotizen({});
        HeuteMeetingsModell::standardUhr = {zeit, [this] { return jetzt(); }};
        app.setKalender(&wache);
    }
    ~NotizSeitenView() override
    {
        app.setKalender(nullptr);
        HeuteMeetingsModell::standardUhr = {};
    }

    QDateTime jetzt() const { return beginn.addMSecs(zeit->jetzt().count()); }

    /// The hub, on the page chosen in its sidebar.
    QQuickItem* seite(const QString& name)
    {
        if (!buehne.ansicht()) {
            if (!buehne.zeige(u"HubView"_s, {{u"app"_s, QVariant::fromValue(&app)}}, u"Hub"_s))
                return nullptr;
        }
        buehne.klicke(buehne.teil(u"punkt_"_s + name));
        QQuickItem* gezeigt = nullptr;
        wartet([&] {
            gezeigt = qvariant_cast<QQuickItem*>(buehne.teil(u"stapel"_s)->property("currentItem"));
            return gezeigt && gezeigt->objectName() == name + u"Seite"_s && gezeigt->opacity() == 1.0;
        });
        return gezeigt;
    }
    /// An item of the window with this objectName, also in an open sheet; rows a list replaced are gone.
    QQuickItem* imFenster(const QString& name)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Buehne::finde(buehne.fenster().contentItem(), name);
    }
    bool sichtbar(const QString& name)
    {
        buehne.ordnen();
        QQuickItem* item = imFenster(name);
        return item && item->isVisible();
    }
    void bild(const QString& name)
    {
        buehne.ordnen();
        QDir().mkpath(bilder::ordner());
        bilder::speichere(buehne.bild(), name);
    }
    /// Types into the item with this name (in the open sheet when there is one, else in the page).
    void tippe(const QString& name, const QString& text)
    {
        QQuickItem* blatt = imFenster(u"blattAnsicht"_s);
        QQuickItem* feld = blatt ? Buehne::finde(blatt, name) : imFenster(name);
        ASSERT_NE(feld, nullptr) << name.toStdString();
        buehne.klicke(feld);
        feld->forceActiveFocus();
        feld->setProperty("cursorPosition", feld->property("length"));
        for (const QChar zeichen : text) {
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
            QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(zeichen));
            QCoreApplication::sendEvent(&buehne.fenster(), &druck);
            QCoreApplication::sendEvent(&buehne.fenster(), &los);
        }
        buehne.ordnen();
    }
    static Notiz gespeichert(const QUuid& id)
    {
        for (const Notiz& n : NotizStore::geteilt()->notizen()) {
            if (n.id == id)
                return n;
        }
        return {};
    }
    static Notiz ablegen(const QString& titel, const QString& mitschrift, const QString& art = u"mitschrift"_s)
    {
        Notiz n = NotizStore::geteilt()->neu(art);
        n.titel = titel;
        n.mitschrift = mitschrift;
        NotizStore::geteilt()->aktualisieren(n);
        return n;
    }
    QString zeilenName(const Notiz& n, const QString& vorsatz = u"zeile_"_s) const
    {
        return vorsatz + n.id.toString(QUuid::WithoutBraces);
    }

    const QDateTime beginn{QDate(2026, 3, 3), QTime(10, 0), seitenZone};
    std::shared_ptr<TestZeitgeber> zeit = std::make_shared<TestZeitgeber>();
    std::shared_ptr<TestKalender> quelle = std::make_shared<TestKalender>();
    KalenderWache wache{KalenderWache::Teile{.quelle = quelle,
                                             .karte = nullptr,
                                             .defaults = UserDefaults::geteilt(),
                                             .zeit = zeit,
                                             .schreiber = nullptr,
                                             .jetzt = [this] { return jetzt(); },
                                             .zone = seitenZone}};
    DataStore store;
    AppState app{AppConfig{}, &store, nullptr};
    Buehne buehne;
};

} // namespace

TEST_F(NotizSeitenView, MeetingNotesSearchSummariesAndASheetThatSavesWhenItCloses)
{
    QQuickItem* const mitschreiber = seite(u"mitschreiber"_s);
    ASSERT_NE(mitschreiber, nullptr);
    EXPECT_TRUE(sichtbar(u"leerText"_s));
    bild(u"mitschreiber-leer"_s);

    const Notiz aerger = ablegen(u"Vertrieb"_s, u"wir reden über den ärger mit dem budget"_s);
    const Notiz planung = ablegen(u"Planung"_s, u""_s);
    ablegen(u"Zettel mit Ärger"_s, u"ärger"_s, u"zettel"_s);
    EXPECT_FALSE(sichtbar(u"leerText"_s));
    ASSERT_TRUE(sichtbar(zeilenName(aerger)));
    ASSERT_TRUE(sichtbar(zeilenName(planung)));
    EXPECT_EQ(Buehne::finde(imFenster(u"gruppe_0"_s), u"tagName"_s)->property("text").toString().left(7), u"HEUTE, "_s);
    EXPECT_TRUE(Buehne::finde(imFenster(zeilenName(planung)), u"keineMitschrift"_s)->isVisible());

    // Search: capitals find the lower-case transcript; spaces only show everything and the clear button.
    tippe(u"suche"_s, u"ÄRGER"_s);
    EXPECT_TRUE(sichtbar(zeilenName(aerger)));
    EXPECT_FALSE(sichtbar(zeilenName(planung)));
    bild(u"mitschreiber-suche"_s);
    buehne.klicke(imFenster(u"sucheLeeren"_s));
    EXPECT_FALSE(sichtbar(u"sucheLeeren"_s));
    EXPECT_TRUE(sichtbar(zeilenName(planung)));
    tippe(u"suche"_s, u"   "_s);
    EXPECT_TRUE(sichtbar(u"sucheLeeren"_s));
    EXPECT_TRUE(sichtbar(zeilenName(planung)));
    buehne.klicke(imFenster(u"sucheLeeren"_s));

    // "Zusammenfassung erzeugen" through the shared note-taker and the peer: the marker turns green.
    m_peer.antworte(u"/api/llm"_s, PeerAntwort::json(200, R"({"text":"Budget beschlossen."})"));
    buehne.klicke(Buehne::finde(imFenster(zeilenName(aerger)), u"erzeugen"_s));
    ASSERT_TRUE(wartet([&] { return gespeichert(aerger.id).zusammenfassung == u"Budget beschlossen."_s; }));
    EXPECT_TRUE(Buehne::finde(imFenster(zeilenName(aerger)), u"fertig"_s)->isVisible());
    bild(u"mitschreiber-liste"_s);

    // A row opens its sheet; Escape closes it, and what was typed is saved.
    buehne.klicke(Buehne::finde(imFenster(zeilenName(planung)), u"titel"_s));
    ASSERT_TRUE(wartet([&] { return sichtbar(u"blattAnsicht"_s); }))
        << "the note to open: \"" << mitschreiber->property("offen").toString().toStdString() << '"';
    tippe(u"titel"_s, u" 2026"_s);
    bild(u"mitschreiber-blatt"_s);
    QTest::keyClick(&buehne.fenster(), Qt::Key_Escape);
    ASSERT_TRUE(wartet([&] { return !sichtbar(u"blattAnsicht"_s); }));
    EXPECT_EQ(gespeichert(planung.id).titel, u"Planung 2026"_s);

    // "Neue Notiz": listed at once as "Ohne Titel"; typed into, then the hub window closes under it.
    const int vorher = int(NotizStore::geteilt()->notizen().size());
    buehne.klicke(imFenster(u"neu"_s));
    ASSERT_TRUE(wartet([&] { return sichtbar(u"blattAnsicht"_s); }));
    ASSERT_EQ(int(NotizStore::geteilt()->notizen().size()), vorher + 1);
    const Notiz neu = NotizStore::geteilt()->notizen().first();
    EXPECT_EQ(Buehne::finde(imFenster(zeilenName(neu)), u"titel"_s)->property("text").toString(), u"Ohne Titel"_s);
    tippe(u"titel"_s, u"Kundentermin"_s);
    buehne.fenster().close();
    EXPECT_EQ(gespeichert(neu.id).titel, u"Kundentermin"_s);
}

TEST_F(NotizSeitenView, ScratchNotesNewEmptyLeavesNoRowAndTheSwitchesWriteTheirKeys)
{
    ASSERT_NE(seite(u"notizzettel"_s), nullptr);
    ablegen(u"Meeting"_s, u""_s);
    EXPECT_TRUE(sichtbar(u"leerText"_s));
    EXPECT_FALSE(UserDefaults::geteilt()->istGesetzt(DefaultsKey::zettelInLeiste));
    bild(u"notizzettel-leer"_s);

    // New, closed with the close button without typing: no row, and the note is gone from the store.
    buehne.klicke(imFenster(u"neuBeginnen"_s));
    ASSERT_TRUE(wartet([&] { return sichtbar(u"blattAnsicht"_s); }));
    const Notiz leer = NotizStore::geteilt()->notizen().first();
    EXPECT_EQ(leer.art, u"zettel"_s);
    bild(u"zettel-blatt-leer"_s);
    buehne.klicke(Buehne::finde(imFenster(u"blattAnsicht"_s), u"schliessen"_s));
    ASSERT_TRUE(wartet([&] { return !sichtbar(u"blattAnsicht"_s); }));
    EXPECT_TRUE(gespeichert(leer.id).id != leer.id);
    EXPECT_TRUE(sichtbar(u"leerText"_s));

    // New, text typed, Escape: stored without a title; the row shows the text's first line. The new
    // note's sheet has the keyboard in its title as it opens.
    buehne.klicke(imFenster(u"plus"_s));
    ASSERT_TRUE(wartet([&] { return sichtbar(u"blattAnsicht"_s); }));
    EXPECT_TRUE(wartet([&] { return Buehne::finde(imFenster(u"blattAnsicht"_s), u"titel"_s)->hasActiveFocus(); }));
    const Notiz zettel = NotizStore::geteilt()->notizen().first();
    tippe(u"text"_s, u"Milch, Brot"_s);
    bild(u"zettel-blatt"_s);
    QTest::keyClick(&buehne.fenster(), Qt::Key_Escape);
    ASSERT_TRUE(wartet([&] { return !sichtbar(u"blattAnsicht"_s); }));
    EXPECT_EQ(gespeichert(zettel.id).gedanken, u"Milch, Brot"_s);
    EXPECT_EQ(gespeichert(zettel.id).titel, QString());
    EXPECT_EQ(Buehne::finde(imFenster(zeilenName(zettel, u"zettel_"_s)), u"titel"_s)->property("text").toString(),
              u"Milch, Brot"_s);
    bild(u"notizzettel-liste"_s);

    // The idle bar's switch and the shortcut write their keys only when flipped.
    EXPECT_FALSE(UserDefaults::geteilt()->istGesetzt(DefaultsKey::zettelKurzbefehl));
    buehne.klicke(imFenster(u"inLeiste"_s));
    EXPECT_TRUE(UserDefaults::geteilt()->istGesetzt(DefaultsKey::zettelInLeiste));
    EXPECT_FALSE(UserDefaults::geteilt()->schalter(DefaultsKey::zettelInLeiste));
    buehne.klicke(imFenster(u"kurzbefehl"_s));
    EXPECT_FALSE(UserDefaults::geteilt()->schalter(DefaultsKey::zettelKurzbefehl));
    EXPECT_EQ(imFenster(u"kurzZustand"_s)->property("name").toString(), u"circle"_s);

    // A row's trash deletes at once.
    buehne.klicke(Buehne::finde(imFenster(zeilenName(zettel, u"zettel_"_s)), u"loeschen"_s));
    EXPECT_TRUE(sichtbar(u"leerText"_s));
}

TEST_F(NotizSeitenView, TodaysMeetingsConnectTickAndOfferMitschreiben)
{
    quelle->liste = {TestKalender::besprechung(u"Wochenplanung"_s, jetzt(), -5, 25),
                     TestKalender::besprechung(u"Retro"_s, jetzt(), -10, 60),
                     TestKalender::besprechung(
                         u"Kundentermin mit einem sehr langen Titel, der nicht in eine Zeile passt"_s, jetzt(), 1, 40),
                     TestKalender::besprechung(u"Frühstück"_s, jetzt(), -120, -60)};
    ASSERT_NE(seite(u"mitschreiber"_s), nullptr);
    ASSERT_TRUE(sichtbar(u"heute_verbinden"_s));
    EXPECT_EQ(imFenster(u"tafelTitel"_s)->property("text").toString(), u"Keine Meetings gefunden"_s);
    // The panel stands centred in the page's full width: its title, text and button alike.
    const auto mitte = [&](const QString& name) {
        QQuickItem* item = imFenster(name);
        return item->mapToScene(QPointF(item->width() / 2, 0)).x();
    };
    for (const QString& teil : {u"tafelTitel"_s, u"tafelText"_s, u"verbinden"_s})
        EXPECT_NEAR(mitte(teil), mitte(u"heuteMeetings"_s), 1.0) << teil.toStdString();
    EXPECT_NEAR(imFenster(u"heuteMeetings"_s)->width(), imFenster(u"tabs"_s)->width(), 1.0);
    bild(u"heute-verbinden"_s);

    buehne.klicke(imFenster(u"verbinden"_s));
    ASSERT_TRUE(wartet([&] { return sichtbar(u"heute_liste"_s); }));
    EXPECT_TRUE(UserDefaults::geteilt()->schalter(DefaultsKey::kalenderErinnern));
    QQuickItem* spaeter = imFenster(u"termin_3"_s);
    ASSERT_NE(spaeter, nullptr);
    EXPECT_FALSE(Buehne::finde(spaeter, u"punkt"_s)->isVisible());
    EXPECT_TRUE(Buehne::finde(imFenster(u"termin_1"_s), u"mitschreiben"_s)->isVisible());
    EXPECT_TRUE(Buehne::finde(imFenster(u"termin_2"_s), u"mitschreiben"_s)->isVisible());
    bild(u"heute-liste"_s);

    // A tick turns the upcoming meeting running.
    zeit->vorspulen(60.0);
    buehne.ordnen();
    EXPECT_TRUE(Buehne::finde(imFenster(u"termin_3"_s), u"punkt"_s)->isVisible());

    QSignalSpy bitte(Mitteilungen::geteilt(), &Mitteilungen::meetingNotiz);
    buehne.klicke(Buehne::finde(imFenster(u"termin_1"_s), u"mitschreiben"_s));
    EXPECT_EQ(bitte.size(), 1);

    // No meeting left today: the empty day.
    quelle->liste.clear();
    zeit->vorspulen(60.0);
    ASSERT_TRUE(sichtbar(u"heute_leer"_s));
    EXPECT_EQ(imFenster(u"tafelText"_s)->property("text").toString(), u"Heute steht keine Besprechung an"_s);
    EXPECT_NEAR(mitte(u"tafelText"_s), mitte(u"heuteMeetings"_s), 1.0);
    bild(u"heute-leer"_s);
}

TEST_F(NotizSeitenView, ARefusedConnectShowsTheRefusedPanelUntilThePageIsLeft)
{
    quelle->antwortet = false;
    ASSERT_NE(seite(u"mitschreiber"_s), nullptr);
    buehne.klicke(imFenster(u"verbinden"_s));
    ASSERT_TRUE(wartet([&] { return sichtbar(u"heute_abgelehnt"_s); }));
    EXPECT_EQ(imFenster(u"tafelTitel"_s)->property("text").toString(), u"Kalender nicht erreichbar"_s);
    EXPECT_FALSE(sichtbar(u"verbinden"_s));
    EXPECT_FALSE(UserDefaults::geteilt()->schalter(DefaultsKey::kalenderErinnern));
    bild(u"heute-abgelehnt"_s);

    ASSERT_NE(seite(u"notizzettel"_s), nullptr);
    ASSERT_NE(seite(u"mitschreiber"_s), nullptr);
    EXPECT_TRUE(sichtbar(u"heute_verbinden"_s));
}

TEST_F(NotizSeitenView, TheScratchNoteWindowsViewSavesByItsCloseButtonAndAsksToClose)
{
    const Warnungen warnungen;
    Notiz notiz = NotizStore::geteilt()->neu(u"zettel"_s);
    notiz.titel = u"Einkauf"_s;
    notiz.gedanken = u"Milch\nBrot\n<b>Käse</b>"_s;
    NotizStore::geteilt()->aktualisieren(notiz);
    ZettelModell modell(notiz.id, NotizStore::geteilt());
    QQuickItem* ansicht = buehne.zeige(u"ZettelFenster"_s, {{u"modell"_s, QVariant::fromValue(&modell)}}, u"Notes"_s);
    ASSERT_NE(ansicht, nullptr);
    EXPECT_EQ(ansicht->width(), 420);
    EXPECT_EQ(ansicht->height(), 380);
    EXPECT_EQ(buehne.teil(u"text"_s)->property("text").toString(), notiz.gedanken);
    bild(u"zettelfenster"_s);
    // A long line wraps at the window's width, and the view lays itself out without a warning.
    QQuickItem* text = buehne.teil(u"text"_s);
    text->setProperty("text", QStringList(40, u"Einkaufsliste"_s).join(u' '));
    buehne.ordnen();
    EXPECT_GT(text->property("lineCount").toInt(), 3);
    EXPECT_LE(text->width(), ansicht->width());
    EXPECT_EQ(Warnungen::ausQml(), QStringList());
    text->setProperty("text", notiz.gedanken);

    // The arrow is only there to balance the close button.
    buehne.klicke(buehne.teil(u"vergroessern"_s));
    QSignalSpy schliessen(ansicht, SIGNAL(schliessen()));
    tippe(u"titel"_s, u" Samstag"_s);
    EXPECT_EQ(gespeichert(notiz.id).titel, u"Einkauf"_s);
    buehne.klicke(buehne.teil(u"schliessen"_s));
    EXPECT_EQ(schliessen.size(), 1);
    EXPECT_EQ(gespeichert(notiz.id).titel, u"Einkauf Samstag"_s);
    EXPECT_EQ(gespeichert(notiz.id).datum, notiz.datum);
}
