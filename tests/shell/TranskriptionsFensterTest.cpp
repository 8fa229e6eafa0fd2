// The file-transcription window as the user meets it, under a window manager: every screen of a real
// job held at each step by the loopback peer, dropped files, the desktop's open and save dialogs,
// copying, and the window itself (decorated, fixed size, centred, hidden on close, shown again).
#include "TranskriptionsFenster.h"

#include "app/Transkriptionsfenster.h"
#include "shell/DateiTranskription.h"
#include "shell/Dateidialoge.h"
#include "shell/Eingabetaste.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "support/XSicht.h"

using namespace Qt::StringLiterals;

namespace {

class TranskriptionsFensterX11Test : public TranskriptionsFensterTest
{
protected:
    QColor fuellung() const { return teil(u"ablagefuellung"_s)->property("color").value<QColor>(); }
    QColor rahmen() const { return teil(u"ablagerahmen"_s)->property("color").value<QColor>(); }
};

} // namespace

TEST_F(TranskriptionsFensterX11Test, AJobShowsEachOfItsStepsInTurn)
{
    m_config.cleanupEnabled = true;
    m_config.polishLevel = PolishLevel::standard;
    halteDenDienst();

    // Nothing under way: the drop zone under the header.
    EXPECT_EQ(text(u"titel"_s), u"Datei transkribieren"_s);
    EXPECT_EQ(text(u"untertitel"_s), u"Audio oder Video — beliebige Länge"_s);
    ASSERT_TRUE(zeigt(u"ablage"_s));
    EXPECT_EQ(text(u"auswaehlen"_s), u"Datei auswählen …"_s);
    EXPECT_EQ(text(u"hinweis"_s), u"Lange Aufnahmen laufen automatisch über das günstige Turbo-Modell — eine Stunde "
                                  u"Audio kostet rund 4 Cent."_s);

    // Converting: the file's name, no length known yet, so no cost line.
    GehalteneDatei gehalten(m_dateien.filePath(u"Interview <b>1.wav"_s));
    starte(gehalten.pfad());
    ASSERT_EQ(tr.phaseArt(), u"preparing"_s);
    EXPECT_FALSE(zeigt(u"ablage"_s));
    EXPECT_TRUE(zeigt(u"schimmer"_s));
    EXPECT_EQ(text(u"arbeitTitel"_s), u"Bereite „Interview <b>1.wav“ vor …"_s);
    EXPECT_EQ(teil(u"arbeitTitel"_s)->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(text(u"arbeitUnterzeile"_s), u"Audio wird konvertiert"_s);
    EXPECT_FALSE(zeigt(u"fortschritt"_s));
    EXPECT_FALSE(zeigt(u"kosten"_s));

    // One piece being recognised: no bar, but the cost of its length.
    ASSERT_TRUE(gehalten.fuellen(tonBytes(2)));
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    ASSERT_EQ(tr.phaseArt(), u"transcribing"_s);
    EXPECT_EQ(text(u"arbeitTitel"_s), u"Transkribiere …"_s);
    EXPECT_EQ(text(u"arbeitUnterzeile"_s), u"Einen Moment"_s);
    EXPECT_FALSE(zeigt(u"fortschritt"_s));
    ASSERT_TRUE(zeigt(u"kosten"_s));
    EXPECT_EQ(text(u"kosten"_s), u"0 min Audio · ca. 0.0 Cent"_s);

    // Polishing.
    m_peer.freigeben(0, PeerAntwort::json(200, R"({"text":"hallo welt"})"_ba));
    ASSERT_TRUE(wartetAuf(u"polishing"_s));
    EXPECT_EQ(text(u"arbeitTitel"_s), u"Poliere den Text …"_s);
    EXPECT_EQ(text(u"arbeitUnterzeile"_s), u"Füllwörter, Interpunktion, deine Regeln"_s);
    EXPECT_FALSE(zeigt(u"fortschritt"_s));
    EXPECT_TRUE(zeigt(u"kosten"_s));

    // The text, with its words and cost, and the ways on.
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    m_peer.freigeben(0, PeerAntwort::json(200, R"({"text":"Hallo  Welt,\nneu <i>hier</i>."})"_ba));
    ASSERT_TRUE(wartetAuf(u"finished"_s));
    ASSERT_TRUE(zeigt(u"ergebnis"_s));
    const QString ergebnis = tr.phaseText();
    EXPECT_TRUE(ergebnis.contains(u"<i>hier</i>"_s)) << ergebnis.toStdString();
    EXPECT_EQ(text(u"ergebnistext"_s), ergebnis);
    EXPECT_EQ(teil(u"ergebnistext"_s)->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_TRUE(teil(u"ergebnistext"_s)->property("selectByMouse").toBool());
    EXPECT_TRUE(teil(u"ergebnistext"_s)->property("readOnly").toBool());
    EXPECT_EQ(text(u"zusammenfassung"_s), u"3 Wörter · 0 min Audio · ca. 0.0 Cent"_s);
    EXPECT_EQ(text(u"neueDatei"_s), u"Neue Datei"_s);
    EXPECT_EQ(text(u"kopieren"_s), u"Kopieren"_s);
    EXPECT_EQ(text(u"sichern"_s), u"Als .txt sichern"_s);
    EXPECT_FALSE(zeigt(u"speicherfehler"_s));
    // The store takes the item on its next turn of the event loop.
    ASSERT_TRUE(wartet([&] { return m_store.history().size() == 1; }));
    EXPECT_EQ(m_store.history().first().mode, u"datei"_s);

    klicke(u"neueDatei"_s);
    EXPECT_EQ(tr.phaseArt(), u"idle"_s);
    EXPECT_TRUE(zeigt(u"ablage"_s));
}

TEST_F(TranskriptionsFensterX11Test, ABarFollowsTheRecognisedPiecesOnlyWhenThereAreSeveral)
{
    halteDenDienst();
    // 250 s: three pieces of at most 120 s.
    starte(ton(u"Vortrag.wav"_s, 250));
    ASSERT_TRUE(m_peer.warteAufGehaltene(3, std::chrono::seconds(30)));
    // Before the first answer nothing says how many pieces there are.
    EXPECT_EQ(text(u"arbeitUnterzeile"_s), u"Einen Moment"_s);
    EXPECT_FALSE(zeigt(u"fortschritt"_s));
    EXPECT_EQ(text(u"kosten"_s), u"4 min Audio · ca. 0.8 Cent"_s);

    m_peer.freigeben(0, PeerAntwort::json(200, R"({"text":"eins"})"_ba));
    ASSERT_TRUE(wartet([&] { return tr.phaseFertig() == 1 && tr.phaseGesamt() == 3; }));
    EXPECT_EQ(text(u"arbeitUnterzeile"_s), u"Abschnitt 2 von 3"_s);
    ASSERT_TRUE(zeigt(u"fortschritt"_s));
    const QQuickItem* balken = teil(u"fortschritt"_s);
    EXPECT_EQ(balken->width(), 240);
    EXPECT_DOUBLE_EQ(balken->property("value").toDouble(), 1);
    EXPECT_DOUBLE_EQ(balken->property("to").toDouble(), 3);
    EXPECT_NEAR(teil(u"fortschrittFuellung"_s)->width(), 80, 0.5);
    EXPECT_EQ(teil(u"fortschrittFuellung"_s)->property("color").value<QColor>(), QColor(u"#8A7BF0"_s));

    m_peer.freigeben(0, PeerAntwort::json(200, R"({"text":"zwei"})"_ba));
    ASSERT_TRUE(wartet([&] { return tr.phaseFertig() == 2; }));
    EXPECT_EQ(text(u"arbeitUnterzeile"_s), u"Abschnitt 3 von 3"_s);
    EXPECT_NEAR(teil(u"fortschrittFuellung"_s)->width(), 160, 0.5);
    m_peer.freigeben(0, PeerAntwort::json(200, R"({"text":"drei"})"_ba));
    ASSERT_TRUE(wartetAuf(u"finished"_s));
    EXPECT_EQ(text(u"zusammenfassung"_s), dateitranskription::zusammenfassung(tr.phaseText(), 250));
    EXPECT_TRUE(text(u"zusammenfassung"_s).startsWith(u"3 Wörter · 4 min Audio"_s));
}

TEST_F(TranskriptionsFensterX11Test, AFailureShowsItsMessageAndTryingAgainOnlyGoesBack)
{
    const QString pfad = m_dateien.filePath(u"Notiz.wav"_s);
    TempHome::write(pfad, "Nur ein Text, kein Ton.");
    starte(pfad);
    ASSERT_TRUE(wartetAuf(u"failed"_s));
    ASSERT_TRUE(zeigt(u"fehlschlag"_s));
    EXPECT_FALSE(tr.phaseText().isEmpty());
    EXPECT_EQ(text(u"meldung"_s), tr.phaseText());
    EXPECT_EQ(teil(u"meldung"_s)->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_LE(teil(u"meldung"_s)->width(), 400);
    EXPECT_EQ(teil(u"fehlerSymbol"_s)->property("color").value<QColor>(), QColor(u"#FF5C5C"_s));
    EXPECT_EQ(text(u"nochmal"_s), u"Nochmal versuchen"_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_store.history().isEmpty());

    m_peer.vergiss();
    klicke(u"nochmal"_s);
    EXPECT_EQ(tr.phaseArt(), u"idle"_s);
    EXPECT_TRUE(zeigt(u"ablage"_s));
    // The failed file is not tried again.
    QTest::qWait(200);
    EXPECT_EQ(tr.phaseArt(), u"idle"_s);
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
}

TEST_F(TranskriptionsFensterX11Test, ADropHighlightsTheZoneAndTranscribesItsFirstFileOnly)
{
    const QList<QUrl> drei{QUrl::fromLocalFile(ton(u"a.wav"_s, 1)), QUrl::fromLocalFile(ton(u"b.wav"_s, 1)),
                           QUrl::fromLocalFile(ton(u"c.wav"_s, 1))};
    const QColor ruhig = fuellung();
    EXPECT_EQ(rahmen(), QColor::fromRgbF(1, 1, 1, 0.15));

    // Hovering lights the zone in the accent colour; leaving dims it again.
    ziehe(drei, false);
    EXPECT_TRUE(fenster->inhalt()->property("dropActive").toBool());
    EXPECT_EQ(rahmen(), QColor(u"#8A7BF0"_s));
    EXPECT_NEAR(fuellung().alphaF(), 0.08, 0.005);
    EXPECT_EQ(fuellung().rgb(), QColor(u"#8A7BF0"_s).rgb());
    wegziehen();
    EXPECT_EQ(fuellung(), ruhig);
    EXPECT_EQ(tr.phaseArt(), u"idle"_s);

    // An address of the web is no file: nothing happens.
    ziehe({QUrl(u"https://example.org/Interview.mp3"_s), drei.at(1)}, true);
    EXPECT_EQ(tr.phaseArt(), u"idle"_s);
    EXPECT_EQ(fuellung(), ruhig);
    QTest::qWait(100);
    EXPECT_TRUE(m_peer.anfragen().isEmpty());

    ziehe(drei, true);
    EXPECT_FALSE(fenster->inhalt()->property("dropActive").toBool());
    ASSERT_TRUE(wartetAuf(u"finished"_s));
    EXPECT_EQ(tr.fileName(), u"a.wav"_s);
    EXPECT_EQ(m_peer.anfragen(u"/api/transcribe"_s).size(), 1);
    ASSERT_TRUE(wartet([&] { return m_store.history().size() == 1; }));
    EXPECT_EQ(m_store.history().first().appName, u"a.wav"_s);
}

TEST_F(TranskriptionsFensterX11Test, TheOpenDialogStandsOverTheWindowAndOffersAudioAndVideoFiles)
{
    const QString datei = ton(u"Aufnahme.M4A"_s, 1);

    // Cancelled: nothing starts.
    Dialogantwort abbrechen([](QFileDialog& dialog) { dialog.reject(); });
    klicke(u"auswaehlen"_s);
    ASSERT_TRUE(abbrechen.gesehen);
    EXPECT_EQ(abbrechen.titel, u"Audio- oder Videodatei transkribieren"_s);
    EXPECT_EQ(abbrechen.ueber, fenster.get());
    EXPECT_EQ(abbrechen.modus, QFileDialog::ExistingFile);
    ASSERT_EQ(abbrechen.filter.size(), 1);
    for (const QString& muster : {u"*.[mM][pP]3"_s, u"*.[wW][aA][vV]"_s, u"*.[mM][oO][vV]"_s, u"*.3[gG][pP]"_s,
                                  u"*.[aA][mM][rR]"_s, u"*.[cC][aA][fF]"_s})
        EXPECT_TRUE(abbrechen.filter.first().contains(muster)) << abbrechen.filter.first().toStdString();
    EXPECT_EQ(tr.phaseArt(), u"idle"_s);

    Dialogantwort waehlen(Dialogantwort::waehle(datei));
    klicke(u"auswaehlen"_s);
    ASSERT_TRUE(waehlen.gesehen);
    ASSERT_TRUE(wartetAuf(u"finished"_s));
    EXPECT_EQ(tr.fileName(), u"Aufnahme.M4A"_s);
}

TEST_F(TranskriptionsFensterX11Test, TheTextIsCopiedAsPlainTextAndSavedWhereTheUserChooses)
{
    m_config.cleanupEnabled = false;
    // Enough lines to scroll.
    QString lang;
    for (int i = 1; i <= 60; ++i)
        lang += u"Zeile "_s + QString::number(i) + u" <b>fett</b>\\n"_s;
    m_peer.antworte(u"/api/transcribe"_s, PeerAntwort::json(200, (u"{\"text\":\""_s + lang + u"\"}"_s).toUtf8()));
    starte(ton(u"band.live.m4a"_s, 1));
    ASSERT_TRUE(wartetAuf(u"finished"_s));
    const QString text = tr.phaseText();
    ASSERT_TRUE(text.startsWith(u"Zeile 1 <b>fett</b>\n"_s));
    EXPECT_EQ(teil(u"ergebnistext"_s)->property("text").toString(), text);
    EXPECT_LT(teil(u"rollleiste"_s)->property("size").toDouble(), 1);

    klicke(u"kopieren"_s);
    const QMimeData* kopie = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->text(), text);
    EXPECT_FALSE(kopie->hasHtml());

    // Saved under a name of the user's: ".txt" is added.
    Dialogantwort sichern(Dialogantwort::waehle(m_dateien.filePath(u"Abschrift"_s)));
    klicke(u"sichern"_s);
    ASSERT_TRUE(sichern.gesehen);
    EXPECT_EQ(sichern.titel, u"Als .txt sichern"_s);
    EXPECT_EQ(sichern.vorschlag, u"band.live.txt"_s);
    EXPECT_EQ(sichern.ueber, fenster.get());
    EXPECT_EQ(TempHome::read(m_dateien.filePath(u"Abschrift.txt"_s)), text.toUtf8());
    EXPECT_FALSE(zeigt(u"speicherfehler"_s));

    // A place that takes no file (not even from root): the sentence shows, the text stays.
    Dialogantwort scheitern(Dialogantwort::waehle(u"/proc/Abschrift.txt"_s));
    klicke(u"sichern"_s);
    ASSERT_TRUE(scheitern.gesehen);
    ASSERT_TRUE(zeigt(u"speicherfehler"_s));
    EXPECT_EQ(this->text(u"speicherfehler"_s), u"„Abschrift.txt“ konnte nicht gesichert werden."_s);
    EXPECT_EQ(tr.phaseArt(), u"finished"_s);
    EXPECT_EQ(teil(u"ergebnistext"_s)->property("text").toString(), text);

    // A save that works clears it again.
    Dialogantwort nochmal(Dialogantwort::waehle(m_dateien.filePath(u"Zweite.txt"_s)));
    klicke(u"sichern"_s);
    ASSERT_TRUE(nochmal.gesehen);
    EXPECT_FALSE(zeigt(u"speicherfehler"_s));
    EXPECT_EQ(TempHome::read(m_dateien.filePath(u"Zweite.txt"_s)), text.toUtf8());
}

TEST_F(TranskriptionsFensterX11Test, TheWindowIsDecoratedFixedCentredAndKeepsItsScreenWhenClosedAndOpened)
{
    ASSERT_TRUE(fenster);
    EXPECT_EQ(fenster->title(), u"Datei transkribieren"_s);
    EXPECT_EQ(fenster->size(), QSize(560, 460));
    EXPECT_EQ(fenster->minimumSize(), QSize(560, 460));
    EXPECT_EQ(fenster->maximumSize(), QSize(560, 460));
    EXPECT_EQ(fenster->color(), QColor::fromRgbF(0.03f, 0.035f, 0.05f));
    EXPECT_EQ(fenster->inhalt()->size(), QSizeF(560, 460));

    XSicht x;
    ASSERT_TRUE(x.verbunden());
    const Window id = Window(fenster->winId());
    ASSERT_TRUE(wartet([&] { return x.verwaltet(id) && x.aktiv() == id; }));
    const auto rand = x.lese(id, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    ASSERT_EQ(rand.size(), 4u);
    EXPECT_GT(rand[2], 0u) << "no title bar";
    // Its frame stands in the middle of the screen's free area.
    const QRect frei = fenster->screen()->availableGeometry();
    const QRect mitRahmen = fenster->frameGeometry();
    EXPECT_LE(std::abs(mitRahmen.center().x() - frei.center().x()), 2 + int(rand[0] + rand[1]));
    EXPECT_LE(std::abs(mitRahmen.center().y() - frei.center().y()), 2 + int(rand[2] + rand[3]));

    // A job that failed, closed by the window manager's close button: hidden, kept.
    const QString pfad = m_dateien.filePath(u"leer.wav"_s);
    TempHome::write(pfad, QByteArray());
    starte(pfad);
    ASSERT_TRUE(wartetAuf(u"failed"_s));
    QSignalSpy geschlossen(fenster.get(), &RegulaeresFenster::geschlossen);
    x.schliesse(id);
    ASSERT_TRUE(wartet([&] { return !fenster->isVisible(); }));
    EXPECT_EQ(geschlossen.size(), 1);
    EXPECT_EQ(tr.phaseArt(), u"failed"_s);

    // Opened again: the same screen, in front and active.
    fenster->zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    EXPECT_TRUE(zeigt(u"fehlschlag"_s));
    EXPECT_TRUE(wartet([&] { return x.aktiv() == Window(fenster->winId()); }));
    EXPECT_EQ(fenster->size(), QSize(560, 460));
}

// Every file dialog opens in the user's folder for its kind of file, never in the program's working
// folder: a picture among the pictures, a transcript, a note's export and an import among the
// documents, an audio file from the home folder; without those folders, in the home folder.
TEST_F(TranskriptionsFensterX11Test, TheFileDialogsOpenInTheUsersFoldersNeverInTheWorkingFolder)
{
    QTemporaryDir heim;
    QTemporaryDir arbeitsordner;
    ASSERT_TRUE(heim.isValid() && arbeitsordner.isValid());
    const QByteArray heimVorher = qgetenv("HOME");
    const QString ordnerVorher = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(heim.path()));
    QDir::setCurrent(arbeitsordner.path());

    const auto geoeffnetIn = [&](const std::function<void()>& oeffnen) {
        Dialogantwort abbrechen([](QFileDialog& dialog) { dialog.reject(); });
        oeffnen();
        EXPECT_TRUE(abbrechen.gesehen);
        return QDir(abbrechen.ordner).canonicalPath();
    };
    const struct {
        const char* was;
        std::function<void()> oeffnen;
        const char* ordner;
    } dialoge[] = {
        {"share card", [] { Dateidialoge::speicherort(nullptr, u"velmora-karte.png"_s, Dateidialoge::Ordner::bilder); },
         "Pictures"},
        {"transcript", [] { Dateidialoge::textSpeicherort(nullptr, u"band.txt"_s); }, "Documents"},
        {"note export", [] { Dateidialoge::speicherort(nullptr, u"Planung.md"_s); }, "Documents"},
        {"import", [] { Dateidialoge::textdateienWaehlen(nullptr, u"Importieren"_s, {}, true); }, "Documents"},
        {"audio file", [] { Dateidialoge::audioWaehlen(nullptr); }, ""},
    };
    for (const bool ordnerDa : {false, true}) {
        if (ordnerDa) {
            ASSERT_TRUE(QDir(heim.path()).mkpath(u"Pictures"_s));
            ASSERT_TRUE(QDir(heim.path()).mkpath(u"Documents"_s));
        }
        for (const auto& d : dialoge) {
            const QString erwartet =
                QDir(ordnerDa ? heim.filePath(QString::fromLatin1(d.ordner)) : heim.path()).canonicalPath();
            EXPECT_EQ(geoeffnetIn(d.oeffnen), erwartet) << d.was << (ordnerDa ? " with its folder" : " without it");
        }
    }
    QDir::setCurrent(ordnerVorher);
    qputenv("HOME", heimVorher);
}

// The dark look's buttons show the keyboard's ring after Tab, and Return presses the one with the
// ring: "Datei auswählen …" opens the open dialog.
TEST_F(TranskriptionsFensterX11Test, TabRingsTheDarkButtonAndReturnPressesIt)
{
    const Eingabetaste eingabetaste;
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    // The window manager's work for the new window, and what it sent the program for it, are
    // through before the first key: a late change of the active window moves the focus.
    XSicht x;
    ASSERT_TRUE(x.fenstermanagerHatAufgeholt());
    ASSERT_TRUE(x.hatAufgeholt(Window(fenster->winId())));
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    QQuickItem* knopf = teil(u"auswaehlen"_s);
    QQuickItem* ring = Buehne::finde(knopf, u"fokusring"_s);
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->isVisible());
    // Tab by Tab until the button has the keyboard; the window manager's activation may still
    // arrive between two (and take the focus back to the window's first item).
    ASSERT_TRUE(wartet([&] {
        if (!knopf->hasActiveFocus())
            QTest::keyClick(fenster.get(), Qt::Key_Tab);
        return knopf->hasActiveFocus();
    }));
    EXPECT_TRUE(ring->isVisible());
    fenster->grabWindow().save(QStringLiteral(VELMORA_BILDER_STANDARD "/transkription-tab.png"));

    Dialogantwort abbrechen([](QFileDialog& dialog) { dialog.reject(); });
    ASSERT_TRUE(knopf->hasActiveFocus()) << "the focus left the button before Return";
    QTest::keyClick(fenster.get(), Qt::Key_Return);
    EXPECT_TRUE(abbrechen.gesehen);
}
